// The texts of the generator dialog that do not depend on Qt: why a request is refused,
// and the columns of a result row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"
#include "generator/generator.h"

namespace zeka {

// The message for a refused request, in the program's words.
std::string RefusalMessage(GenerateRefusal refusal);

// One line of the result list.
struct GenerateRow {
    int Number = 0;
    std::string Condition;  // DescribeQuest of the request's condition
    GenerateStatus Status = GenerateStatus::Made;
    int Candidates = 0;
    std::uint64_t Searched = 0;
    std::int64_t ElapsedMs = 0;
};
inline constexpr int kGenerateColumns = 6;
std::vector<std::string> GenerateHeader();
std::vector<std::string> GenerateFields(const GenerateRow& row);

}  // namespace zeka
