// The argument reader that every zeka-cli subcommand shares, run in process.
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeka::cli {
namespace {

// The only options this command accepts; each takes a value.
constexpr std::string_view kOptions[] = {"--keys", "--seed"};
// Accepts one or two plain arguments, so zero or three are refused.
constexpr CommandSyntax kCommand{.Name = "try",
                                 .Usage = "usage: zeka-cli try IN [N] --keys K [--seed S]\n",
                                 .Options = kOptions,
                                 .MinPlain = 1,
                                 .MaxPlain = 2};

TEST(Arguments, BothOptionFormsAndEveryRefusal) {
    using Values = std::map<std::string, std::string, std::less<>>;
    struct Case {
        Args In;
        // An empty Exit means parsing succeeded and only then are Plain and Options compared.
        std::optional<int> Exit;  // nothing: parsed into Plain and Values
        std::vector<std::string> Plain;
        Values Options;
    };
    // The rows show that "--seed=" gives an empty value and that only the first '=' splits. A
    // later option replaces an earlier one, and "-" counts as a plain argument. A single-dash
    // name, "-5", a trailing option with no value and a plain-argument count outside 1 to 2 all
    // give the usage exit.
    const Case cases[] = {
        {{"a", "--keys", "LR"}, std::nullopt, {"a"}, {{"--keys", "LR"}}},
        {{"a", "--keys=LR"}, std::nullopt, {"a"}, {{"--keys", "LR"}}},
        {{"--seed=", "a", "7"}, std::nullopt, {"a", "7"}, {{"--seed", ""}}},
        {{"--keys=a=b", "a"}, std::nullopt, {"a"}, {{"--keys", "a=b"}}},
        {{"--keys", "-", "a"}, std::nullopt, {"a"}, {{"--keys", "-"}}},  // a value as given
        {{"--seed", "1", "a", "--seed=2"}, std::nullopt, {"a"}, {{"--seed", "2"}}},
        {{"-", "5"}, std::nullopt, {"-", "5"}, {}},  // "-" alone is a plain argument
        {{"a", "--help"}, kExitOk, {}, {}},
        {{"--colour", "-h"}, kExitOk, {}, {}},  // help wins over any error
        {{"a", "--colour"}, kExitUsage, {}, {}},
        {{"a", "--colour=red"}, kExitUsage, {}, {}},
        {{"a", "-keys", "L"}, kExitUsage, {}, {}},
        {{"a", "-5"}, kExitUsage, {}, {}},
        {{"a", "--keys"}, kExitUsage, {}, {}},
        {{}, kExitUsage, {}, {}},
        {{"a", "b", "c"}, kExitUsage, {}, {}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& arg : c.In)
            trace += " " + arg;
        // Each failure is reported with the arguments of its case.
        SCOPED_TRACE(trace);
        ParsedArgs parsed;
        // ParseArguments returns an exit code only when the program should stop: kExitOk for help,
        // kExitUsage for a refusal.
        EXPECT_EQ(ParseArguments(kCommand, c.In, parsed), c.Exit);
        if (!c.Exit) {
            EXPECT_EQ(parsed.Plain, c.Plain);
            EXPECT_EQ(parsed.Values, c.Options);
        }
    }
}

TEST(Arguments, ProblemNumbersAreWholeNumbersFrom1To100) {
    // Leading zeros and a plus sign are accepted.
    for (const char* text : {"1", "100", "007", "+5"})
        EXPECT_TRUE(ProblemNumber(text).has_value()) << text;
    // Zero, values over 100, signs below zero, blanks, trailing text and numbers too big to
    // convert are all refused.
    for (const char* text : {"0", "101", "-1", "", "x", "5x", " 5", "99999999999999999999"})
        EXPECT_FALSE(ProblemNumber(text).has_value()) << text;
    EXPECT_EQ(ProblemNumber("42"), 42);
}

}  // namespace
}  // namespace zeka::cli
