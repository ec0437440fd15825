// Judgement of the clear condition after every erase step and every landing, and the
// decision that ends a landing.
#include "engine/mechanics_detail.h"
#include "engine/testrun.h"

namespace zeka {

using namespace detail;

namespace {

Judgement Compare(int value, int number) {
    if (value == number)
        return Judgement::Met;
    return value > number ? Judgement::Exceeded : Judgement::Undecided;
}

Judgement MetWhen(bool condition) {
    return condition ? Judgement::Met : Judgement::Undecided;
}

// Kinds 7 and 9 name a colour number 1..6; anything else (only from a file) is never met.
bool IsColourNumber(int number) {
    return number >= 1 && number <= kGarbageSlot;
}

}  // namespace

bool TestRun::MayReplaceJudgement() const {
    return Verdict == Judgement::Undecided || (Verdict == Judgement::Exceeded && !rules_.Over);
}

void TestRun::JudgeStep() {
    if (!MayReplaceJudgement())
        return;
    const int number = problem_.QuestNum;
    switch (problem_.QuestType) {
        case QuestKind::EraseAtOnce:
            Verdict = Compare(Counters.StepErased[kTotalSlot], number);
            break;
        case QuestKind::ColoursAtOnce:
            Verdict = Compare(Counters.ColoursAtOnce, number);
            break;
        case QuestKind::PlacesAtOnce:
            Verdict = Compare(Counters.PlacesAtOnce, number);
            break;
        case QuestKind::Connect:
            Verdict = MetWhen(Counters.ConnectHit);
            break;
        default:
            Verdict = Judgement::Undecided;
            break;
    }
}

void TestRun::JudgeLanding() {
    if (MayReplaceJudgement()) {
        const int number = problem_.QuestNum;
        const int colour = problem_.QuestCol;
        const CountRow& remaining = Counters.Remaining;
        switch (problem_.QuestType) {
            case QuestKind::DropCount:
                Verdict = MetWhen(MoveCount * 2 == number);
                break;
            case QuestKind::EraseColours: {
                bool allGone = true;
                for (int bit = 0; bit < kGarbageSlot; ++bit) {
                    if ((colour & (1 << bit)) != 0 && remaining[bit + 1] != 0)
                        allGone = false;
                }
                Verdict = MetWhen(allGone);
                break;
            }
            case QuestKind::Chains:
                Verdict = Compare(Counters.ChainCount, number);
                break;
            case QuestKind::EraseCount:
                Verdict = Compare(Counters.Erased[kTotalSlot], number);
                break;
            case QuestKind::EraseAll:
                Verdict = MetWhen(remaining[kTotalSlot] == 0);
                break;
            case QuestKind::EraseColourCount:
                Verdict = IsColourNumber(colour) ? Compare(Counters.Erased[colour], number)
                                                 : Judgement::Undecided;
                break;
            case QuestKind::LeaveCount:
                Verdict = MetWhen(remaining[kTotalSlot] == number);
                break;
            case QuestKind::LeaveColourCount:
                Verdict = MetWhen(IsColourNumber(colour) && remaining[colour] == number);
                break;
            default:
                Verdict = Judgement::Undecided;
                break;
        }
    }
    Counters.ChainCount = 0;
}

bool TestRun::SpawnBlocked() const {
    return PlayField[kPairSpawnRow][kPairSpawnColumn] != Cell::Blank ||
           PlayField[kPairSpawnRow - 1][kPairSpawnColumn] != Cell::Blank;
}

LandingOutcome TestRun::Decide() const {
    const bool cleared =
        Verdict == Judgement::Met || (Verdict == Judgement::Exceeded && rules_.Over);
    const bool blocked = SpawnBlocked();
    if (cleared && !(blocked && rules_.BatanQ))
        return LandingOutcome::Success;
    const bool totalExceeded =
        Verdict == Judgement::Exceeded && (problem_.QuestType == QuestKind::EraseCount ||
                                           problem_.QuestType == QuestKind::EraseColourCount);
    // ">=" only matters for a limit below 1 (from a file): such a run ends at its first landing.
    const bool limitReached = rules_.NextLimit && MoveCount >= problem_.Limit;
    if (totalExceeded || limitReached || blocked)
        return LandingOutcome::Failure;
    return LandingOutcome::Continue;
}

}  // namespace zeka
