// The problem generator: new problems that the solver proves solvable in exactly M moves,
// with exactly one solution when that is asked for.
//
// A candidate is built from its intended solution: a chain laid backwards (each group put
// in under the blobs that its erasure drops into the next group), the pairs taken off the
// column tops of the finished setup, the intended play replayed through a TestRun. Only a
// candidate that the solver then proves is handed out. Everything is drawn from a seeded
// generator of our own, so a seed gives the same problem on every machine.
//
// Plain C++; Generate may run for a long time and is meant for a worker thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "core/model.h"

namespace zeka {

inline constexpr int kMinGenerateMoves = 1;
inline constexpr int kMaxGenerateMoves = 8;
inline constexpr int kMinGenerateColours = 3;
inline constexpr int kMaxGenerateHeight = 12;  // the visible rows
inline constexpr int kDefaultGenerateHeight = 8;

struct GenerateRequest {
    // The clear condition, as the problem stores it (QuestCol: kind 1 a mask, kinds 7
    // and 9 a colour number 1..6).
    QuestKind Kind = QuestKind::Chains;
    std::int16_t QuestCol = 0;
    std::int16_t QuestNum = 3;
    int Moves = 3;  // M, 1..8
    // The colours the field and the pairs may use: 3 to 5 of red, blue, yellow, green,
    // purple.
    Array<bool, kRandomColours> Colours{true, true, true, true, false};
    bool Garbage = false;                 // garbage blobs may appear in the field
    int Height = kDefaultGenerateHeight;  // no column of the starting field is taller
    bool Unique = true;                   // exactly one solution; false: any number
    std::uint64_t Seed = 1;
};

// Why a request cannot be made.
enum class GenerateRefusal {
    None,
    Moves,            // M outside 1..8
    Colours,          // fewer than 3 or more than 5 colours
    Height,           // outside 1..12
    Kind,             // not a kind 0..11
    DropNeverUnique,  // kind 0: every placement drops two blobs, never one solution
    DropNumber,       // kind 0: the number must be twice M
    Number,           // the number cannot be met by erasing groups of four or more
    ConditionColour,  // the condition names a colour that is not among the colours
    GarbageNeeded,    // the condition names garbage but garbage may not appear
    EmptyMask,        // kind 1 without a colour: met before the first move
    TooLarge,         // the number does not fit the field
};

struct GenerateProgress {
    int Candidates = 0;          // candidates tried so far
    std::uint64_t Searched = 0;  // positions the solver searched so far, all candidates
    std::int64_t ElapsedMs = 0;
};

struct GenerateOptions {
    std::int64_t TimeLimitMs = 0;  // 0: none
    const std::atomic<bool>* Cancel = nullptr;
    std::function<void(const GenerateProgress&)> Progress;  // from the calling thread
    int Threads = 0;                                        // the solver's; 0: every core
    bool LowPriority = false;  // the solver's threads below the caller's (for a window)
};

enum class GenerateStatus {
    Made,        // `Made` is a proven problem
    Refused,     // `Refusal` says why; nothing was tried
    Incomplete,  // the time limit came first
    Cancelled,
};

struct GenerateResult {
    GenerateStatus Status = GenerateStatus::Refused;
    GenerateRefusal Refusal = GenerateRefusal::None;
    Problem Made{};
    int Candidates = 0;
    std::uint64_t Searched = 0;   // positions searched, all candidates together
    std::uint64_t Solutions = 0;  // solutions of the problem made (1 when unique)
    std::string Keys;             // the first solution's script, for `zeka-cli play`
    std::int64_t ElapsedMs = 0;
};

// The refusal for a request, or None when the generator can try it.
GenerateRefusal CheckRequest(const GenerateRequest& request);
// The request's colours counted.
int ColourCount(const GenerateRequest& request);

// Makes one problem. `base` is the problem it replaces: its hint stays unless empty.
GenerateResult Generate(const Problem& base, const RuleSet& rules, const GenerateRequest& request,
                        const GenerateOptions& options = {});

// The seed of problem `index` (0, 1, ...) of a run that starts from `seed`.
std::uint64_t ProblemSeed(std::uint64_t seed, int index);

}  // namespace zeka
