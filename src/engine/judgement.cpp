/*
 * Copies the clear-condition fields of a problem and the flags of the rule set into the JudgeRules
 * that the judgement functions read. FullCounters keeps its default of false.
 */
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

}  // namespace zeka::rules
