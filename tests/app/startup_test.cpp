// The editor's command line and Qt's own texts in Japanese.
#include <sys/stat.h>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <csignal>

#include "app/startup.h"
#include "testsupport.h"
#include "ui/qtprompts.h"
#include "ui/shell.h"
#include "windowtest.h"

using zeka::ParseStartArguments;
using zeka::StartAction;

// Lets QTest data columns and QFETCH hold StartAction values.
Q_DECLARE_METATYPE(StartAction)

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void ArgumentsChooseWhatStartUpDoes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartAction>("action");
        QTest::addColumn<QString>("file");
        // The file argument defaults to "", so a row that names no file expects an empty File.
        const auto row = [](const char* name, QStringList arguments, StartAction action,
                            const char* file = "") {
            QTest::newRow(name) << arguments << action << QString::fromUtf8(file);
        };
        row("nothing", {}, StartAction::Run);
        row("a file", {"sets/a.ZEQ"}, StartAction::Run, "sets/a.ZEQ");
        row("help", {"--help"}, StartAction::Help);
        row("short help", {"-h"}, StartAction::Help);
        row("version", {"--version"}, StartAction::Version);
        row("short version", {"-v"}, StartAction::Version);
        // Help is chosen even when a file is also given.
        row("help beside a file", {"a.ZEQ", "--help"}, StartAction::Help);
        row("help wins over version", {"--version", "-h"}, StartAction::Help);
        // Version beats an unknown option, so the error is not reported.
        row("version beside a mistake", {"--bogus", "--version"}, StartAction::Version);
        row("unknown option", {"--bogus"}, StartAction::Error);
        row("two files", {"a.ZEQ", "b.ZEQ"}, StartAction::Error);
        // After "--" every argument is a file name, even one that starts with a dash.
        row("a dash name after --", {"--", "-odd.ZEQ"}, StartAction::Run, "-odd.ZEQ");
        row("help after -- is a file", {"--", "--help"}, StartAction::Run, "--help");
        row("a Japanese name", {"問題集.ZEQ"}, StartAction::Run, "問題集.ZEQ");
        // Qt's own options are passed over with their values, in both spellings.
        row("Qt options", {"-platform", "offscreen", "--style", "fusion", "a.ZEQ"},
            StartAction::Run, "a.ZEQ");
        // An option written with '=' carries its value inside the same argument, so it takes no
        // following argument.
        row("Qt options with =", {"-style=fusion", "-reverse", "-qmljsdebugger=port:1"},
            StartAction::Run);
        row("Qt X11 options", {"-display", ":9", "-geometry", "300x200", "-sync", "a.ZEQ"},
            StartAction::Run, "a.ZEQ");
        // "-platform" takes a.ZEQ as its value, which leaves b.ZEQ as the only file, so there is
        // no two-files error.
        row("a Qt option's value is no file", {"-platform", "a.ZEQ", "b.ZEQ"}, StartAction::Run,
            "b.ZEQ");
        // Skipping Qt's options does not hide a real mistake that stands beside them.
        row("a mistake beside Qt options", {"-platform", "xcb", "--bogus"}, StartAction::Error);
        row("a Qt option after -- is a file", {"--", "-reverse"}, StartAction::Run, "-reverse");
    }
    void ArgumentsChooseWhatStartUpDoes() {
        QFETCH(QStringList, arguments);
        QFETCH(StartAction, action);
        QFETCH(QString, file);
        std::vector<std::string> args;
        for (const QString& argument : arguments)
            args.push_back(argument.toStdString());
        const zeka::StartOptions options = ParseStartArguments(args);
        QCOMPARE(options.Action, action);
        QCOMPARE(QString::fromStdString(options.File), file);
        // An error text is present exactly when the action is Error.
        QCOMPARE(options.Error.empty(), action != StartAction::Error);
    }

    void HelpAndVersionTexts() {
        const std::string help = zeka::StartHelpText();
        QVERIFY(help.rfind("使い方: zeka ", 0) == 0);
        QVERIFY(help.find("--version") != std::string::npos);
        QCOMPARE(help.back(), '\n');
        QCOMPARE(QString::fromStdString(zeka::StartVersionText()),
                 QStringLiteral("zeka ") + QStringLiteral(ZEKA_VERSION) + QLatin1Char('\n'));
    }

    // The real editor without any display: help, version and mistakes on the command line
    // are answered before Qt would give up for want of one.
    void CommandLineIsJudgedWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Compared as a prefix, so only the first lines of help or usage have to match.
        QTest::addColumn<QString>("output");  // the start of standard output or error
        QTest::newRow("two files")
            << QStringList{"a.ZEQ", "b.ZEQ"} << 1
            << QStringLiteral("zeka: ファイルはひとつだけ指定できます\n\n使い方: zeka");
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 1
            << QStringLiteral("zeka: 知らないオプションです: --bogus\n");
        QTest::newRow("beside Qt's options")
            << QStringList{"-platform", "xcb", "-display", ":0", "x.ZEQ", "y.ZEQ"} << 1
            << QStringLiteral("zeka: ファイルはひとつだけ指定できます\n");
        QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("使い方: zeka");
        QTest::newRow("version") << QStringList{"-v"} << 0 << QStringLiteral("zeka ");
    }
    void CommandLineIsJudgedWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        // With every display variable removed, the editor has no display it could open. An answer
        // therefore shows that the arguments were judged before Qt started.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        QProcess editor;
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(ZEKA_EDITOR_PATH), arguments);
        // Gives up after 20 seconds and fails the test rather than hanging.
        QVERIFY(editor.waitForFinished(20000));
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), exitCode);
        const QByteArray printed =
            exitCode == 0 ? editor.readAllStandardOutput() : editor.readAllStandardError();
        // On failure the output that was actually printed appears in the message.
        QVERIFY2(QString::fromUtf8(printed).startsWith(output), printed.constData());
    }

    // A save into a named pipe whose reader goes away halfway fails with EPIPE and shows
    // the error box; the editor goes on with nothing lost, the pipe stays a pipe.
    void SaveIntoAPipeWhoseReaderLeavesShowsTheErrorBox() {
        // With SIGPIPE at its default, a write to a pipe that has lost its reader ends the
        // process. The call below has to prevent that, or the test process itself dies.
        std::signal(SIGPIPE, SIG_DFL);
        zeka::IgnoreSignalsOfFailedWrites();
        zeka::test::Editor editor;
        // A value to check afterwards that the failed save lost nothing.
        editor.State.Problems[5].Best = 7;
        zeka::test::EarlyClosingPipe pipe(editor.Path(QStringLiteral("pipe.ZEQ")).toStdString());
        // The scripted prompts answer the save dialog with the pipe's path.
        editor.Prompts.ChooseFile(QString::fromStdString(pipe.Path()));
        editor.Window->RenameSaveCommand();
        QVERIFY(pipe.Finish() > 0);
        QCOMPARE(editor.Prompts.Messages.size(), 1u);
        // The expected text is built with ErrorDescription itself, so it stays in step with the
        // table of known errors.
        QCOMPARE(editor.Prompts.Messages[0].Text,
                 QStringLiteral("エラーコード %1\r").arg(EPIPE) +
                     zeka::ErrorDescription(EPIPE, QString::fromLocal8Bit(std::strerror(EPIPE))));
        // The failed save does not adopt the pipe as the current file.
        QVERIFY(editor.State.FilePath.empty());
        QCOMPARE(editor.State.Problems[5].Best, std::int16_t{7});
        struct stat info {};
        // The file still exists and is still a FIFO, so the save did not replace it.
        QCOMPARE(::stat(pipe.Path().c_str(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    // Qt's standard buttons and dialogs speak Japanese, whatever LANG says (the test runs
    // under LANG=C).
    void QtStandardTextsAreJapanese() {
        // The texts are installed again here, so this test does not depend on the order the tests
        // run in.
        QVERIFY(zeka::InstallJapaneseQtTexts(*QCoreApplication::instance()));
        // The default locale follows, even under LANG=C.
        QCOMPARE(QLocale().language(), QLocale::Japanese);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ZEKA"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(buttons.button(QDialogButtonBox::No)->text(), QStringLiteral("いいえ(&N)"));
    }

    // What Qt's catalogue lacks comes from the program's own: the type column of the file
    // dialog names a folder in Japanese.
    void FileDialogTypeColumnIsJapanese() {
        QVERIFY(zeka::InstallJapaneseQtTexts(*QCoreApplication::instance()));
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sets")));
        zeka::QtPrompts prompts;
        zeka::FileDialogRequest request;
        request.Folder = folder.path();
        QStringList shown;
        zeka::test::WhenModal([&](QDialog* dialog) {
            auto* model = dialog->findChild<QFileSystemModel*>();
            // Column 2 is the type column of the file list.
            const QModelIndex type = model->index(folder.filePath(QStringLiteral("sets")), 2);
            // The file system model fills in its entries in the background, so this waits until
            // the type text appears.
            QTRY_VERIFY(!type.data().toString().isEmpty());
            // The root folder is expected to show as a drive.
            const QModelIndex root = model->index(QStringLiteral("/"), 2);
            shown << type.data().toString() << root.data().toString();
            // Rejecting the dialog ends the modal loop, so OpenFile returns.
            dialog->reject();
        });
        prompts.OpenFile(request);
        QCOMPARE(shown, QStringList({QStringLiteral("フォルダ"), QStringLiteral("ドライブ")}));
    }
};

// Creates the QApplication the dialog and message box tests need before running the slots.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
