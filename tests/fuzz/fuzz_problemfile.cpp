// Problem-file reader: never crashes, a refusal changes nothing, and a loaded state
// survives encode and decode unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/problemfile.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void DecodeAndCheck(std::string_view bytes) {
    using namespace zeka;
    const std::size_t size = bytes.size();
    auto set = std::make_unique<ProblemSet>();
    InitProblemSet(*set);
    RuleSet rules;
    const auto before = std::make_unique<ProblemSet>(*set);
    const RuleSet rulesBefore = rules;

    const ProblemFileResult result = DecodeProblemFile(bytes, rules, *set);
    if (result.Status != ProblemFileStatus::Loaded) {
        Check(*set == *before && rules == rulesBefore);
        Check(result.Status == ProblemFileStatus::WrongMagic ||
              result.Error.Number == ShortProblemFileError().Number);
        return;
    }
    Check(size >= kProblemFileSize);
    Check((*set)[0] == (*before)[0]);

    const std::string encoded = EncodeProblemFile(rules, *set);
    Check(encoded.size() == kProblemFileSize);
    auto again = std::make_unique<ProblemSet>(*before);
    RuleSet rulesAgain;
    Check(DecodeProblemFile(encoded, rulesAgain, *again).Status == ProblemFileStatus::Loaded);
    Check(rulesAgain == rules);
    Check(*again == *set);
    Check(EncodeProblemFile(rulesAgain, *again) == encoded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The input as a file, and the input behind a right magic, filled up to full size
    // (so that short inputs reach the record parser as well).
    DecodeAndCheck(input);
    std::string file = "ZEK\x1A";
    file += input;
    file.resize(std::max(file.size(), zeka::kProblemFileSize), '\0');
    DecodeAndCheck(file);
    return 0;
}
