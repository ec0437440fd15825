// The transposition table: what the search found below positions it has already searched
// to the end, shared by the search threads without locks. A position is known by two
// independent 64-bit hashes of everything its future depends on: the first picks the
// bucket, the second is kept in the slot and checked. A bucket is one cache line of four
// slots; a full bucket gives way to the entry nearest the leaves.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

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
    // At most `bytes`; a smaller table when memory for that one cannot be had (none at
    // all, at the worst: then nothing is kept and the search only goes slower).
    explicit TranspositionTable(std::size_t bytes);
    ~TranspositionTable();
    TranspositionTable(const TranspositionTable&) = delete;
    TranspositionTable& operator=(const TranspositionTable&) = delete;

    std::size_t Bytes() const { return buckets_ * sizeof(Bucket); }
    // The bucket a key goes to, 0 .. Bytes() / 64 - 1.
    std::size_t BucketIndex(const TableKey& key) const { return BucketOf(key); }

    // Starts loading the key's bucket into the cache, for a Find soon after.
    void Prefetch(const TableKey& key) const {
        if (buckets_ != 0)
            __builtin_prefetch(&table_[BucketOf(key)]);
    }
    bool Find(const TableKey& key, SubtreeTally& tally) const;
    // `depth` is the number of moves before the position (1..31); shallower entries stay
    // longer. Counts too large for a slot are not kept.
    void Store(const TableKey& key, const SubtreeTally& tally, int depth);

  private:
    // A slot: the check word xor the data word, and the data word (count, lengths, depth).
    // A slot torn by two threads writing at once fails the check and reads as empty.
    struct Slot {
        std::atomic<std::uint64_t> Check;
        std::atomic<std::uint64_t> Data;
    };
    static constexpr std::size_t kBucketSlots = 4;
    struct alignas(64) Bucket {
        Slot Slots[kBucketSlots];
    };
    static_assert(sizeof(Bucket) == 64);

    std::size_t BucketOf(const TableKey& key) const {
        return static_cast<std::size_t>(key.A) & (buckets_ - 1);
    }

    void* memory_ = nullptr;
    std::size_t mapped_ = 0;
    Bucket* table_ = nullptr;  // zero-filled by the allocator: untouched pages cost nothing
    std::size_t buckets_ = 0;  // a power of two
};

}  // namespace zeka::solver
