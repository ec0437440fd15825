// The rows of the whole-set check and their CSV form. Plain C++.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "solver/solver.h"

namespace zeka {

// Whether the solutions listed show more than one of the shortest length. The listing
// is shortest first, so two listed solutions are enough to tell.
bool HasAnotherShortest(const SolveResult& result);

// A problem with random blobs tried with many seeds: how many gave a solution.
struct SeedSweepSummary {
    int Seeds = 0;     // seeds tried
    int Solvable = 0;  // seeds with a solution
    int Unknown = 0;   // seeds whose search was stopped before it found one
};

struct CheckRow {
    int Number = 0;         // 1..100
    std::string Condition;  // the condition's description
    int Limit = 0;          // the problem's Limit
    SolveStatus Status = SolveStatus::Unsolvable;
    SolveStop Stopped = SolveStop::None;
    std::optional<int> Shortest;
    std::uint64_t Count = 0;
    bool AnotherShortest = false;
    std::int64_t ElapsedMs = 0;
    int Depth = 0;                           // moves searched to the end (see SolveResult::Depth)
    std::uint64_t Seed = kDefaultSolveSeed;  // the seed of random blobs of this search
    std::string ShortestKeys;                // the keys of the first shortest solution
    std::optional<SeedSweepSummary> Sweep;   // only for a problem with random blobs
};

CheckRow MakeCheckRow(int number, const Problem& problem, const SolveResult& result,
                      std::uint64_t seed = kDefaultSolveSeed);

// Whether the search was stopped before it went through everything it had to.
bool CheckRowStopped(const CheckRow& row);

// The texts of the table's columns, also the CSV's header and fields.
inline constexpr int kCheckColumns = 11;
std::vector<std::string> CheckHeader();
std::vector<std::string> CheckFields(const CheckRow& row);
// Whether a row is marked: no solution, more than one shortest, stopped, or unsolvable
// with some seed of its random blobs.
bool CheckRowMarked(const CheckRow& row);

// UTF-8 with a byte-order mark, a header row, one line per row ending in CR LF; fields with a
// comma, a quote or a line break quoted, quotes doubled.
std::string CheckTableCsv(const std::vector<CheckRow>& rows);

}  // namespace zeka
