/*
 * Turns errors, help, the version and the settings file's reading and writing into message boxes
 * shown through Prompts. ErrorDescription swaps the C library's own text for a Japanese one, taken
 * from kKnownErrors when the number is listed, and ShowErrorBox builds its message on it.
 * ReadStartupSettings and ConfirmQuit read and write the settings file and report any trouble
 * through the same Prompts object.
 */
#include "ui/shell.h"

#include <cerrno>
#include <cstring>

#include "core/settings.h"

namespace zeka {

namespace {

// One entry pairs an errno value with the UTF-8 Japanese text shown in its place.
struct KnownError {
    int Number;
    const char* Description;
};

// Searched from the top and the first matching number wins; a number not listed falls through to
// the generic text naming the number.
constexpr KnownError kKnownErrors[] = {
    {ENOENT, "ファイルまたはフォルダが見つかりません"},
    {EACCES, "アクセスが許可されていません"},
    {EPERM, "この操作は許可されていません"},
    {EISDIR, "フォルダです（ファイルを指定して下さい）"},
    {ENOTDIR, "パスの途中にフォルダでないものがあります"},
    {ENOSPC, "ディスクに空きがありません"},
    {EDQUOT, "ディスクの使用量の上限をこえました"},
    {EROFS, "読み取り専用のファイルシステムです"},
    {EFBIG, "ファイルが大きすぎます"},
    {EIO, "入出力エラーが起きました"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {EMLINK, "リンクが多すぎます"},
    {ELOOP, "シンボリックリンクが多すぎます（循環しているかもしれません）"},
    {ENXIO, "名前付きパイプを読むプログラムがないか、デバイスがありません"},
    {EPIPE, "名前付きパイプを読むプログラムが途中で終わりました"},
};

}  // namespace

QString ErrorDescription(int number, const QString& description) {
    // Only text equal to strerror(number), read in the local 8-bit encoding, is replaced. Any
    // other description, such as one of the program's own, comes back unchanged.
    if (description != QString::fromLocal8Bit(std::strerror(number)))
        return description;
    for (const KnownError& known : kKnownErrors) {
        if (known.Number == number)
            return QString::fromUtf8(known.Description);
    }
    // The C library's text is English; the number lets the user look it up.
    return QStringLiteral("システムのエラーです（エラー番号 %1）").arg(number);
}

void ShowErrorBox(Prompts& prompts, int number, const QString& description) {
    // The '\r' separates the number from the description; QtPrompts::Message turns it into a line
    // break.
    prompts.Message(QStringLiteral("エラーコード ") + QString::number(number) + QLatin1Char('\r') +
                        ErrorDescription(number, description),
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
    // Any other status shows no message.
    if (status == SettingsReadStatus::WrongMagic || status == SettingsReadStatus::Truncated) {
        prompts.Message(QString::fromUtf8(kSettingsWrongFormatMessage), QString(),
                        MessageButtons::Ok);
    }
}

bool ConfirmQuit(Prompts& prompts, const AppState& state) {
    if (prompts.Message(QStringLiteral("ZEKAを終わるよ？"), QStringLiteral("ZEKAの終了"),
                        MessageButtons::OkCancel) != MessageAnswer::Ok) {
        // Cancel writes nothing, so the settings stay as they were on disk.
        return false;
    }
    // An error result carries Number and Description. Quitting goes on after the box either way.
    if (auto error = WriteSettings(kSettingsFileName, state.Rules, state.Settings)) {
        ShowErrorBox(prompts, error->Number, QString::fromStdString(error->Description));
    }
    return true;
}

}  // namespace zeka
