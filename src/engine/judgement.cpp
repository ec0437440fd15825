#include "engine/judgement.h"

namespace zeka::rules {

JudgeRules MakeJudgeRules(const Problem& problem, const RuleSet& rules) {
    JudgeRules judge;
    judge.Kind = problem.QuestType;
    judge.QuestCol = problem.QuestCol;
    judge.QuestNum = problem.QuestNum;
    judge.Limit = problem.Limit;
    judge.Over = rules.Over;
    judge.InvErase = rules.InvErase;
    judge.Float = rules.Float;
    judge.BatanQ = rules.BatanQ;
    judge.NextLimit = rules.NextLimit;
    judge.InvCount = rules.InvCount;
    return judge;
}

Judgement JudgeStep(Judgement verdict, const JudgeRules& rules, const StepCounts& step) {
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

Judgement JudgeLanding(Judgement verdict, const JudgeRules& rules, const LandingCounts& landing) {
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

LandingOutcome Decide(Judgement verdict, const JudgeRules& rules, int moveCount,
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
