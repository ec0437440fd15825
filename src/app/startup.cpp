/*
 * Reads the editor's command line before Qt starts, passing over the options Qt would take itself,
 * and gives the help and version texts. It also sets SIGPIPE and SIGXFSZ to be ignored and
 * installs Japanese Qt translations. ParseStartArguments sorts each argument through QtOptionKind,
 * which strips one or two leading dashes and matches the three tables. A Qt option that takes a
 * value also swallows the argument after it. InstallJapaneseQtTexts needs a live QCoreApplication,
 * which becomes the parent of the translators it keeps.
 */
#include "app/startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <csignal>
#include <string_view>

namespace zeka {

namespace {

// The options that QCoreApplication, QGuiApplication, QApplication and the X11 platform
// take out of the command line, written as Qt accepts them with one dash or two.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "visual",          "session",
    "style",           "stylesheet"};
// Options that stand alone are matched whole, so no following argument is taken with them.
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "sync",        "nograb",
                                                      "dograb",  "widgetcount", "testability"};
// Forms that carry their value after '=' are matched as prefixes and count as flags, because the
// value sits in the same argument. For example "-style=fusion" misses the exact match for "style"
// and lands here.
constexpr std::array<std::string_view, 3> kQtPrefixes = {"style=", "stylesheet=", "qmljsdebugger="};

// None means not one of Qt's; Flag skips this argument only; WithValue skips it and the one after
// it.
enum class QtOption { None, Flag, WithValue };

// "-display" and "--display" both give WithValue. "-" and "--" strip to an empty name that matches
// no entry, so they come back None and are left to the caller.
QtOption QtOptionKind(std::string_view argument) {
    if (argument.starts_with("--"))
        argument.remove_prefix(2);
    else if (argument.starts_with('-'))
        argument.remove_prefix(1);
    else
        return QtOption::None;
    for (std::string_view name : kQtOptionsWithValue) {
        if (argument == name)
            return QtOption::WithValue;
    }
    for (std::string_view name : kQtFlags) {
        if (argument == name)
            return QtOption::Flag;
    }
    for (std::string_view prefix : kQtPrefixes) {
        if (argument.starts_with(prefix))
            return QtOption::Flag;
    }
    return QtOption::None;
}

}  // namespace

// Walks the arguments once, keeping non-options as file candidates. An unknown option records
// Error but the scan goes on, so a later -h still returns Help and a later -v replaces the Error
// with Version. Only the first unknown option is reported, because that branch runs only while
// Action is still Run.
StartOptions ParseStartArguments(const std::vector<std::string>& arguments) {
    StartOptions options;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--" nothing is taken as Qt's, so "-- -platform" names a file called -platform.
        const QtOption qt = optionsEnded ? QtOption::None : QtOptionKind(argument);
        if (qt != QtOption::None) {
            // When the valued option is the last argument, the extra increment simply ends the
            // loop.
            if (qt == QtOption::WithValue)
                ++i;
        } else if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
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
    // Version and Error are returned before the file count is checked, so "-v a b" prints the
    // version instead of complaining about two files.
    if (options.Action != StartAction::Run)
        return options;
    // Two or more names are refused even when each is valid, e.g. "zeka a.ZEQ b.ZEQ".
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

void IgnoreSignalsOfFailedWrites() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool InstallJapaneseQtTexts(QCoreApplication& application) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // Set before any translator loads, so Qt's locale-dependent formatting follows Japanese
    // whatever the environment names.
    QLocale::setDefault(japanese);
    // Only the catalogue of Qt's base modules (widgets, dialogs, standard buttons): the
    // qt_ja meta-catalogue would also open those of every other Qt module installed
    // (multimedia, ...), which the editor does not use, at every start.
    auto* qtTexts = new QTranslator(&application);
    // Tries file names built from "qtbase", the "_" separator and the locale's UI languages, in
    // Qt's translations directory.
    if (!qtTexts->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Deleted at once on failure instead of staying alive under the application until exit.
        delete qtTexts;
        return false;
    }
    QCoreApplication::installTranslator(qtTexts);
    // The texts that catalogue lacks; installed last, it is asked first.
    auto* supplement = new QTranslator(&application);
    // A missing supplement is not a failure: the result reports only whether qtbase loaded.
    if (supplement->load(QStringLiteral(":/translations/qt_supplement_ja.qm")))
        QCoreApplication::installTranslator(supplement);
    else
        delete supplement;
    return true;
}

}  // namespace zeka
