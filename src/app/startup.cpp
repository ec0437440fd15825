#include "app/startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zeka {

StartOptions ParseStartArguments(const std::vector<std::string>& arguments) {
    StartOptions options;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            return {StartAction::Help, {}, {}};
        } else if (argument == "-v" || argument == "--version") {
            options = {StartAction::Version, {}, {}};
        } else if (options.Action == StartAction::Run) {
            options = {StartAction::Error, {}, "知らないオプションです: " + argument};
        }
    }
    if (options.Action != StartAction::Run)
        return options;
    if (files.size() > 1)
        return {StartAction::Error, {}, "ファイルはひとつだけ指定できます"};
    if (!files.empty())
        options.File = files.front();
    return options;
}

std::string StartHelpText() {
    return "使い方: zeka [オプション] [ファイル.ZEQ]\n"
           "\n"
           "落ちものパズルの問題エディタ ZEKA を起動します。\n"
           "ファイルを指定すると、起動してすぐにその問題ファイルをロードします。\n"
           "\n"
           "  -h, --help     この説明を表示して終了します\n"
           "  -v, --version  バージョンを表示して終了します\n"
           "\n"
           "設定はカレントディレクトリの ZEKA.CFG に保存されます。\n"
           "くわしくは ZEKA.HTM と zeka(1) をごらんください。\n";
}

std::string StartVersionText() {
    return std::string("zeka ") + ZEKA_VERSION + "\n";
}

bool InstallJapaneseQtTexts(QCoreApplication& application) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&application);
    // qt_ja names the catalogues of every Qt module installed (qtbase_ja, ...).
    if (!translator->load(japanese, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace zeka
