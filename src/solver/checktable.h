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
};

CheckRow MakeCheckRow(int number, const Problem& problem, const SolveResult& result);

// The texts of the table's columns, also the CSV's header and fields.
inline constexpr int kCheckColumns = 8;
std::vector<std::string> CheckHeader();
std::vector<std::string> CheckFields(const CheckRow& row);
// Whether a row is marked: no solution, or more than one shortest.
bool CheckRowMarked(const CheckRow& row);

// UTF-8, a header row, one line per row ending in CR LF; fields with a comma, a quote or
// a line break quoted, quotes doubled.
std::string CheckTableCsv(const std::vector<CheckRow>& rows);

}  // namespace zeka
