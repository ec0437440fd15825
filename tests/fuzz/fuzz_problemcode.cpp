// Problem-code reader: never crashes, a refused code changes nothing, and what a code
// gives is coded again into a code that gives the same problem and rules.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/problemcode.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// A code whose checksum fits `payload`, so that the input reaches the payload's parser.
std::string CodeOf(std::string_view payload) {
    const std::uint32_t crc = zeka::Crc32(std::string(1, '\x01') + std::string(payload));
    std::string bytes(payload);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((crc >> shift) & 0xFF));
    std::string out = "Z1";
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : bytes) {
        bits = (bits << 8) | static_cast<std::uint8_t>(c);
        held += 8;
        while (held >= 6) {
            held -= 6;
            out.push_back(kAlphabet[(bits >> held) & 0x3F]);
        }
    }
    if (held > 0)
        out.push_back(kAlphabet[(bits << (6 - held)) & 0x3F]);
    return out;
}

void DecodeAndCheck(std::string_view code) {
    using namespace zeka;
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[1];
    problem.Field[0] = 3;  // rows 0, 1 and 15 are never written
    RuleSet rules;
    rules.NextView = 99;
    const Problem before = problem;
    const RuleSet rulesBefore = rules;
    const ProblemCodeResult result = DecodeProblemCode(code, problem, rules);
    if (!result.Ok()) {
        Check(problem == before && rules == rulesBefore);
        Check(!ProblemCodeErrorText(result).empty());
        return;
    }
    Check(problem.Field[0] == 3);
    const std::string again = EncodeProblemCode(problem, rules);
    Problem problemAgain = before;
    RuleSet rulesAgain;
    Check(DecodeProblemCode(again, problemAgain, rulesAgain).Ok());
    Check(problemAgain == problem && rulesAgain == rules);
    Check(EncodeProblemCode(problemAgain, rulesAgain) == again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    DecodeAndCheck(input);
    DecodeAndCheck(CodeOf(input));
    return 0;
}
