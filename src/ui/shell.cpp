#include "ui/shell.h"

#include "core/extraoptions.h"
#include "core/settings.h"

namespace zeka {

void ShowErrorBox(Prompts& prompts, int number, const QString& description) {
    prompts.Message(
        QStringLiteral("エラーコード ") + QString::number(number) + QLatin1Char('\r') + description,
        QStringLiteral("エラー"), MessageButtons::Ok);
}

void ShowHelp(Prompts& prompts) {
    prompts.Message(
        QStringLiteral(
            "ヘルプを見るには、エクスプローラなどで ZEKA.HTM をダブルクリックして下さい。"),
        QStringLiteral("お手数ですが．．．_o_"), MessageButtons::Ok, true);
}

void ShowVersion(Prompts& prompts) {
    prompts.Message(QStringLiteral("Windows95版ぬぺりあシミュレータ\rＺＥＫＡ  version 1.00"),
                    QStringLiteral("ZEKAのバージョン情報"), MessageButtons::Ok);
}

void ReadStartupSettings(Prompts& prompts, AppState& state) {
    const SettingsReadStatus status = ReadSettings(kSettingsFileName, state.Rules, state.Settings);
    ReadExtraOptions(kExtraOptionsFileName, state.Settings);
    if (status == SettingsReadStatus::WrongMagic || status == SettingsReadStatus::Truncated) {
        prompts.Message(QString::fromUtf8(kSettingsWrongFormatMessage), QString(),
                        MessageButtons::Ok);
    }
}

bool ConfirmQuit(Prompts& prompts, const AppState& state) {
    if (prompts.Message(QStringLiteral("ZEKAを終わるよ？"), QStringLiteral("ZEKAの終了"),
                        MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return false;
    }
    if (auto error = WriteSettings(kSettingsFileName, state.Rules, state.Settings)) {
        ShowErrorBox(prompts, error->Number, QString::fromStdString(error->Description));
    } else if (auto extraError = WriteExtraOptions(kExtraOptionsFileName, state.Settings)) {
        ShowErrorBox(prompts, extraError->Number, QString::fromStdString(extraError->Description));
    }
    return true;
}

}  // namespace zeka
