/*
 * Gives the dialog its Qt-free texts: the message for each refusal of a request, and the header
 * and cell strings of a result row, in the same column order as kGenerateColumns.
 */
#include "generatorwindow/generatetexts.h"

#include <cstdio>

namespace zeka {

std::string RefusalMessage(GenerateRefusal refusal) {
    switch (refusal) {
        case GenerateRefusal::Moves:
            return "手数は1～8を指定します。";
        case GenerateRefusal::Colours:
            return "使う色は3～5色を選びます。";
        case GenerateRefusal::Height:
            return "高さは1～12を指定します。";
        case GenerateRefusal::Kind:
            return "このクリア条件の問題は作れません。";
        case GenerateRefusal::DropNeverUnique:
            return "「？ぬぺ落とすべし」はどこに置いても同じ数だけ落ちるので、解をひとつに"
                   "できません。「解はひとつだけ」を外してください。";
        case GenerateRefusal::DropNumber:
            return "「？ぬぺ落とすべし」の数は手数の2倍にします。";
        case GenerateRefusal::Number:
            return "この数は4つ以上つながったぬぺを消しても達成できません。";
        case GenerateRefusal::ConditionColour:
            return "条件の色が使う色に入っていません。";
        case GenerateRefusal::GarbageNeeded:
            return "条件におじゃまぬぺが入っています。「おじゃまぬぺを使う」にしてください。";
        case GenerateRefusal::EmptyMask:
            return "消す色を1色以上指定します。";
        case GenerateRefusal::TooLarge:
            return "数が大きすぎて、この高さと手数では作れません。";
        case GenerateRefusal::None:
            break;
    }
    // GenerateRefusal::None, and any value not named in the switch, gives an empty message.
    return {};
}

std::vector<std::string> GenerateHeader() {
    return {"番号", "条件", "結果", "候補", "探索局面", "時間"};
}

std::vector<std::string> GenerateFields(const GenerateRow& row) {
    std::string status;
    // A status outside the four named ones leaves the cell empty.
    switch (row.Status) {
        case GenerateStatus::Made:
            status = "作成";
            break;
        case GenerateStatus::Incomplete:
            status = "時間切れ";
            break;
        case GenerateStatus::Cancelled:
            status = "中止";
            break;
        case GenerateStatus::Refused:
            status = "作れない";
            break;
    }
    char seconds[32];
    // Milliseconds become seconds with one decimal, e.g. 1234 gives 1.2; the 32-byte buffer holds
    // any int64 value formatted this way.
    std::snprintf(seconds, sizeof seconds, "%.1f秒", static_cast<double>(row.ElapsedMs) / 1000.0);
    // Same order as GenerateHeader: number, condition, result, candidates, positions searched,
    // time.
    return {std::to_string(row.Number),   row.Condition, status, std::to_string(row.Candidates),
            std::to_string(row.Searched), seconds};
}

}  // namespace zeka
