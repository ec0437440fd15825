// The clear condition's judgement: after every erase step, after every landing, and the
// decision that ends a landing. Plain functions over the counters they read, so that the
// test run and every fast path of the solver judge with the same code.
#pragma once

#include <cstdint>

#include "core/model.h"
#include "engine/playtypes.h"

namespace zeka::rules {

// The problem and rules as the judgement reads them.
struct JudgeRules {
    QuestKind Kind = QuestKind::DropCount;
    int QuestCol = 0;
    int QuestNum = 0;
    int Limit = 0;
    bool Over = false;
    bool InvErase = false;
    bool Float = false;
    bool BatanQ = false;
    bool NextLimit = false;
    bool InvCount = false;
    // A fast path works out Remaining and MaxGroup only as far as the judgement of the
    // problem's kind needs them, unless this is set.
    bool FullCounters = false;
};
JudgeRules MakeJudgeRules(const Problem& problem, const RuleSet& rules);

// What the judgement of one erase step reads.
struct StepCounts {
    int Erased = 0;  // colour blobs erased in the step (garbage left out)
    int ColoursAtOnce = 0;
    int PlacesAtOnce = 0;
    bool ConnectHit = false;
};

// What the judgement of a landing reads.
struct LandingCounts {
    int MoveCount = 0;
    int Chain = 0;
    CountRow Erased{};     // since the run started
    CountRow Remaining{};  // blobs in the counted rows
};

// Kinds 7 and 9 name a colour number 1..6; anything else (only from a file) is never met.
inline bool IsColourNumber(int number) {
    return number >= 1 && number <= kGarbageSlot;
}

inline Judgement Compare(int value, int number) {
    if (value == number)
        return Judgement::Met;
    return value > number ? Judgement::Exceeded : Judgement::Undecided;
}

inline Judgement MetWhen(bool condition) {
    return condition ? Judgement::Met : Judgement::Undecided;
}

// A judgement already met stays; one exceeded is judged again only without Over.
inline bool MayReplace(Judgement verdict, const JudgeRules& rules) {
    return verdict == Judgement::Undecided || (verdict == Judgement::Exceeded && !rules.Over);
}

// Whether the landing judgement of `kind` reads Remaining.
inline bool ReadsRemaining(QuestKind kind) {
    return kind == QuestKind::EraseColours || kind == QuestKind::EraseAll ||
           kind == QuestKind::LeaveCount || kind == QuestKind::LeaveColourCount;
}

// The judgement after an erase step, from `verdict`, the judgement so far.
Judgement JudgeStep(Judgement verdict, const JudgeRules& rules, const StepCounts& step);

// The judgement after a landing, from `verdict`, the judgement so far.
Judgement JudgeLanding(Judgement verdict, const JudgeRules& rules, const LandingCounts& landing);

// Whether a judgement clears the problem.
inline bool Cleared(Judgement verdict, const JudgeRules& rules) {
    return verdict == Judgement::Met || (verdict == Judgement::Exceeded && rules.Over);
}

// How a landing ends, from its judgement, the move count and whether a blob stands where
// the next pair enters.
LandingOutcome Decide(Judgement verdict, const JudgeRules& rules, int moveCount, bool spawnBlocked);

}  // namespace zeka::rules
