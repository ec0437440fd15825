// The count table of the main window: how many blobs of each colour and how much
// garbage the field holds, how many blobs of each colour the next pairs within the move
// limit bring, and both together.
#pragma once

#include <array>

#include "core/model.h"

namespace zeka {

inline constexpr int kCountColumns = 6;   // red .. purple, garbage
inline constexpr int kGarbageColumn = 5;  // garbage, hard and hit hard blobs

struct BlobCount {
    std::array<int, kCountColumns> Field{};
    std::array<int, kCountColumns> Next{};  // the garbage column stays 0
    int NextBlank = 0;                      // blank blobs of the counted next pairs

    int FieldTotal() const;
    // The next pairs' colours and their blank blobs.
    int NextTotal() const;
    int Sum(int column) const { return Field[Index(column)] + Next[Index(column)]; }
    // Field and next colours; blank blobs are not part of it.
    int SumTotal() const;

  private:
    static std::size_t Index(int column) { return static_cast<std::size_t>(column); }
};

// The count-table column of a field code, or -1 when it is not counted.
int FieldCountColumn(CellCode code);

// Counts the visible rows 3..14, or rows 0..14 when the rules count hidden blobs
// (InvCount), and the first `Limit` next pairs (none for a negative limit, at most all
// of them). A next code outside the colours and blank, possible only from a file, is not
// counted.
BlobCount CountBlobs(const Problem& problem, const RuleSet& rules);

}  // namespace zeka
