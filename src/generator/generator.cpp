/*
 * Draws candidates until one is proved or the run stops, and reports why a request cannot be
 * tried. Generate first checks the request with CheckRequest. It then loops: kind DropCount builds
 * random pairs with ConstructDrops, and every other kind lays a layout from a blueprint that is
 * redrawn every eight layouts. Each candidate is assembled into a Problem, replayed along its
 * intended pairs, screened by solving its tails from the shortest up, and finally solved whole.
 * The first candidate whose shortest solution is exactly M moves (with one solution when Unique)
 * is returned. Candidate and search counters add up over all draws and feed the progress callback.
 */
#include "generator/generator.h"

#include <algorithm>
#include <chrono>

#include "core/hint.h"
#include "engine/mechanics.h"
#include "engine/playstate.h"
#include "engine/quietports.h"
#include "generator/construction.h"
#include "solver/solver.h"

namespace zeka {

namespace {

using Clock = std::chrono::steady_clock;
using generator::Candidate;
using generator::kColumns;

// The smallest group that erases; the number checks below use it as the fewest blobs one erase
// step takes.
constexpr int kEraseSize = 4;
constexpr int kGarbageColour = kRandomColours + 1;  // colour number 6 in a condition
// Draws of a blueprint and its layout before the next blueprint is drawn.
constexpr int kLayoutsPerBlueprint = 8;
// The solver's table: small searches do not pay for clearing a large one.
constexpr std::size_t kTinyTableBytes = std::size_t{256} << 10;
// 4 MiB serves tails of three or more moves and whole problems of up to three moves; 32 MiB serves
// whole problems of more moves.
constexpr std::size_t kSmallTableBytes = std::size_t{4} << 20;
constexpr std::size_t kLargeTableBytes = std::size_t{32} << 20;

// Colour numbers count from 1, so number c reads Colours[c - 1]; 0 and the garbage number fall
// outside the range and give false.
bool Enabled(const GenerateRequest& request, int colourNumber) {
    return colourNumber >= 1 && colourNumber <= kRandomColours && request.Colours[colourNumber - 1];
}

// Room for the start field's blobs: six columns of the requested height.
int FieldRoom(const GenerateRequest& request) {
    // For example, a height of 8 gives room for 48 blobs.
    return kColumns * request.Height;
}

// The problem: the base's hint when it has one, the start field, the M pairs, the rest of
// the queue and the random colours as in a blank problem, Limit = Best = M.
Problem Assemble(const Problem& base, const GenerateRequest& request, const Candidate& candidate) {
    // Starting from a blank problem's first entry keeps every field not set below as a blank
    // problem has it.
    ProblemSet blank;
    BlankProblem(blank);
    Problem problem = blank[0];
    problem.QuestType = request.Kind;
    problem.QuestCol = request.QuestCol;
    problem.QuestNum = request.QuestNum;
    problem.Hint = base.Hint;
    // Only an empty hint is replaced, by the move count followed by 手, e.g. "3手" for M = 3.
    if (BytesToText(base.Hint).empty())
        problem.Hint = StoreHint(base.Hint, std::to_string(request.Moves) + "手");
    for (int column = 0; column < kColumns; ++column) {
        const auto& cells = candidate.Start[static_cast<std::size_t>(column)];
        for (std::size_t level = 0; level < cells.size(); ++level) {
            // Level 0, the bottom blob, goes to the last visible row and each higher level goes
            // one row up; layout column 0 is field column kFirstPlayColumn.
            const int row = kLastVisibleRow - static_cast<int>(level);
            problem.Field[FieldIndex(row, column + kFirstPlayColumn)] = cells[level].Code;
        }
    }
    // Upper colours fill the first kNextPairs slots and lower colours the second half, so pair m
    // sits at m and m + kNextPairs; later slots keep the blank problem's values.
    for (std::size_t move = 0; move < candidate.Pairs.size(); ++move) {
        const int index = static_cast<int>(move);
        problem.Next[index] = candidate.Pairs[move].Upper;
        problem.Next[index + kNextPairs] = candidate.Pairs[move].Lower;
    }
    problem.Best = static_cast<std::int16_t>(request.Moves);
    problem.Limit = static_cast<std::int16_t>(request.Moves);
    return problem;
}

// Plays the intended placements through a TestRun: each pair put where it rests, then
// the engine's own landing (resolution, judgement, decision). True when every landing
// before the last goes on and the last succeeds.
bool ReplayIntended(const Problem& problem, const RuleSet& rules, const Candidate& candidate,
                    std::vector<PlayGrid>& fields) {
    // On success this holds the field after each move but the last (M - 1 grids), which TailsHold
    // reads.
    fields.clear();
    const PlayRules setup(problem, rules);
    SeededRandom random(1);
    NoFieldView view;
    PlayState state;
    rules::ResetPlay(state, setup, random);
    rules::TakeNextPair(state, setup, random);
    const int moves = static_cast<int>(candidate.Pairs.size());
    for (int move = 1; move <= moves; ++move) {
        const generator::PlannedPair& pair = candidate.Pairs[static_cast<std::size_t>(move - 1)];
        // The pair is moved straight to its planned pivot and offset instead of being steered
        // there.
        state.Pair.X = static_cast<std::int16_t>(pair.Column);
        state.Pair.Y = static_cast<std::int16_t>(pair.Row);
        state.Pair.DX = static_cast<std::int16_t>(pair.DX);
        state.Pair.DY = static_cast<std::int16_t>(pair.DY);
        // The cells must be free and the pair must rest there.
        const int secondRow = pair.Row + pair.DY;
        const int secondColumn = pair.Column + pair.DX;
        if (state.PlayField[pair.Row][pair.Column] != Cell::Blank ||
            state.PlayField[secondRow][secondColumn] != Cell::Blank || rules::CanShift(state, 0, 1))
            return false;
        rules::PlacePair(state, setup, view);
        rules::ResolvePlacement(state, setup, view, state.MoveCount == 1);
        rules::JudgeLanding(state, setup);
        const LandingOutcome outcome = rules::Decide(state, setup);
        // For M = 3, moves 1 and 2 must give Continue and move 3 Success; an earlier success means
        // the problem is shorter than M.
        if (outcome != (move == moves ? LandingOutcome::Success : LandingOutcome::Continue))
            return false;
        // Between moves, the field is saved, the next pair is taken, and the verdict is reset
        // before the next landing is judged.
        if (move < moves) {
            fields.push_back(state.PlayField);
            rules::TakeNextPair(state, setup, random);
            state.Verdict = Judgement::Undecided;
        }
    }
    return true;
}

// The tails first: from the field after move k of the intended play (k = M - 1 down to 1),
// the last M - k pairs must have one way only (when uniqueness is asked) and no shorter
// one. A second way there is a second way for the whole problem, and a tail is searched in
// a small fraction of the whole problem's time, so most candidates go out cheaply. The
// whole problem's search decides in the end: a tail only rules candidates out.
bool TailsHold(const Problem& problem, const RuleSet& rules, const GenerateRequest& request,
               const std::vector<PlayGrid>& fields, const GenerateOptions& options,
               std::uint64_t& searched) {
    // k starts at fields.size(), which is M - 1, so the one-move tail is tried first; for M = 4
    // the order is k = 3, 2, 1.
    for (int k = static_cast<int>(fields.size()); k >= 1; --k) {
        const int left = request.Moves - k;
        Problem tail = problem;
        const PlayGrid& field = fields[static_cast<std::size_t>(k - 1)];
        for (int row = 0; row < kFieldRows; ++row) {
            for (int column = 0; column < kFieldColumns; ++column)
                tail.Field[FieldIndex(row, column)] = field[row][column];
        }
        // The queue moves up by k: for M = 4 and k = 1, tail pairs 0..2 are problem pairs 1..3,
        // and slots from index left on become Random.
        for (int i = 0; i < kNextPairs; ++i) {
            const bool kept = i < left;
            tail.Next[i] = kept ? problem.Next[i + k] : Cell::Random;
            tail.Next[i + kNextPairs] = kept ? problem.Next[i + k + kNextPairs] : Cell::Random;
        }
        tail.Limit = static_cast<std::int16_t>(left);
        tail.Best = tail.Limit;
        SolveOptions quick;
        quick.MaxMoves = left;
        quick.MaxSolutions = 0;
        // A tail of one or two moves is over before a second thread or a large table pays.
        quick.Threads = left <= 2 ? 1 : options.Threads;
        quick.LowPriority = options.LowPriority;
        quick.Cancel = options.Cancel;
        quick.TableBytes = left <= 2 ? kTinyTableBytes : kSmallTableBytes;
        const SolveResult part = Solve(tail, rules, quick);
        // Positions are counted before the checks, so tails that fail also add to the total.
        searched += part.Searched;
        // A tail fails when it is unsolved, when its shortest way differs from the moves left, or,
        // when Unique is asked, when its count is not one.
        if (part.Status != SolveStatus::Solved || part.Shortest != left ||
            (request.Unique && part.Count != 1))
            return false;
    }
    return true;
}

}  // namespace

int ColourCount(const GenerateRequest& request) {
    return static_cast<int>(std::count(request.Colours.begin(), request.Colours.end(), true));
}

// The checks run in order (moves, colour count, height, then the kind's rules), and the first
// refusal found is returned.
GenerateRefusal CheckRequest(const GenerateRequest& request) {
    if (request.Moves < kMinGenerateMoves || request.Moves > kMaxGenerateMoves)
        return GenerateRefusal::Moves;
    const int colours = ColourCount(request);
    if (colours < kMinGenerateColours || colours > kRandomColours)
        return GenerateRefusal::Colours;
    if (request.Height < 1 || request.Height > kMaxGenerateHeight)
        return GenerateRefusal::Height;
    const int n = request.QuestNum;
    const int m = request.Moves;
    const int room = FieldRoom(request);
    switch (request.Kind) {
        case QuestKind::DropCount:
            if (request.Unique)
                return GenerateRefusal::DropNeverUnique;
            // Each placement drops two blobs, so the number must be exactly twice M; M = 3 needs
            // 6.
            return n == 2 * m ? GenerateRefusal::None : GenerateRefusal::DropNumber;
        case QuestKind::EraseColours: {
            // Bits 0 to 4 select the five colours and bit 5 (kRandomColours) selects garbage.
            const int mask = request.QuestCol & 0x3f;
            if (mask == 0)
                return GenerateRefusal::EmptyMask;
            for (int i = 0; i < kRandomColours; ++i) {
                if (((mask >> i) & 1) != 0 && !request.Colours[i])
                    return GenerateRefusal::ConditionColour;
            }
            if (((mask >> kRandomColours) & 1) != 0 && !request.Garbage)
                return GenerateRefusal::GarbageNeeded;
            return GenerateRefusal::None;
        }
        case QuestKind::EraseAtOnce:
            if (n < kEraseSize)
                return GenerateRefusal::Number;
            return n > 24 ? GenerateRefusal::TooLarge : GenerateRefusal::None;
        case QuestKind::Chains:
            if (n < 1)
                return GenerateRefusal::Number;
            // n chain steps erase at least 4n blobs, of which the M pairs bring 2M; the rest must
            // fit. For n = 5, M = 3 and height 2, 20 - 6 = 14 exceeds 12, which is TooLarge.
            return kEraseSize * n - 2 * m > room || n > 14 ? GenerateRefusal::TooLarge
                                                           : GenerateRefusal::None;
        case QuestKind::EraseCount:
            if (n < kEraseSize)
                return GenerateRefusal::Number;
            return n - 2 * m > room || n > 48 ? GenerateRefusal::TooLarge : GenerateRefusal::None;
        case QuestKind::ColoursAtOnce:
            if (n < 1)
                return GenerateRefusal::Number;
            // No more colours can be erased at once than the request enables.
            return n > colours ? GenerateRefusal::TooLarge : GenerateRefusal::None;
        case QuestKind::EraseAll:
            return GenerateRefusal::None;
        case QuestKind::EraseColourCount:
            if (request.QuestCol == kGarbageColour) {
                if (!request.Garbage)
                    return GenerateRefusal::GarbageNeeded;
                if (n < 1)
                    return GenerateRefusal::Number;
                return n > 6 ? GenerateRefusal::TooLarge : GenerateRefusal::None;
            }
            if (!Enabled(request, request.QuestCol))
                return GenerateRefusal::ConditionColour;
            if (n < kEraseSize)
                return GenerateRefusal::Number;
            return n > 30 ? GenerateRefusal::TooLarge : GenerateRefusal::None;
        case QuestKind::LeaveCount:
            // The n blobs left plus at least one erased group of four must fit in the field.
            return n + kEraseSize > room || n > 40 ? GenerateRefusal::TooLarge
                                                   : GenerateRefusal::None;
        case QuestKind::LeaveColourCount:
            if (request.QuestCol == kGarbageColour) {
                if (!request.Garbage)
                    return GenerateRefusal::GarbageNeeded;
            } else if (!Enabled(request, request.QuestCol)) {
                return GenerateRefusal::ConditionColour;
            }
            return n + kEraseSize > room || n > 24 ? GenerateRefusal::TooLarge
                                                   : GenerateRefusal::None;
        case QuestKind::PlacesAtOnce:
            if (n < 1)
                return GenerateRefusal::Number;
            return n > 4 ? GenerateRefusal::TooLarge : GenerateRefusal::None;
        case QuestKind::Connect:
            if (n < 1)
                return GenerateRefusal::Number;
            return n > 10 ? GenerateRefusal::TooLarge : GenerateRefusal::None;
        default:
            return GenerateRefusal::Kind;
    }
}

std::uint64_t ProblemSeed(std::uint64_t seed, int index) {
    // Seeds follow one another: seed 10 gives 12 for index 2; unsigned addition wraps around at
    // the top.
    return seed + static_cast<std::uint64_t>(index);
}

GenerateResult Generate(const Problem& base, const RuleSet& rules, const GenerateRequest& request,
                        const GenerateOptions& options) {
    const Clock::time_point started = Clock::now();
    const auto elapsedMs = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started)
            .count();
    };
    GenerateResult result;
    // A refused request returns before anything is drawn, so Candidates stays 0.
    result.Refusal = CheckRequest(request);
    if (result.Refusal != GenerateRefusal::None) {
        result.Status = GenerateStatus::Refused;
        return result;
    }

    generator::Random random(request.Seed);
    const auto report = [&] {
        if (options.Progress)
            options.Progress(GenerateProgress{result.Candidates, result.Searched, elapsedMs()});
    };
    const auto stopped = [&]() -> bool {
        // Cancellation is checked before the time limit, so when both hold the status is
        // Cancelled.
        if (options.Cancel != nullptr && options.Cancel->load()) {
            result.Status = GenerateStatus::Cancelled;
            return true;
        }
        if (options.TimeLimitMs > 0 && elapsedMs() >= options.TimeLimitMs) {
            result.Status = GenerateStatus::Incomplete;
            return true;
        }
        return false;
    };

    // The blueprint lives across iterations; with layouts at 0, 8, 16 and so on a new one is
    // drawn, and a failed Construct still counts toward the eight.
    generator::Blueprint blueprint;
    int layouts = 0;
    std::vector<PlayGrid> fields;
    for (;;) {
        if (stopped())
            break;
        std::optional<Candidate> candidate;
        if (request.Kind == QuestKind::DropCount) {
            candidate = generator::ConstructDrops(request, random);
        } else {
            if (layouts % kLayoutsPerBlueprint == 0)
                blueprint = generator::MakeBlueprint(request, random);
            ++layouts;
            candidate = generator::Construct(request, blueprint, random);
        }
        // Every draw counts, including those that Construct could not complete.
        ++result.Candidates;
        if (!candidate) {
            // A failed draw reports only every 64th candidate, so cheap failures do not flood the
            // callback.
            if (result.Candidates % 64 == 0)
                report();
            continue;
        }
        const Problem problem = Assemble(base, request, *candidate);
        // Kind DropCount skips the replay, so fields stays empty and TailsHold checks nothing for
        // it.
        if (request.Kind != QuestKind::DropCount &&
            !ReplayIntended(problem, rules, *candidate, fields))
            continue;
        if (!TailsHold(problem, rules, request, fields, options, result.Searched))
            continue;

        SolveOptions solve;
        solve.MaxMoves = request.Moves;
        solve.MaxSolutions = 1;
        solve.Threads = options.Threads;
        solve.LowPriority = options.LowPriority;
        solve.Cancel = options.Cancel;
        solve.TableBytes = request.Moves <= 3 ? kSmallTableBytes : kLargeTableBytes;
        if (options.TimeLimitMs > 0)
            solve.TimeLimitMs = std::max<std::int64_t>(1, options.TimeLimitMs - elapsedMs());
        const SolveResult proof = Solve(problem, rules, solve);
        result.Searched += proof.Searched;
        report();
        // An unfinished whole-problem search ends the run; stopped() records Cancelled or
        // Incomplete when it applies, and otherwise the status still holds its default Refused and
        // is set to Incomplete here.
        if (proof.Status == SolveStatus::Incomplete) {
            stopped();
            if (result.Status == GenerateStatus::Refused)
                result.Status = GenerateStatus::Incomplete;
            break;
        }
        // The problem is kept only when solved in exactly M moves, unique when asked, and with at
        // least one recorded solution to give Keys.
        if (proof.Status != SolveStatus::Solved || proof.Shortest != request.Moves ||
            (request.Unique && proof.Count != 1) || proof.Solutions.empty())
            continue;
        result.Status = GenerateStatus::Made;
        result.Made = problem;
        result.Solutions = proof.Count;
        result.Keys = proof.Solutions.front().Keys;
        break;
    }
    // The elapsed time and a last report are given whatever the outcome.
    result.ElapsedMs = elapsedMs();
    report();
    return result;
}

}  // namespace zeka
