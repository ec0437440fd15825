/*
 * Tallies blobs per count-table column, from the field's visible rows (or from row 0 under
 * InvCount) and from the first Limit next pairs, and derives the totals of the table's rows from
 * those tallies.
 */
#include "core/blobcount.h"

#include <algorithm>
#include <numeric>

namespace zeka {

int BlobCount::FieldTotal() const {
    return std::accumulate(Field.begin(), Field.end(), 0);
}

int BlobCount::NextTotal() const {
    // The sum starts at NextBlank, so blank next blobs join the next total.
    return std::accumulate(Next.begin(), Next.end(), NextBlank);
}

int BlobCount::SumTotal() const {
    // NextBlank is subtracted because NextTotal already added it: field 10, next colours 6 and 2
    // blanks give NextTotal 8 and SumTotal 16.
    return FieldTotal() + NextTotal() - NextBlank;
}

int FieldCountColumn(CellCode code) {
    if (code >= Cell::Red && code <= Cell::Purple)
        return code - 1;
    if (code == Cell::Garbage || code == Cell::Hard || code == Cell::HardHit)
        return kGarbageColumn;
    return -1;
}

BlobCount CountBlobs(const Problem& problem, const RuleSet& rules) {
    BlobCount count;
    const int firstRow = rules.InvCount ? 0 : kFirstVisibleRow;
    for (int row = firstRow; row <= kLastVisibleRow; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            const int counted =
                FieldCountColumn(problem.Field[static_cast<std::size_t>(FieldIndex(row, column))]);
            if (counted >= 0)
                ++count.Field[static_cast<std::size_t>(counted)];
        }
    }
    const int pairs = std::clamp<int>(problem.Limit, 0, kNextPairs);
    for (int pair = 0; pair < pairs; ++pair) {
        for (int blob = 0; blob < 2; ++blob) {
            // Next holds the first blob of every pair, then every second blob, so blob 1 of pair p
            // sits at p + kNextPairs.
            const CellCode code = problem.Next[static_cast<std::size_t>(pair + blob * kNextPairs)];
            if (code >= Cell::Red && code <= Cell::Purple)
                ++count.Next[static_cast<std::size_t>(code - 1)];
            else if (code == Cell::Blank)
                ++count.NextBlank;
        }
    }
    return count;
}

}  // namespace zeka
