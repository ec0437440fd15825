// The generator: every problem it makes is checked from outside, by the solver's own
// search, by a replay of the solution through the test run, and by looking at the field,
// the queue and the members one by one.
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/mechanics.h"
#include "engine/playstate.h"

#include "core/hint.h"
#include "core/problemfile.h"
#include "engine/quietports.h"
#include "engine/testrun.h"
#include "generator/generator.h"
#include "generator/random.h"
#include "solver/solver.h"

namespace zeka {
namespace {

// Initialises a whole set and returns a copy of its first problem slot, so every test starts from
// the blank problem that a fresh set holds; the checks on walls, floor and RandomCol compare
// against this same copy.
Problem BlankSlot() {
    ProblemSet set;
    InitProblemSet(set);
    return set[kFirstProblem];
}

RuleSet Defaults() {
    RuleSet rules;
    DefaultRules(rules);
    return rules;
}

// Only the kind, the number, the move count and the condition colour are set here. Colours,
// Height, Garbage, Unique and Seed keep the GenerateRequest defaults unless a caller changes them
// afterwards. The values used in these tests fit the 16-bit fields.
GenerateRequest Request(QuestKind kind, int number, int moves, int colour = 0) {
    GenerateRequest request;
    request.Kind = kind;
    request.QuestNum = static_cast<std::int16_t>(number);
    request.QuestCol = static_cast<std::int16_t>(colour);
    request.Moves = moves;
    return request;
}

// Garbage and hard cells are both accepted only when the request allows garbage. Every other
// non-blank cell must be one of the chosen colours.
bool IsGarbageLike(CellCode code) {
    return code == Cell::Garbage || code == Cell::Hard;
}

// Whether the engine's own scan finds a group that would erase on the first landing.
bool EngineFindsGroup(const Problem& problem, const RuleSet& rules) {
    // ResetPlay is seeded with a fixed value of 1, so the reset is repeatable. The result is
    // whether ScanGroups reports a group on the state as it stands right after the reset.
    const PlayRules setup(problem, rules);
    SeededRandom random(1);
    PlayState state;
    rules::ResetPlay(state, setup, random);
    return rules::ScanGroups(state, setup);
}

// Every property a made problem must have, checked without the generator's code.
void ExpectProblemHolds(const GenerateRequest& request, const Problem& base, const RuleSet& rules,
                        const GenerateResult& result) {
    // An ASSERT in a void helper only returns from the helper. Without a made problem, none of the
    // checks below would mean anything, so they are skipped.
    ASSERT_EQ(result.Status, GenerateStatus::Made);
    const Problem& problem = result.Made;
    const int moves = request.Moves;

    // The condition, the counts, the hint.
    EXPECT_EQ(problem.QuestType, request.Kind);
    EXPECT_EQ(problem.QuestNum, request.QuestNum);
    EXPECT_EQ(problem.QuestCol, request.QuestCol);
    // Both the limit and the best count must equal the requested moves. The solver check below
    // confirms that no shorter solution exists.
    EXPECT_EQ(problem.Limit, moves);
    EXPECT_EQ(problem.Best, moves);
    // With an empty base hint the generator writes the move count followed by 手, so two moves
    // gives "2手". A hint that is already there must come back byte for byte.
    if (BytesToText(base.Hint).empty()) {
        EXPECT_EQ(BytesToText(problem.Hint), std::to_string(moves) + "手");
    } else {
        EXPECT_EQ(problem.Hint, base.Hint);
    }

    // The field: walls and floor as in a blank problem; the chosen colours (and garbage
    // when allowed) only; nothing in the hidden rows; no blob over a blank cell; no
    // column above the requested height.
    const Problem blank = BlankSlot();
    // Every cell is visited, walls and hidden rows included, so that stray writes outside the play
    // area are caught as well.
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            const CellCode code = problem.Field[FieldIndex(row, column)];
            // Columns outside the play range and rows past kLastVisibleRow (the floor) are not
            // playable. These cells must match the blank problem exactly.
            const bool playable =
                column >= kFirstPlayColumn && column <= kLastPlayColumn && row <= kLastVisibleRow;
            if (!playable) {
                EXPECT_EQ(code, blank.Field[FieldIndex(row, column)]) << row << "," << column;
                continue;
            }
            if (code == Cell::Blank)
                continue;
            EXPECT_GE(row, kFirstVisibleRow) << "blob in a hidden row";
            // Only the bottom Height visible rows may hold blobs. For example, with Height 4 the
            // allowed rows are kLastVisibleRow-3 through kLastVisibleRow.
            EXPECT_GT(row, kLastVisibleRow - request.Height) << "column too tall";
            if (IsGarbageLike(code)) {
                EXPECT_TRUE(request.Garbage) << "garbage not allowed";
            } else {
                // Colour codes run Red..Purple and index Colours at code-1, so Red maps to
                // Colours[0]. The ASSERT stops the helper before an out-of-range code could index
                // the array.
                ASSERT_TRUE(code >= Cell::Red && code <= Cell::Purple) << code;
                EXPECT_TRUE(request.Colours[code - 1]) << "colour " << code << " not chosen";
            }
            // Row+1 is the cell underneath. A blank there would leave the blob floating. On the
            // bottom playable row, the cell underneath is the floor, which was checked against the
            // blank problem above.
            EXPECT_NE(problem.Field[FieldIndex(row + 1, column)], Cell::Blank)
                << "blob over a blank cell at " << row << "," << column;
        }
    }
    // A group that erases on the first landing would change the field before any move, so the made
    // field must have none.
    EXPECT_FALSE(EngineFindsGroup(problem, rules)) << "a group erases at once";

    // The queue: M pairs of chosen colours, then random blobs as in a blank problem.
    for (int pair = 0; pair < kNextPairs; ++pair) {
        // Each queue pair is stored as Next[pair] and Next[pair + kNextPairs]. With moves 2, pairs
        // 0 and 1 must hold chosen colours, and every later pair must stay Random.
        for (const int index : {pair, pair + kNextPairs}) {
            const CellCode code = problem.Next[index];
            if (pair < moves) {
                ASSERT_TRUE(code >= Cell::Red && code <= Cell::Purple) << code;
                EXPECT_TRUE(request.Colours[code - 1]);
            } else {
                EXPECT_EQ(code, Cell::Random);
            }
        }
    }
    EXPECT_EQ(problem.RandomCol, blank.RandomCol);

    // Solved again from scratch: shortest M, exactly one way when asked.
    SolveOptions options;
    options.MaxMoves = moves;
    // The solver searches independently, with the limit set to exactly the requested moves. A
    // Solved status with Shortest equal to moves proves that M moves are both enough and needed.
    const SolveResult proof = Solve(problem, rules, options);
    ASSERT_EQ(proof.Status, SolveStatus::Solved);
    EXPECT_EQ(proof.Shortest, moves);
    if (request.Unique) {
        EXPECT_EQ(proof.Count, 1u);
    }
    // The solution count the generator reports must match the solver's count. This holds even when
    // uniqueness was not asked for, as in the Drop4Any case.
    EXPECT_EQ(proof.Count, result.Solutions);

    // The reported script, played through the test run, succeeds at move M and not before.
    const std::vector<ScriptLanding> landings = PlayScript(problem, rules, 1, result.Keys);
    ASSERT_EQ(static_cast<int>(landings.size()), moves);
    // All landings except the last must continue. With moves 2, landing 0 continues and landing 1
    // succeeds.
    for (int move = 0; move + 1 < moves; ++move)
        EXPECT_EQ(landings[static_cast<std::size_t>(move)].Outcome, LandingOutcome::Continue);
    EXPECT_EQ(landings.back().Outcome, LandingOutcome::Success);
}

// Name becomes the suffix of the test's name, so every case needs a distinct name.
struct KindCase {
    const char* Name;
    GenerateRequest Request;
};

// One case for each condition kind. The last argument of Request is the condition colour, or a bit
// mask for EraseColours, where 0b000001 is the mask used for red.
std::vector<KindCase> EveryKind() {
    std::vector<KindCase> cases = {
        {"EraseRed", Request(QuestKind::EraseColours, 0, 2, 0b000001)},
        {"EraseAtOnce8", Request(QuestKind::EraseAtOnce, 8, 2)},
        {"Chains2", Request(QuestKind::Chains, 2, 2)},
        {"Chains3In3", Request(QuestKind::Chains, 3, 3)},
        {"EraseCount8", Request(QuestKind::EraseCount, 8, 2)},
        {"ColoursAtOnce2", Request(QuestKind::ColoursAtOnce, 2, 2)},
        {"EraseAll", Request(QuestKind::EraseAll, 0, 2)},
        {"EraseBlue4", Request(QuestKind::EraseColourCount, 4, 2, 2)},
        {"Leave6", Request(QuestKind::LeaveCount, 6, 2)},
        {"LeaveYellow2", Request(QuestKind::LeaveColourCount, 2, 2, 3)},
        {"Places2", Request(QuestKind::PlacesAtOnce, 2, 2)},
        {"Connect5", Request(QuestKind::Connect, 5, 2)},
    };
    // Bit 5 of an EraseColours mask needs Garbage set. The refusal test shows the same mask
    // without Garbage being refused with GarbageNeeded.
    KindCase garbage{"EraseRedAndGarbage", Request(QuestKind::EraseColours, 0, 2, 0b100001)};
    garbage.Request.Garbage = true;
    cases.push_back(garbage);
    KindCase garbageCount{"EraseGarbage2", Request(QuestKind::EraseColourCount, 2, 2, 6)};
    garbageCount.Request.Garbage = true;
    cases.push_back(garbageCount);
    KindCase leaveGarbage{"LeaveGarbage2", Request(QuestKind::LeaveColourCount, 2, 2, 6)};
    leaveGarbage.Request.Garbage = true;
    cases.push_back(leaveGarbage);
    // DropCount is accepted only with Unique off. With the default setting, CheckRequest answers
    // DropNeverUnique.
    KindCase drops{"Drop4Any", Request(QuestKind::DropCount, 4, 2)};
    drops.Request.Unique = false;
    cases.push_back(drops);
    // This case uses only colours 2, 3 and 5 (indexes 1, 2 and 4) and limits the columns to four
    // rows. It exercises both the colour check and the height check in ExpectProblemHolds.
    KindCase five{"ThreeColoursLow", Request(QuestKind::Chains, 2, 2)};
    five.Request.Colours = {false, true, true, false, true};
    five.Request.Height = 4;
    cases.push_back(five);
    return cases;
}

class EveryKindTest : public testing::TestWithParam<KindCase> {};

// CheckRequest runs first, so a refused request shows up as its refusal reason rather than as a
// status that is not Made. The 120000 ms limit gives each kind two minutes to find a problem.
TEST_P(EveryKindTest, MadeProblemIsProvedAndWellFormed) {
    const GenerateRequest& request = GetParam().Request;
    ASSERT_EQ(CheckRequest(request), GenerateRefusal::None);
    const Problem base = BlankSlot();
    const RuleSet rules = Defaults();
    GenerateOptions options;
    options.TimeLimitMs = 120000;
    const GenerateResult result = Generate(base, rules, request, options);
    ExpectProblemHolds(request, base, rules, result);
}

// The lambda turns each case's Name into the test name. gtest needs these names to be distinct and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest, testing::ValuesIn(EveryKind()),
                         [](const testing::TestParamInfo<KindCase>& kindCase) {
                             return std::string(kindCase.param.Name);
                         });

// fileOf generates into the first slot of a fresh set and encodes the whole set. Comparing encoded
// bytes therefore covers every stored field. Seeds 1..4 must give more than two distinct files,
// which still allows one collision.
TEST(GeneratorTest, SameSeedGivesSameBytesAndOtherSeedsOtherProblems) {
    const RuleSet rules = Defaults();
    const GenerateRequest request = Request(QuestKind::Chains, 2, 2);
    const auto fileOf = [&](std::uint64_t seed) {
        GenerateRequest seeded = request;
        seeded.Seed = seed;
        ProblemSet set;
        InitProblemSet(set);
        set[kFirstProblem] = Generate(set[kFirstProblem], rules, seeded).Made;
        return EncodeProblemFile(rules, set);
    };
    EXPECT_EQ(fileOf(7), fileOf(7));
    std::set<std::string> files;
    for (std::uint64_t seed = 1; seed <= 4; ++seed)
        files.insert(fileOf(seed));
    EXPECT_GT(files.size(), 2u);
}

// The base carries a hint and the rules differ from the defaults (Over on, QTurn off).
// ExpectProblemHolds solves and replays with these same rules, so a problem proved under the
// defaults could fail here.
TEST(GeneratorTest, HintAndRulesOfTheSetAreHonoured) {
    // A hint already there stays; the set's rules are the ones proved against.
    Problem base = BlankSlot();
    base.Hint = StoreHint(base.Hint, "ヒント");
    RuleSet rules = Defaults();
    rules.Over = true;
    rules.QTurn = false;
    const GenerateRequest request = Request(QuestKind::Chains, 2, 2);
    const GenerateResult result = Generate(base, rules, request);
    ExpectProblemHolds(request, base, rules, result);
}

// For each case, CheckRequest must give the listed reason, and Generate must answer Refused with
// zero candidates, so the refusal comes before any search. Moves 0 and 9, Height 13 and kind code
// 12 are out of range. EraseAtOnce 3 is refused where 8 is accepted. Chains 15 in 8 moves and
// ColoursAtOnce 5 are refused as too large.
TEST(GeneratorTest, RefusesWhatItCannotMake) {
    struct Case {
        GenerateRequest Request;
        GenerateRefusal Refusal;
    };
    GenerateRequest twoColours = Request(QuestKind::Chains, 2, 2);
    twoColours.Colours = {true, true, false, false, false};
    GenerateRequest dropAny = Request(QuestKind::DropCount, 6, 2);
    dropAny.Unique = false;
    GenerateRequest purpleMissing = Request(QuestKind::EraseColourCount, 4, 2, 5);
    GenerateRequest tall = Request(QuestKind::Chains, 2, 2);
    tall.Height = 13;
    const std::vector<Case> cases = {
        {Request(QuestKind::Chains, 2, 0), GenerateRefusal::Moves},
        {Request(QuestKind::Chains, 2, 9), GenerateRefusal::Moves},
        {twoColours, GenerateRefusal::Colours},
        {tall, GenerateRefusal::Height},
        {Request(KindFromCode(12), 2, 2), GenerateRefusal::Kind},
        {Request(QuestKind::DropCount, 4, 2), GenerateRefusal::DropNeverUnique},
        {dropAny, GenerateRefusal::DropNumber},
        {Request(QuestKind::EraseCount, 0, 2), GenerateRefusal::Number},
        {Request(QuestKind::EraseAtOnce, 3, 2), GenerateRefusal::Number},
        {Request(QuestKind::Chains, 0, 2), GenerateRefusal::Number},
        {Request(QuestKind::EraseColourCount, 2, 2, 1), GenerateRefusal::Number},
        {purpleMissing, GenerateRefusal::ConditionColour},
        {Request(QuestKind::EraseColours, 0, 2, 0b100000), GenerateRefusal::GarbageNeeded},
        {Request(QuestKind::EraseColours, 0, 2, 0), GenerateRefusal::EmptyMask},
        {Request(QuestKind::Chains, 15, 8), GenerateRefusal::TooLarge},
        {Request(QuestKind::ColoursAtOnce, 5, 2), GenerateRefusal::TooLarge},
    };
    for (const Case& c : cases) {
        // The kind code and the number are streamed so that a failure names its case.
        EXPECT_EQ(CheckRequest(c.Request), c.Refusal)
            << "kind " << KindCode(c.Request.Kind) << " number " << c.Request.QuestNum;
        const GenerateResult result = Generate(BlankSlot(), Defaults(), c.Request);
        EXPECT_EQ(result.Status, GenerateStatus::Refused);
        EXPECT_EQ(result.Candidates, 0);
    }
}

TEST(GeneratorTest, CancelAndTimeLimitStopWithoutAProblem) {
    const GenerateRequest request = Request(QuestKind::Chains, 5, 5);
    // The cancel flag is already set before the call, so the generator must stop at its first
    // check of the flag and report Cancelled.
    std::atomic<bool> cancel{true};
    GenerateOptions cancelled;
    cancelled.Cancel = &cancel;
    EXPECT_EQ(Generate(BlankSlot(), Defaults(), request, cancelled).Status,
              GenerateStatus::Cancelled);

    GenerateOptions limited;
    // A 1 ms limit cannot fit a 5-chain in 5 moves. The run must end as Incomplete, yet still
    // report progress at least once.
    limited.TimeLimitMs = 1;
    int reports = 0;
    limited.Progress = [&](const GenerateProgress&) { ++reports; };
    const GenerateResult result = Generate(BlankSlot(), Defaults(), request, limited);
    EXPECT_EQ(result.Status, GenerateStatus::Incomplete);
    EXPECT_GE(reports, 1);
}

// Progress reports must never count down, and the last report must equal the final candidate count
// in the result.
TEST(GeneratorTest, ProgressCountsCandidatesUpward) {
    std::vector<int> seen;
    GenerateOptions options;
    options.Progress = [&](const GenerateProgress& progress) {
        seen.push_back(progress.Candidates);
    };
    const GenerateResult result =
        Generate(BlankSlot(), Defaults(), Request(QuestKind::Chains, 3, 3), options);
    ASSERT_EQ(result.Status, GenerateStatus::Made);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), result.Candidates);
}

TEST(GeneratorRandomTest, SplitMixMatchesTheReferenceSequence) {
    // The first outputs of splitmix64 from state 0, as its reference implementation gives.
    std::uint64_t state = 0;
    // SplitMix64 advances the state passed by reference, so three calls on one variable give the
    // first three outputs in order.
    EXPECT_EQ(generator::SplitMix64(state), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(generator::SplitMix64(state), 0x6e789e6aa1b965f4ULL);
    EXPECT_EQ(generator::SplitMix64(state), 0x06c45d188009454fULL);
}

// 6000 draws over 6 values expect 1000 each; the bounds allow a spread of 150 either way. The
// fixed seed 42 makes the outcome the same on every run.
TEST(GeneratorRandomTest, BelowCoversTheRangeEvenly) {
    generator::Random random(42);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 6000; ++i)
        ++counts[static_cast<std::size_t>(random.Below(6))];
    for (int count : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

}  // namespace
}  // namespace zeka
