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

// Whether a judgement clears the problem.
inline bool Cleared(Judgement verdict, const JudgeRules& rules) {
    return verdict == Judgement::Met || (verdict == Judgement::Exceeded && rules.Over);
}

// How a landing ends, from its judgement, the move count and whether a blob stands where
// the next pair enters.
LandingOutcome Decide(Judgement verdict, const JudgeRules& rules, int moveCount, bool spawnBlocked);

// The judgement after an erase step, from `verdict`, the judgement so far.
inline Judgement JudgeStep(Judgement verdict, const JudgeRules& rules, const StepCounts& step) {
    if (!MayReplace(verdict, rules))
        return verdict;
    switch (rules.Kind) {
        case QuestKind::EraseAtOnce:
            return Compare(step.Erased, rules.QuestNum);
        case QuestKind::ColoursAtOnce:
            return Compare(step.ColoursAtOnce, rules.QuestNum);
        case QuestKind::PlacesAtOnce:
            return Compare(step.PlacesAtOnce, rules.QuestNum);
        case QuestKind::Connect:
            return MetWhen(step.ConnectHit);
        default:
            return Judgement::Undecided;
    }
}

// The judgement after a landing, from `verdict`, the judgement so far.
inline Judgement JudgeLanding(Judgement verdict, const JudgeRules& rules,
                              const LandingCounts& landing) {
    if (!MayReplace(verdict, rules))
        return verdict;
    const int number = rules.QuestNum;
    const int colour = rules.QuestCol;
    const CountRow& remaining = landing.Remaining;
    switch (rules.Kind) {
        case QuestKind::DropCount:
            return MetWhen(landing.MoveCount * 2 == number);
        case QuestKind::EraseColours: {
            bool allGone = true;
            for (int bit = 0; bit < kGarbageSlot; ++bit) {
                if ((colour & (1 << bit)) != 0 && remaining[bit + 1] != 0)
                    allGone = false;
            }
            return MetWhen(allGone);
        }
        case QuestKind::Chains:
            return Compare(landing.Chain, number);
        case QuestKind::EraseCount:
            return Compare(landing.Erased[kTotalSlot], number);
        case QuestKind::EraseAll:
            return MetWhen(remaining[kTotalSlot] == 0);
        case QuestKind::EraseColourCount:
            return IsColourNumber(colour) ? Compare(landing.Erased[colour], number)
                                          : Judgement::Undecided;
        case QuestKind::LeaveCount:
            return MetWhen(remaining[kTotalSlot] == number);
        case QuestKind::LeaveColourCount:
            return MetWhen(IsColourNumber(colour) && remaining[colour] == number);
        default:
            return Judgement::Undecided;
    }
}

// How a landing ends, from its judgement, the move count and whether a blob stands where
// the next pair enters.
inline LandingOutcome Decide(Judgement verdict, const JudgeRules& rules, int moveCount,
                             bool spawnBlocked) {
    if (Cleared(verdict, rules) && !(spawnBlocked && rules.BatanQ))
        return LandingOutcome::Success;
    const bool totalExceeded =
        verdict == Judgement::Exceeded &&
        (rules.Kind == QuestKind::EraseCount || rules.Kind == QuestKind::EraseColourCount);
    // ">=" only matters for a limit below 1 (from a file): such a run ends at its first landing.
    const bool limitReached = rules.NextLimit && moveCount >= rules.Limit;
    if (totalExceeded || limitReached || spawnBlocked)
        return LandingOutcome::Failure;
    return LandingOutcome::Continue;
}

}  // namespace zeka::rules
