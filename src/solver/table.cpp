#include "solver/table.h"

#include <algorithm>
#include <bit>
#include <new>

#include <sys/mman.h>

namespace zeka::solver {

namespace {

std::uint64_t Finish(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// The data word of a slot: count in bits 0..39, lengths in 40..55, depth in 56..60, and
// bit 61 set in every used slot (an empty slot is all zero).
constexpr int kCountBits = 40;
constexpr std::uint64_t kCountMask = (std::uint64_t{1} << kCountBits) - 1;
constexpr int kLengthsShift = 40;
constexpr std::uint64_t kLengthsMask = 0xffff;
constexpr int kDepthShift = 56;
constexpr std::uint64_t kDepthMask = 0x1f;
constexpr std::uint64_t kUsed = std::uint64_t{1} << 61;
constexpr std::size_t kSmallestTable = std::size_t{64} << 10;
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

int DepthOf(std::uint64_t data) {
    return static_cast<int>((data >> kDepthShift) & kDepthMask);
}

}  // namespace

TableKey HashWords(const std::uint64_t* words, std::size_t count, std::uint64_t meta) {
    std::uint64_t a = 0x9e3779b97f4a7c15ULL ^ meta;
    std::uint64_t b = Finish(meta + 0xd1b54a32d192ed03ULL);
    for (std::size_t i = 0; i < count; ++i) {
        a = std::rotl((a ^ words[i]) * 0x87c37b91114253d5ULL, 31) * 0x4cf5ad432745937fULL;
        b = std::rotl((b + words[i]) * 0x9fb21c651e98df25ULL, 27) ^ (b >> 29);
    }
    return TableKey{Finish(a), Finish(b)};
}

TranspositionTable::TranspositionTable(std::size_t bytes) {
    std::size_t size = std::bit_floor(std::max(bytes, kSmallestTable));
    // Fresh zero pages from the system, aligned to a large page so that the kernel may back
    // the table with few of them: a search touches the table all over, and every small
    // page costs a fault. A smaller table when this one cannot be had.
    for (; size >= kSmallestTable; size /= 2) {
        const std::size_t mapped = size + kLargePage;
        void* memory =
            mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            continue;
        memory_ = memory;
        mapped_ = mapped;
        break;
    }
    if (memory_ == nullptr)
        return;
    const auto address = reinterpret_cast<std::uintptr_t>(memory_);
    const std::uintptr_t aligned = (address + kLargePage - 1) & ~(kLargePage - 1);
    if (size >= kLargePage)
        madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    table_ = std::launder(reinterpret_cast<Bucket*>(aligned));
    buckets_ = size / sizeof(Bucket);
}

TranspositionTable::~TranspositionTable() {
    if (memory_ != nullptr)
        munmap(memory_, mapped_);
}

bool TranspositionTable::Find(const TableKey& key, SubtreeTally& tally) const {
    if (buckets_ == 0)
        return false;
    const Bucket& bucket = table_[BucketOf(key)];
    for (const Slot& slot : bucket.Slots) {
        const std::uint64_t data = slot.Data.load(std::memory_order_relaxed);
        if ((data & kUsed) == 0)
            continue;
        if ((slot.Check.load(std::memory_order_relaxed) ^ data) != key.B)
            continue;
        tally.Count = data & kCountMask;
        tally.Lengths = static_cast<std::uint32_t>((data >> kLengthsShift) & kLengthsMask);
        return true;
    }
    return false;
}

void TranspositionTable::Store(const TableKey& key, const SubtreeTally& tally, int depth) {
    if (buckets_ == 0 || tally.Count > kCountMask || (tally.Lengths & ~kLengthsMask) != 0 ||
        depth < 1 || depth > static_cast<int>(kDepthMask))
        return;
    Bucket& bucket = table_[BucketOf(key)];
    Slot* target = nullptr;
    int targetDepth = -1;
    for (Slot& slot : bucket.Slots) {
        const std::uint64_t data = slot.Data.load(std::memory_order_relaxed);
        if ((data & kUsed) == 0 || (slot.Check.load(std::memory_order_relaxed) ^ data) == key.B) {
            target = &slot;
            break;
        }
        if (DepthOf(data) > targetDepth) {
            target = &slot;
            targetDepth = DepthOf(data);
        }
    }
    if (targetDepth >= 0 && targetDepth < depth)
        return;  // every slot holds a position nearer the root
    const std::uint64_t data = kUsed | tally.Count |
                               (static_cast<std::uint64_t>(tally.Lengths) << kLengthsShift) |
                               (static_cast<std::uint64_t>(depth) << kDepthShift);
    target->Data.store(data, std::memory_order_relaxed);
    target->Check.store(key.B ^ data, std::memory_order_relaxed);
}

}  // namespace zeka::solver
