#include "solver/table.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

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

}  // namespace

TableKey HashWords(const std::uint64_t* words, std::size_t count, std::uint64_t meta) {
    std::uint64_t a = 0x9e3779b97f4a7c15ULL ^ meta;
    std::uint64_t b = Finish(meta + 0xd1b54a32d192ed03ULL);
    for (std::size_t i = 0; i < count; ++i) {
        a = std::rotl((a ^ words[i]) * 0x87c37b91114253d5ULL, 31) * 0x4cf5ad432745937fULL;
        b = std::rotl((b + words[i]) * 0x9fb21c651e98df25ULL, 27) ^ (b >> 29);
    }
    // 0 marks an empty slot.
    return TableKey{Finish(a) | 1, Finish(b)};
}

TranspositionTable::TranspositionTable(std::size_t bytes)
    : buckets_(std::bit_floor(std::max<std::size_t>(1, bytes / (sizeof(Slot) * kBucketSlots)))),
      locks_(std::make_unique<std::mutex[]>(kLocks)) {
    slots_ = static_cast<Slot*>(std::calloc(buckets_ * kBucketSlots, sizeof(Slot)));
    if (slots_ == nullptr)
        buckets_ = 0;
}

TranspositionTable::~TranspositionTable() {
    std::free(slots_);
}

bool TranspositionTable::Find(const TableKey& key, SubtreeTally& tally) {
    if (buckets_ == 0)
        return false;
    const std::size_t bucket = BucketOf(key);
    std::lock_guard<std::mutex> lock(LockOf(bucket));
    Slot* slots = slots_ + bucket * kBucketSlots;
    for (std::size_t i = 0; i < kBucketSlots; ++i) {
        if (slots[i].Used != 0 && slots[i].A == key.A && slots[i].B == key.B) {
            tally.Count = slots[i].Count;
            tally.Lengths = slots[i].Lengths;
            return true;
        }
    }
    return false;
}

void TranspositionTable::Store(const TableKey& key, const SubtreeTally& tally, int depth) {
    if (buckets_ == 0)
        return;
    const std::size_t bucket = BucketOf(key);
    std::lock_guard<std::mutex> lock(LockOf(bucket));
    Slot* slots = slots_ + bucket * kBucketSlots;
    Slot* target = slots;
    for (std::size_t i = 0; i < kBucketSlots; ++i) {
        Slot& slot = slots[i];
        if (slot.Used == 0 || (slot.A == key.A && slot.B == key.B)) {
            target = &slot;
            break;
        }
        if (slot.Depth > target->Depth)
            target = &slot;
    }
    if (target->Used != 0 && target->Depth < depth && !(target->A == key.A && target->B == key.B))
        return;  // every slot holds a position nearer the root
    *target = Slot{key.A, key.B, tally.Count, tally.Lengths, static_cast<std::uint8_t>(depth), 1};
}

}  // namespace zeka::solver
