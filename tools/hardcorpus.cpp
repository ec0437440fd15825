// make_hard_corpus: writes the solver's hard corpus, chain problems of 6 to 9 pairs whose
// last pair sets off a chain of 7 to 15 links, and a text list of them with one known
// solution each.
//
//   make_hard_corpus [OUT.ZEQ [OUT.txt]] [--solve SECONDS] [--threads T]
//   make_hard_corpus --check IN.ZEQ [--solve SECONDS] [--threads T]
//
// Without paths it writes bench/solver-hard.ZEQ and bench/solver-hard.txt of the source
// tree. --solve runs the solver on every problem written (or read with --check) with that
// time limit and prints what it found; --check alone only reads the file and replays the
// solutions of the text list beside it.
//
// How a problem is made (everything from one fixed seed, so the files come out the same
// on every run):
//   1. The chain is laid backwards on the six columns, from the field the chain leaves
//      (empty). Link i = N..1 puts four blobs of one colour into columns, lifting what
//      stands above them, such that erasing those four and letting everything fall gives
//      the field after link i, they form the only group of four or more, and the group of
//      link i + 1 is broken up by the lift. A beam of such fields is kept per link.
//   2. The trigger: two column tops of the finished field, at least one of them a blob of
//      the first link's group, taken off again; they become the last pair.
//   3. Further pairs are taken off the top (the top two blobs of a column, or the tops of
//      two neighbouring columns) and dealt as the earlier pairs, the last taken the first
//      dealt, so that putting them back in order rebuilds the set-up.
//   4. The engine decides, not the builder: the set-up with the trigger alone and then the
//      whole problem are played through a TestRun with the keys the pair explorer finds
//      for each placement, and the key script is replayed once more through PlayScript,
//      which must end in success at the last landing with exactly N chains and nothing
//      erased before it.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/array.h"
#include "core/fileio.h"
#include "core/model.h"
#include "core/problemfile.h"
#include "engine/quietports.h"
#include "engine/testrun.h"
#include "solver/engineresolver.h"
#include "solver/pairexplorer.h"
#include "solver/solver.h"

namespace {

using namespace zeka;

constexpr std::uint64_t kCorpusSeed = 0x5a454b4148415244ULL;
constexpr int kColumns = 6;
constexpr int kStack = 16;      // room for a column while a step is tried
constexpr int kMaxHeight = 12;  // the visible rows; nothing goes into the hidden rows
constexpr int kSpawnIndex = kPairSpawnColumn - kFirstPlayColumn;  // column index 0..5
constexpr int kMaxSpawnHeight = 11;  // row 3 of the spawn column stays free at every landing
constexpr int kGroup = 4;

// ---- Reproducible random numbers ----

class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // 0..bound-1 without the bias of a plain remainder.
    std::uint32_t Below(std::uint32_t bound) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t value = Next();
        while (value >= limit)
            value = Next();
        return static_cast<std::uint32_t>(value % bound);
    }

  private:
    std::uint64_t state_;
};

// ---- The field as six stacks ----

struct Spot {
    std::int8_t Column = 0;  // 0..5
    std::int8_t Height = 0;  // 0 is the floor row
};
using Group = Array<Spot, kGroup>;

struct Board {
    Array<Array<std::int8_t, kStack>, kColumns> Cells{};  // [column][height]
    Array<std::int8_t, kColumns> Heights{};

    int Count() const {
        int count = 0;
        for (int height : Heights)
            count += height;
        return count;
    }
    std::uint64_t Hash() const {
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        for (int x = 0; x < kColumns; ++x) {
            for (int h = 0; h < kStack; ++h) {
                hash ^= static_cast<std::uint64_t>(h < Heights[x] ? Cells[x][h] + 1 : 0);
                hash *= 0x100000001b3ULL;
            }
        }
        return hash;
    }
    bool operator==(const Board& other) const {
        if (Heights != other.Heights)
            return false;
        for (int x = 0; x < kColumns; ++x) {
            for (int h = 0; h < Heights[x]; ++h) {
                if (Cells[x][h] != other.Cells[x][h])
                    return false;
            }
        }
        return true;
    }
};

PlayGrid ToGrid(const Board& board) {
    PlayGrid grid{};
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            CellCode wall = row < kFirstVisibleRow ? Cell::WallOuter : Cell::WallInner;
            if (row == kFloorRow || column == kLeftWallColumn || column == kRightWallColumn)
                grid[row][column] = wall;
        }
    }
    for (int x = 0; x < kColumns; ++x) {
        for (int h = 0; h < board.Heights[x]; ++h)
            grid[kLastVisibleRow - h][x + kFirstPlayColumn] = board.Cells[x][h];
    }
    return grid;
}

// Sizes of the groups of one colour: true when the four spots of `group` form a group of
// exactly four and every other group of the field is smaller than four. An empty group
// asks for no group of four at all.
bool OnlyGroupIs(const Board& board, const Group* group) {
    Array<Array<bool, kStack>, kColumns> seen{};
    Array<Spot, kColumns * kStack> stack{};
    for (int x0 = 0; x0 < kColumns; ++x0) {
        for (int h0 = 0; h0 < board.Heights[x0]; ++h0) {
            if (seen[x0][h0])
                continue;
            const std::int8_t colour = board.Cells[x0][h0];
            int size = 0;
            int top = 0;
            bool holdsGroup = false;
            stack[top++] = Spot{static_cast<std::int8_t>(x0), static_cast<std::int8_t>(h0)};
            seen[x0][h0] = true;
            while (top > 0) {
                const Spot spot = stack[--top];
                ++size;
                if (group != nullptr) {
                    for (const Spot& member : *group) {
                        if (member.Column == spot.Column && member.Height == spot.Height)
                            holdsGroup = true;
                    }
                }
                const int dx[] = {-1, 1, 0, 0};
                const int dh[] = {0, 0, -1, 1};
                for (int d = 0; d < 4; ++d) {
                    const int x = spot.Column + dx[d];
                    const int h = spot.Height + dh[d];
                    if (x < 0 || x >= kColumns || h < 0 || h >= board.Heights[x] || seen[x][h] ||
                        board.Cells[x][h] != colour)
                        continue;
                    seen[x][h] = true;
                    stack[top++] = Spot{static_cast<std::int8_t>(x), static_cast<std::int8_t>(h)};
                }
            }
            if (holdsGroup ? size != kGroup : size >= kGroup)
                return false;
        }
    }
    return true;
}

// Four blobs of one colour put into one to four neighbouring columns: Runs[j] blobs into
// column First + j, the lowest at height At[j] of the new field (what stood there and
// above is lifted by Runs[j]).
struct Insertion {
    std::int8_t Colour = 0;
    std::int8_t First = 0;
    std::int8_t Columns = 0;
    Array<std::int8_t, kGroup> At{};
    Array<std::int8_t, kGroup> Runs{};
};

bool Insert(const Board& from, const Insertion& insertion, Board& to, Group& group) {
    to = from;
    int member = 0;
    for (int j = 0; j < insertion.Columns; ++j) {
        const int x = insertion.First + j;
        const int at = insertion.At[j];
        const int run = insertion.Runs[j];
        if (from.Heights[x] + run > kMaxHeight)
            return false;
        for (int h = from.Heights[x] - 1; h >= at; --h)
            to.Cells[x][h + run] = from.Cells[x][h];
        for (int t = 0; t < run; ++t) {
            to.Cells[x][at + t] = insertion.Colour;
            group[member++] = Spot{static_cast<std::int8_t>(x), static_cast<std::int8_t>(at + t)};
        }
        to.Heights[x] = static_cast<std::int8_t>(from.Heights[x] + run);
    }
    return true;
}

// The ways to split four blobs over neighbouring columns.
constexpr Array<Array<std::int8_t, kGroup>, 8> kSplits{{{
    {4, 0, 0, 0},
    {1, 3, 0, 0},
    {2, 2, 0, 0},
    {3, 1, 0, 0},
    {1, 1, 2, 0},
    {1, 2, 1, 0},
    {2, 1, 1, 0},
    {1, 1, 1, 1},
}}};

// One field of the backward construction: the set-up before link `Link` with the group of
// that link.
struct Node {
    Board Field;
    Group Last{};
    bool HasLast = false;
    double Score = 0;
};

// Every insertion into `node` that is a valid earlier link.
void Children(const Node& node, int colours, std::vector<Node>& out) {
    Insertion insertion;
    for (int colour = 1; colour <= colours; ++colour) {
        insertion.Colour = static_cast<std::int8_t>(colour);
        for (const auto& split : kSplits) {
            int columns = 0;
            while (columns < kGroup && split[columns] > 0)
                ++columns;
            insertion.Columns = static_cast<std::int8_t>(columns);
            for (int first = 0; first + columns <= kColumns; ++first) {
                insertion.First = static_cast<std::int8_t>(first);
                for (int j = 0; j < columns; ++j)
                    insertion.Runs[j] = split[j];
                // Heights chosen column by column; neighbouring runs must overlap.
                const auto place = [&](auto&& self, int j) -> void {
                    if (j == columns) {
                        // The group of the link after must be lifted in at least one place,
                        // or it would stay whole and go off together with this one.
                        if (node.HasLast) {
                            bool lifts = false;
                            for (int k = 0; k < columns && !lifts; ++k) {
                                for (const Spot& spot : node.Last) {
                                    if (spot.Column == first + k && spot.Height >= insertion.At[k])
                                        lifts = true;
                                }
                            }
                            if (!lifts)
                                return;
                        }
                        Node child;
                        if (!Insert(node.Field, insertion, child.Field, child.Last))
                            return;
                        child.HasLast = true;
                        if (OnlyGroupIs(child.Field, &child.Last))
                            out.push_back(child);
                        return;
                    }
                    const int x = first + j;
                    for (int at = 0; at <= node.Field.Heights[x]; ++at) {
                        if (j > 0) {
                            const int lo = insertion.At[j - 1];
                            const int hi = lo + insertion.Runs[j - 1] - 1;
                            if (at > hi || at + insertion.Runs[j] - 1 < lo)
                                continue;
                        }
                        insertion.At[j] = static_cast<std::int8_t>(at);
                        self(self, j + 1);
                    }
                };
                place(place, 0);
            }
        }
    }
}

// Smaller is better: even stacks, a low spawn column, some noise for variety.
double Score(const Board& board, SplitMix64& random, double noise) {
    double score = 0;
    for (int x = 0; x < kColumns; ++x)
        score += board.Heights[x] * board.Heights[x];
    score += 2.0 * board.Heights[kSpawnIndex];
    return score + noise * static_cast<double>(random.Below(1000)) / 1000.0;
}

// The field the chain leaves: `rest` blobs that never join a group, dropped into random
// columns (none of four or more of a colour together).
Board Leftovers(int rest, int colours, SplitMix64& random) {
    Board board;
    while (board.Count() < rest) {
        Board next = board;
        const int x = static_cast<int>(random.Below(kColumns));
        if (next.Heights[x] >= 3)
            continue;
        next.Cells[x][next.Heights[x]] =
            static_cast<std::int8_t>(1 + random.Below(static_cast<std::uint32_t>(colours)));
        ++next.Heights[x];
        if (OnlyGroupIs(next, nullptr))
            board = next;
    }
    return board;
}

// The fields before the first link (the trigger included), at most `beam` of them, each
// with the first link's group.
std::vector<Node> LayChain(int links, int colours, int rest, int beam, double noise,
                           SplitMix64& random) {
    std::vector<Node> level(1);
    level[0].Field = Leftovers(rest, colours, random);
    std::vector<Node> children;
    for (int link = links; link >= 1; --link) {
        children.clear();
        for (const Node& node : level)
            Children(node, colours, children);
        for (Node& child : children)
            child.Score = Score(child.Field, random, noise);
        std::sort(children.begin(), children.end(),
                  [](const Node& a, const Node& b) { return a.Score < b.Score; });
        level.clear();
        std::unordered_set<std::uint64_t> seen;
        for (const Node& child : children) {
            if (static_cast<int>(level.size()) >= beam)
                break;
            if (seen.insert(child.Field.Hash()).second)
                level.push_back(child);
        }
        if (level.empty())
            return level;
    }
    return level;
}

// ---- Pairs taken off the top ----

// Two blobs that one pair puts back: the top two of one column (Low under High) or the
// tops of columns Left and Left + 1.
struct Piece {
    bool Upright = false;
    int Column = 0;          // upright: the column; lying: the left one
    std::int8_t First = 0;   // upright: the lower blob; lying: the left one
    std::int8_t Second = 0;  // upright: the upper blob; lying: the right one
};

std::vector<Piece> PiecesOnTop(const Board& board) {
    std::vector<Piece> pieces;
    for (int x = 0; x < kColumns; ++x) {
        const int h = board.Heights[x];
        if (h >= 2)
            pieces.push_back(Piece{true, x, board.Cells[x][h - 2], board.Cells[x][h - 1]});
        if (x + 1 < kColumns && h >= 1 && board.Heights[x + 1] >= 1) {
            pieces.push_back(Piece{false, x, board.Cells[x][h - 1],
                                   board.Cells[x + 1][board.Heights[x + 1] - 1]});
        }
    }
    return pieces;
}

void TakeOff(Board& board, const Piece& piece) {
    if (piece.Upright) {
        board.Heights[piece.Column] = static_cast<std::int8_t>(board.Heights[piece.Column] - 2);
    } else {
        board.Heights[piece.Column] = static_cast<std::int8_t>(board.Heights[piece.Column] - 1);
        board.Heights[piece.Column + 1] =
            static_cast<std::int8_t>(board.Heights[piece.Column + 1] - 1);
    }
}

// ---- Playing through the engine ----

class LandingLog : public PlayTrace {
  public:
    void LandingDecided(const TestRun& run, int chain, LandingOutcome outcome) override {
        Landings.push_back(ScriptLanding{run.MoveCount, chain, outcome, run.PlayField});
    }
    std::vector<ScriptLanding> Landings;
};

// A TestRun played as zeka-cli plays a script: started, every question answered No.
class Player {
  public:
    explicit Player(const Problem& problem, const RuleSet& rules)
        : random_(kDefaultSolveSeed),
          run_(problem, rules, 0, PlayPorts{view_, answers_, timer_, random_, &log_}) {
        run_.Load();
        run_.Go();
    }
    TestRun& Run() { return run_; }
    const std::vector<ScriptLanding>& Landings() const { return log_.Landings; }

    void Play(std::string_view keys) {
        for (char token : keys) {
            if (run_.State() == RunState::Closed)
                return;
            switch (token) {
                case 'L':
                    Press(PlayKey::Left);
                    break;
                case 'R':
                    Press(PlayKey::Right);
                    break;
                case 'X':
                    Press(PlayKey::X);
                    break;
                case 'Z':
                    Press(PlayKey::Z);
                    break;
                case '.':
                    run_.AutoFall();
                    break;
                case '!': {
                    const std::size_t landings = log_.Landings.size();
                    for (int fall = 0; fall < 64 && log_.Landings.size() == landings &&
                                       run_.State() != RunState::Closed;
                         ++fall)
                        run_.AutoFall();
                    break;
                }
                default:
                    break;
            }
        }
    }

  private:
    void Press(PlayKey key) {
        run_.KeyDown(key);
        run_.KeyUp(key);
    }

    QuietView view_;
    FixedAnswers answers_{false};
    ManualTimer timer_;
    SeededRandom random_;
    LandingLog log_;
    TestRun run_;
};

Problem MakeProblem(const Board& start, const std::vector<Piece>& pairs,
                    const std::vector<bool>& swapped, int links) {
    ProblemSet scratch;
    BlankProblem(scratch);
    Problem problem = scratch[0];
    problem.QuestType = QuestKind::Chains;
    problem.QuestCol = 0;
    problem.QuestNum = static_cast<std::int16_t>(links);
    const PlayGrid grid = ToGrid(start);
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column)
            problem.Field[FieldIndex(row, column)] = grid[row][column];
    }
    // Upper blob = the second (above or right of the pivot as the pair enters turned).
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        CellCode lower = pairs[k].First;
        CellCode upper = pairs[k].Second;
        if (swapped[k])
            std::swap(lower, upper);
        problem.Next[static_cast<int>(k)] = upper;
        problem.Next[static_cast<int>(k) + kNextPairs] = lower;
    }
    problem.Best = static_cast<std::int16_t>(pairs.size());
    problem.Limit = static_cast<std::int16_t>(pairs.size());
    return problem;
}

// The keys that put each pair where the construction took it from, found by the pair
// explorer on a TestRun that plays them; nothing when a place cannot be reached or the run
// does not go as planned.
std::optional<std::string> KeysFor(const Problem& problem, const RuleSet& rules, const Board& start,
                                   const std::vector<Piece>& pairs) {
    Player player(problem, rules);
    solver::PairExplorer explorer(problem, rules);
    solver::EngineResolver placer(problem, rules);
    std::vector<solver::PairRoute> routes;
    Board field = start;
    std::string script;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        TestRun& run = player.Run();
        if (run.State() == RunState::Closed)
            return std::nullopt;
        const Piece& piece = pairs[k];
        if (piece.Upright) {
            field.Cells[piece.Column][field.Heights[piece.Column]++] = piece.First;
            field.Cells[piece.Column][field.Heights[piece.Column]++] = piece.Second;
        } else {
            field.Cells[piece.Column][field.Heights[piece.Column]++] = piece.First;
            field.Cells[piece.Column + 1][field.Heights[piece.Column + 1]++] = piece.Second;
        }
        const PlayGrid target = ToGrid(field);
        explorer.Routes(run.PlayField, run.QuickTurnPending, routes);
        const solver::PairRoute* best = nullptr;
        for (const solver::PairRoute& route : routes) {
            PlayGrid placed = run.PlayField;
            placer.Place(placed, route.Landing, run.Pair.PivotColour, run.Pair.SecondColour);
            if (placed == target && (best == nullptr || route.Keys.size() < best->Keys.size()))
                best = &route;
        }
        if (best == nullptr)
            return std::nullopt;
        player.Play(best->Keys);
        if (player.Landings().size() != k + 1)
            return std::nullopt;
        if (!script.empty())
            script += ' ';
        script += best->Keys;
    }
    return script;
}

// The independent check: the script from a fresh run through PlayScript succeeds at its
// last landing with exactly `links` chains, every landing before it erases nothing and
// goes on.
bool Replays(const Problem& problem, const RuleSet& rules, const std::string& script, int links,
             int pairs) {
    const std::vector<ScriptLanding> landings =
        PlayScript(problem, rules, kDefaultSolveSeed, script);
    if (static_cast<int>(landings.size()) != pairs)
        return false;
    for (std::size_t k = 0; k + 1 < landings.size(); ++k) {
        if (landings[k].Outcome != LandingOutcome::Continue || landings[k].Chain != 0)
            return false;
    }
    return landings.back().Outcome == LandingOutcome::Success && landings.back().Chain == links;
}

// ---- The corpus ----

struct Plan {
    int Links;
    int Pairs;
    int Colours;
    int Rest;  // blobs left over when the chain is through
};

// Chains from 7 to 15, most of them above 9; 6 to 9 pairs; four colours mostly; some
// set-ups with blobs that the chain leaves behind, most of them without.
constexpr Array<Plan, 24> kPlans{{{
    {7, 6, 3, 4},  {8, 7, 4, 6},  {9, 8, 4, 5},  {10, 9, 4, 4}, {11, 6, 4, 3}, {12, 7, 4, 2},
    {13, 8, 4, 2}, {14, 9, 4, 0}, {15, 6, 4, 0}, {10, 7, 4, 6}, {11, 8, 4, 4}, {12, 9, 4, 3},
    {13, 6, 4, 0}, {14, 7, 4, 2}, {15, 8, 4, 1}, {9, 9, 5, 6},  {10, 6, 4, 0}, {11, 7, 4, 0},
    {12, 8, 4, 0}, {13, 9, 4, 3}, {14, 6, 4, 0}, {15, 7, 4, 0}, {8, 9, 4, 8},  {11, 9, 5, 2},
}}};

struct Made {
    Problem Puzzle;
    std::string Script;
    int Links = 0;
    int Pairs = 0;
    int Colours = 0;
    int Rest = 0;
    int Attempt = 0;
};

int ColoursOf(const Board& board) {
    Array<bool, 8> used{};
    for (int x = 0; x < kColumns; ++x) {
        for (int h = 0; h < board.Heights[x]; ++h)
            used[static_cast<std::size_t>(board.Cells[x][h])] = true;
    }
    return static_cast<int>(std::count(used.begin(), used.end(), true));
}

// One problem after the plan, or nothing when no attempt came through.
std::optional<Made> MakeOne(const Plan& plan, std::uint64_t seed, const RuleSet& rules) {
    constexpr int kAttempts = 40;
    constexpr int kPeelTries = 30;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SplitMix64 random(seed * std::uint64_t{1000003} + static_cast<std::uint64_t>(attempt));
        const int beam = 60 + 20 * attempt;
        const std::vector<Node> setups =
            LayChain(plan.Links, plan.Colours, plan.Rest, beam, 30.0, random);
        for (const Node& setup : setups) {
            // The trigger: two tops, at least one of them from the first link's group.
            std::vector<Piece> triggers;
            for (const Piece& piece : PiecesOnTop(setup.Field)) {
                Board rest = setup.Field;
                TakeOff(rest, piece);
                bool breaks = false;
                for (const Spot& spot : setup.Last) {
                    if (spot.Height >= rest.Heights[spot.Column])
                        breaks = true;
                }
                if (breaks && rest.Heights[kSpawnIndex] <= kMaxSpawnHeight)
                    triggers.push_back(piece);
            }
            if (triggers.empty())
                continue;
            const Piece trigger =
                triggers[random.Below(static_cast<std::uint32_t>(triggers.size()))];
            Board before = setup.Field;
            TakeOff(before, trigger);
            if (!OnlyGroupIs(before, nullptr))
                continue;
            // The set-up alone: the trigger as the only pair must make exactly N chains.
            {
                const std::vector<Piece> one{trigger};
                const std::vector<bool> plain{false};
                const Problem alone = MakeProblem(before, one, plain, plan.Links);
                const std::optional<std::string> keys = KeysFor(alone, rules, before, one);
                if (!keys || !Replays(alone, rules, *keys, plan.Links, 1))
                    continue;
            }
            for (int peel = 0; peel < kPeelTries; ++peel) {
                Board start = before;
                std::vector<Piece> dealt{trigger};
                bool stuck = false;
                while (static_cast<int>(dealt.size()) < plan.Pairs) {
                    const std::vector<Piece> pieces = PiecesOnTop(start);
                    if (pieces.empty()) {
                        stuck = true;
                        break;
                    }
                    const Piece piece =
                        pieces[random.Below(static_cast<std::uint32_t>(pieces.size()))];
                    TakeOff(start, piece);
                    dealt.push_back(piece);
                }
                if (stuck)
                    continue;
                std::reverse(dealt.begin(), dealt.end());
                std::vector<bool> swapped;
                for (std::size_t k = 0; k < dealt.size(); ++k)
                    swapped.push_back(random.Below(2) == 1);
                const Problem problem = MakeProblem(start, dealt, swapped, plan.Links);
                const std::optional<std::string> script = KeysFor(problem, rules, start, dealt);
                if (!script || !Replays(problem, rules, *script, plan.Links, plan.Pairs))
                    continue;
                return Made{problem,   *script, plan.Links, plan.Pairs, ColoursOf(setup.Field),
                            plan.Rest, attempt};
            }
        }
    }
    return std::nullopt;
}

std::string Listing(const std::vector<Made>& made) {
    std::string text;
    char line[160];
    text +=
        "# The solver's hard corpus, bench/solver-hard.ZEQ, as make_hard_corpus "
        "(tools/hardcorpus.cpp)\n"
        "# writes it: chain problems (clear condition \"N chains\"), default rules. The pairs are\n"
        "# the problem's Limit, and its Best is the length of the solution listed here, which\n"
        "# is known to work but not proven shortest. The last pair sets off the chain. The\n"
        "# solution is a script for `zeka-cli play` (one group of keys per pair); \"left\" is\n"
        "# the number of blobs the chain leaves on the field.\n"
        "#\n"
        "# problem chains pairs colours left solution\n";
    for (std::size_t i = 0; i < made.size(); ++i) {
        std::snprintf(line, sizeof line, "%7zu %6d %5d %7d %4d ", i + 1, made[i].Links,
                      made[i].Pairs, made[i].Colours, made[i].Rest);
        text += line;
        text += made[i].Script;
        text += '\n';
    }
    return text;
}

// Problem number, chains, pairs and script of every line of a listing.
struct Listed {
    int Number = 0;
    int Links = 0;
    int Pairs = 0;
    std::string Script;
};

std::vector<Listed> ReadListing(const std::string& text) {
    std::vector<Listed> listed;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        Listed entry;
        int colours = 0;
        int rest = 0;
        int consumed = 0;
        if (std::sscanf(line.c_str(), "%d %d %d %d %d %n", &entry.Number, &entry.Links,
                        &entry.Pairs, &colours, &rest, &consumed) == 5) {
            entry.Script = line.substr(static_cast<std::size_t>(consumed));
            listed.push_back(entry);
        }
    }
    return listed;
}

void SolveAll(const ProblemSet& set, int count, const RuleSet& rules, double seconds, int threads) {
    for (int number = 1; number <= count; ++number) {
        const Problem& problem = set[number];
        SolveOptions options;
        options.TimeLimitMs = static_cast<std::int64_t>(seconds * 1000);
        options.Threads = threads;
        const auto started = std::chrono::steady_clock::now();
        const SolveResult result = Solve(problem, rules, options);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf(
            "problem %2d: %2d chains, %d pairs: %s, shortest %d, %llu solutions, %llu "
            "positions, %.2f s\n",
            number, problem.QuestNum, problem.Limit, SolveStatusName(result.Status),
            result.Shortest.value_or(0), static_cast<unsigned long long>(result.Count),
            static_cast<unsigned long long>(result.Searched), elapsed);
        std::fflush(stdout);
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: make_hard_corpus [OUT.ZEQ [OUT.txt]] [--solve SECONDS] [--threads T]\n"
                 "       make_hard_corpus --check IN.ZEQ [--solve SECONDS] [--threads T]\n");
    return 2;
}

std::string TextPathBeside(const std::string& zeq) {
    const std::size_t dot = zeq.rfind('.');
    const std::size_t slash = zeq.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return zeq + ".txt";
    return zeq.substr(0, dot) + ".txt";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    std::string check;
    double solveSeconds = 0;
    int threads = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--solve" && i + 1 < argc) {
            solveSeconds = std::atof(argv[++i]);
        } else if (arg == "--threads" && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
        } else if (arg == "--check" && i + 1 < argc) {
            check = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            paths.push_back(arg);
        }
    }
    RuleSet rules;
    DefaultRules(rules);

    if (!check.empty()) {
        ProblemSet set;
        InitProblemSet(set);
        RuleSet fileRules;
        if (ReadProblemFile(check, fileRules, set).Status != ProblemFileStatus::Loaded) {
            std::fprintf(stderr, "make_hard_corpus: cannot read %s\n", check.c_str());
            return 1;
        }
        std::string text;
        if (ReadFileBytes(TextPathBeside(check), 1 << 20, text)) {
            std::fprintf(stderr, "make_hard_corpus: cannot read the listing beside %s\n",
                         check.c_str());
            return 1;
        }
        const std::vector<Listed> listed = ReadListing(text);
        int failed = 0;
        for (const Listed& entry : listed) {
            const Problem& problem = set[entry.Number];
            const bool ok = problem.QuestType == QuestKind::Chains &&
                            problem.QuestNum == entry.Links && problem.Limit == entry.Pairs &&
                            Replays(problem, fileRules, entry.Script, entry.Links, entry.Pairs);
            if (!ok) {
                ++failed;
                std::printf("problem %d: the listed solution does not replay\n", entry.Number);
            }
        }
        std::printf("%zu listed solutions replayed, %d failed\n", listed.size(), failed);
        if (solveSeconds > 0)
            SolveAll(set, static_cast<int>(listed.size()), fileRules, solveSeconds, threads);
        return failed == 0 && !listed.empty() ? 0 : 1;
    }

    if (paths.size() > 2)
        return Usage();
    const std::string zeqPath =
        paths.empty() ? std::string(ZEKA_SOURCE_DIR "/bench/solver-hard.ZEQ") : paths[0];
    const std::string textPath = paths.size() > 1 ? paths[1] : TextPathBeside(zeqPath);

    std::vector<Made> made;
    for (std::size_t i = 0; i < kPlans.size(); ++i) {
        const Plan& plan = kPlans[i];
        const auto started = std::chrono::steady_clock::now();
        const std::optional<Made> one = MakeOne(plan, kCorpusSeed + i, rules);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!one) {
            std::fprintf(stderr, "plan %zu (%d chains, %d pairs, %d colours): not made (%.1f s)\n",
                         i + 1, plan.Links, plan.Pairs, plan.Colours, elapsed);
            continue;
        }
        made.push_back(*one);
        std::fprintf(stderr, "problem %zu: %d chains, %d pairs, %d colours, attempt %d (%.1f s)\n",
                     made.size(), one->Links, one->Pairs, one->Colours, one->Attempt, elapsed);
    }

    ProblemSet set;
    InitProblemSet(set);
    for (std::size_t i = 0; i < made.size(); ++i)
        set[static_cast<int>(i) + 1] = made[i].Puzzle;
    if (const std::optional<FileError> error = WriteProblemFile(zeqPath, rules, set)) {
        std::fprintf(stderr, "make_hard_corpus: cannot write %s: %s\n", zeqPath.c_str(),
                     error->Description.c_str());
        return 1;
    }
    if (const std::optional<FileError> error = WriteFileAtomically(textPath, Listing(made))) {
        std::fprintf(stderr, "make_hard_corpus: cannot write %s: %s\n", textPath.c_str(),
                     error->Description.c_str());
        return 1;
    }
    std::printf("%zu problems written to %s\n", made.size(), zeqPath.c_str());
    if (solveSeconds > 0)
        SolveAll(set, static_cast<int>(made.size()), rules, solveSeconds, threads);
    return 0;
}
