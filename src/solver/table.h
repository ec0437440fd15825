// The transposition table: what the search found below positions it has already searched
// to the end, shared by the search threads. A position is known by two independent 64-bit
// hashes of everything its future depends on; a full slot bucket gives way to the entry
// nearest the leaves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace zeka::solver {

struct TableKey {
    std::uint64_t A = 0;
    std::uint64_t B = 0;
};

// Solutions below a position: how many, and which lengths occur (bit j - 1: a solution
// j moves further on).
struct SubtreeTally {
    std::uint64_t Count = 0;
    std::uint32_t Lengths = 0;
};

// Hash of `count` 64-bit words and a word that tells the search state apart.
TableKey HashWords(const std::uint64_t* words, std::size_t count, std::uint64_t meta);

class TranspositionTable {
  public:
    explicit TranspositionTable(std::size_t bytes);
    ~TranspositionTable();
    TranspositionTable(const TranspositionTable&) = delete;
    TranspositionTable& operator=(const TranspositionTable&) = delete;

    // Starts loading the key's bucket into the cache, for a Find soon after.
    void Prefetch(const TableKey& key) const {
        if (buckets_ != 0)
            __builtin_prefetch(slots_ + BucketOf(key) * kBucketSlots);
    }
    bool Find(const TableKey& key, SubtreeTally& tally);
    // `depth` is the number of moves before the position; shallower entries stay longer.
    void Store(const TableKey& key, const SubtreeTally& tally, int depth);

  private:
    struct Slot {
        std::uint64_t A;
        std::uint64_t B;
        std::uint64_t Count;
        std::uint32_t Lengths;
        std::uint8_t Depth;
        std::uint8_t Used;
    };
    static constexpr std::size_t kBucketSlots = 4;
    static constexpr std::size_t kLocks = 1024;

    std::mutex& LockOf(std::size_t bucket) { return locks_[bucket % kLocks]; }
    std::size_t BucketOf(const TableKey& key) const {
        return static_cast<std::size_t>(key.A) & (buckets_ - 1);
    }

    Slot* slots_ = nullptr;    // zero-filled by the allocator, so untouched pages cost nothing
    std::size_t buckets_ = 0;  // a power of two
    std::unique_ptr<std::mutex[]> locks_;
};

}  // namespace zeka::solver
