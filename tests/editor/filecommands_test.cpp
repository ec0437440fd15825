// Load, save, save under a new name and read-only through answered file dialogs.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest>
#include <cerrno>
#include <csignal>

#include "core/problemfile.h"
#include "windowtest.h"

using zeka::FileDialogOutcome;
using zeka::MessageButtons;
using zeka::test::Editor;

namespace {

// A file that cannot be opened reads as an empty array, so later size or byte checks fail instead
// of crashing.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open records the test failure and returns from this helper only; the file closes when
// `file` goes out of scope, so the bytes are on disk once the call returns.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A problem file whose problem 37 has Best 12 and whose rules show NextView 5.
QByteArray SampleFile() {
    // The encoded set is 12816 bytes: a 16-byte header and 100 records of 128 bytes. Problem n's
    // record starts at 16 + (n - 1) * 128 and its Best byte sits 4 bytes in. For problem 4 that is
    // 16 + 3 * 128 + 4 = 404.
    zeka::ProblemSet set;
    zeka::InitProblemSet(set);
    set[37].Best = 12;
    zeka::RuleSet rules;
    rules.NextView = 5;
    const std::string bytes = zeka::EncodeProblemFile(rules, set);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Drags `urls` onto the window and drops them there, as a file manager would; whether the
// window took the drag when it entered.
bool DragAndDrop(QWidget* window, const QList<QUrl>& urls) {
    // Both events point at this stack object, so it must outlive the two sendEvent calls. The drop
    // is sent even when the enter was refused, which lets the refusal cases check that nothing
    // gets loaded.
    QMimeData data;
    data.setUrls(urls);
    const QPointF centre = window->rect().center();
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return enter.isAccepted();
}

}  // namespace

// Each test builds its own Editor. Its Prompts fake records every dialog request and message box.
// It answers open and save dialogs from the files queued by ChooseFile, and cancels when nothing
// is queued.
class FileCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void LoadReplacesTheSetAndKeepsTheProblemNumber() {
        Editor editor;
        const QString path = editor.Path(QStringLiteral("sample.ZEQ"));
        WriteAll(path, SampleFile());
        // Choosing problem 37 before the load lets the test see that the load keeps the current
        // problem number rather than resetting it.
        editor.Window->findChild<QScrollBar*>(QStringLiteral("HScrollQSel"))->setValue(37);
        // The second argument is the state of the dialog's read-only box; false here, so editing
        // stays open after the load.
        editor.Prompts.ChooseFile(path, false);
        editor.Window->Action(QStringLiteral("mnuLoadFile"))->trigger();

        QCOMPARE(editor.Prompts.OpenRequests.size(), 1u);
        QCOMPARE(editor.Prompts.OpenRequests[0].Title, QStringLiteral("ロードするよ"));
        QCOMPARE(editor.Prompts.OpenRequests[0].Filter,
                 QStringLiteral("ＺＥＫ問題データファイル(*.ZEQ)|*.ZEQ"));
        QVERIFY(editor.Prompts.OpenRequests[0].ReadOnlyBox);
        QCOMPARE(editor.State.CurrentProblem, std::int16_t{37});
        QCOMPARE(editor.Text(QStringLiteral("LabelBest")), QStringLiteral("最短 12手"));
        QCOMPARE(editor.State.Rules.NextView, std::int16_t{5});
        QCOMPARE(editor.Window->windowTitle(), path + QStringLiteral(" - ZEKA"));
        QVERIFY(editor.Window->Action(QStringLiteral("mnuTrace"))->isEnabled());
        QVERIFY(!editor.State.ReadOnly);
        QVERIFY(editor.Prompts.Messages.empty());

        // The first load starts where the dialog likes, the next one in the set's folder.
        QCOMPARE(editor.Prompts.OpenRequests[0].Folder, QString());
        // Nothing is queued for this second call, so the fake cancels it. Its request is still
        // recorded, and that is enough to check the starting folder.
        editor.Window->LoadFileCommand();
        QCOMPARE(editor.Prompts.OpenRequests[1].Folder, editor.Folder.path());
    }

    void LoadWithTheReadOnlyBoxLocksEditing() {
        Editor editor;
        const QString path = editor.Path(QStringLiteral("sample.ZEQ"));
        WriteAll(path, SampleFile());
        editor.Prompts.ChooseFile(path, true);
        editor.Window->LoadFileCommand();
        QVERIFY(editor.State.ReadOnly);
        QVERIFY(editor.Window->Action(QStringLiteral("mnuReadOnly"))->isChecked());
        QVERIFY(!editor.Window->Action(QStringLiteral("mnuEditItem"))->isEnabled());
        QVERIFY(!editor.Window->ToolbarButton(4)->isEnabled());
    }

    void WrongMagicIsRefusedAndRestoresThePath() {
        Editor editor;
        const QString good = editor.Path(QStringLiteral("good.ZEQ"));
        const QString bad = editor.Path(QStringLiteral("bad.ZEQ"));
        QByteArray wrong = SampleFile();
        // Changing the byte at index 3 keeps the size right but breaks the file's magic, so only
        // the format check can refuse it.
        wrong[3] = '\x1b';
        WriteAll(bad, wrong);

        // With no file loaded before.
        editor.Prompts.ChooseFile(bad, true);
        editor.Window->LoadFileCommand();
        QCOMPARE(editor.Prompts.Messages.size(), 1u);
        QCOMPARE(editor.Prompts.Messages[0].Text, QStringLiteral("ファイル形式が違いますぅ；＿；"));
        QCOMPARE(editor.Prompts.Messages[0].Caption, QString());
        QCOMPARE(editor.Window->windowTitle(), QStringLiteral("まっさら - ZEKA"));
        QVERIFY(editor.State.FilePath.empty());
        QVERIFY(!editor.Window->Action(QStringLiteral("mnuTrace"))->isEnabled());
        QCOMPARE(editor.State.Rules, zeka::RuleSet{});
        // A refused format still applies the read-only box. An unreadable file, as in the next
        // test, leaves ReadOnly false even with the box ticked.
        QVERIFY(editor.State.ReadOnly);  // follows the dialog's box

        // After a good load the previous path comes back.
        WriteAll(good, SampleFile());
        editor.Prompts.ChooseFile(good);
        editor.Window->LoadFileCommand();
        const zeka::ProblemSet loaded = editor.State.Problems;
        // The bad file is loaded after a good one, so the test can check that the refusal restores
        // the good path and title and keeps the loaded problems.
        editor.Prompts.ChooseFile(bad);
        editor.Window->LoadFileCommand();
        QCOMPARE(QString::fromStdString(editor.State.FilePath), good);
        QCOMPARE(editor.Window->windowTitle(), good + QStringLiteral(" - ZEKA"));
        QVERIFY(editor.State.Problems == loaded);
    }

    void UnreadableFileShowsTheErrorBoxAndChangesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("too short") << QStringLiteral("short");
        QTest::newRow("named pipe") << QStringLiteral("fifo");
        QTest::newRow("folder") << QStringLiteral("folder");
    }
    void UnreadableFileShowsTheErrorBoxAndChangesNothing() {
        QFETCH(QString, kind);
        Editor editor;
        const QString path = editor.Path(QStringLiteral("broken.ZEQ"));
        // The "missing" kind creates nothing. "short" keeps 5000 of the 12816 bytes, so the read
        // fails part way instead of at open.
        if (kind == QLatin1String("short"))
            WriteAll(path, SampleFile().left(5000));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        // A marker on the current problem; it must still read 3 afterwards, proving that a failed
        // load leaves the set as it was.
        editor.State.Current().Best = 3;
        editor.Prompts.ChooseFile(path, true);
        QElapsedTimer clock;
        clock.start();
        editor.Window->LoadFileCommand();
        QVERIFY(clock.elapsed() < 500);  // a pipe is refused without waiting for a writer
        QCOMPARE(editor.Prompts.Messages.size(), 1u);
        QCOMPARE(editor.Prompts.Messages[0].Caption, QStringLiteral("エラー"));
        QVERIFY(editor.Prompts.Messages[0].Text.startsWith(QStringLiteral("エラーコード ")));
        QVERIFY(editor.State.FilePath.empty());
        QVERIFY(!editor.State.ReadOnly);
        QCOMPARE(editor.State.Current().Best, std::int16_t{3});
        QCOMPARE(editor.Window->windowTitle(), QStringLiteral("まっさら - ZEKA"));
    }

    void CancelledOrFailedDialogsEndTheCommand() {
        Editor editor;
        // With no queued answers both dialogs are cancelled, and a cancel ends the command without
        // any message.
        editor.Window->LoadFileCommand();  // the fake cancels
        editor.Window->RenameSaveCommand();
        QVERIFY(editor.Prompts.Messages.empty());
        zeka::FileDialogResult failed;
        failed.Outcome = FileDialogOutcome::Failed;
        failed.ErrorNumber = 32755;
        failed.ErrorDescription = QStringLiteral("dialog failed");
        editor.Prompts.FileAnswers = {failed};
        editor.Window->LoadFileCommand();
        QCOMPARE(editor.Prompts.Messages.size(), 1u);
        // The error number and the dialog's description are joined by a carriage return, giving a
        // two-line message.
        QCOMPARE(editor.Prompts.Messages[0].Text,
                 QStringLiteral("エラーコード 32755\rdialog failed"));
    }

    void SaveWithoutANameAsksForOneThenOverwrites() {
        Editor editor;
        editor.State.Problems[4].Best = 9;
        const QString path = editor.Path(QStringLiteral("new.ZEQ"));
        editor.Prompts.ChooseFile(path);
        editor.Window->Action(QStringLiteral("mnuSaveFile"))->trigger();
        QCOMPARE(editor.Prompts.SaveRequests.size(), 1u);
        QCOMPARE(editor.Prompts.SaveRequests[0].Title, QStringLiteral("セーブするよ"));
        QCOMPARE(editor.Prompts.SaveRequests[0].ProposedName, QString());
        QVERIFY(!editor.Prompts.SaveRequests[0].ReadOnlyBox);
        // 12816 bytes is the full encoded set (16 + 100 * 128). Saving leaves mnuTrace disabled,
        // whereas a load enables it.
        QCOMPARE(ReadAll(path).size(), 12816);
        QCOMPARE(editor.Window->windowTitle(), path + QStringLiteral(" - ZEKA"));
        QVERIFY(!editor.Window->Action(QStringLiteral("mnuTrace"))->isEnabled());
        QVERIFY(editor.Prompts.Messages.empty());

        // The menu item overwrites silently, the toolbar button says so.
        editor.State.Problems[4].Best = 8;
        editor.Window->Action(QStringLiteral("mnuSaveFile"))->trigger();
        // Byte 404 is problem 4's Best (16 + 3 * 128 + 4). The menu save writes it without any
        // message.
        QCOMPARE(static_cast<unsigned char>(ReadAll(path)[16 + 3 * 128 + 4]), 8u);
        QVERIFY(editor.Prompts.Messages.empty());
        editor.State.Problems[4].Best = 7;
        // Toolbar button 4 performs the same overwrite, but confirms it with a single Ok box.
        editor.Window->ToolbarButton(4)->trigger();
        QCOMPARE(static_cast<unsigned char>(ReadAll(path)[16 + 3 * 128 + 4]), 7u);
        QCOMPARE(editor.Prompts.Messages.size(), 1u);
        QCOMPARE(editor.Prompts.Messages[0].Text, QStringLiteral("上書きセーブしました"));
        QCOMPARE(editor.Prompts.Messages[0].Buttons, MessageButtons::Ok);

        // Save under a new name proposes the current one.
        const QString other = editor.Path(QStringLiteral("other.ZEQ"));
        editor.Prompts.ChooseFile(other);
        editor.Window->Action(QStringLiteral("mnuRenameSave"))->trigger();
        // Save under a new name offers the current path as the proposed name. After the save,
        // FilePath takes the newly chosen name.
        QCOMPARE(editor.Prompts.SaveRequests.back().ProposedName, path);
        QCOMPARE(QString::fromStdString(editor.State.FilePath), other);
    }

    // A problem file reached through a link in another folder: save and save under a new
    // name write the file the link points to, and the link stays.
    void SavesWriteThroughALink() {
        Editor editor;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("set.ZEQ"));
        WriteAll(target, SampleFile());
        const QString link = editor.Path(QStringLiteral("link.ZEQ"));
        QVERIFY(QFile::link(target, link));
        const auto bestOf37 = [&] {
            // Problem 37's Best byte sits at 16 + 36 * 128 + 4 = 4628 in the target file, read
            // through the target rather than the link.
            return static_cast<unsigned char>(ReadAll(target)[16 + 36 * 128 + 4]);
        };

        editor.Prompts.ChooseFile(link);
        editor.Window->RenameSaveCommand();
        // 255 is what the Best byte holds for the blank set the editor starts with, so this shows
        // the save replaced the sample.
        QCOMPARE(bestOf37(), 255u);  // the blank set replaced the sample
        editor.State.Problems[37].Best = 21;
        editor.Window->Action(QStringLiteral("mnuSaveFile"))->trigger();
        QCOMPARE(bestOf37(), 21u);
        QVERIFY(editor.Prompts.Messages.empty());
        QVERIFY(QFileInfo(link).isSymLink());
        // Only set.ZEQ remains in the target's folder, so the write through the link leaves no
        // temporary file beside it.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("set.ZEQ")});
        // FilePath keeps the link's name, not the resolved target.
        QCOMPARE(QString::fromStdString(editor.State.FilePath), link);
    }

    // Under a file-size limit (`ulimit -f 8`) the save fails like any other: the error
    // box, the previous file as it was and no temporary file left. The editor ignores
    // SIGXFSZ at start-up, as done here.
    void SaveUnderAFileSizeLimitShowsTheErrorBox() {
        Editor editor;
        const QString path = editor.Path(QStringLiteral("set.ZEQ"));
        WriteAll(path, "previous");
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit limited = saved;
        // An 8 KiB limit is below the 12816 bytes a save writes, so the write fails with EFBIG
        // part way through.
        limited.rlim_cur = 8 * 1024;
        // SIGXFSZ is ignored so that exceeding the limit returns an error instead of killing the
        // test process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        editor.Prompts.ChooseFile(path);
        // The limit and handler are restored straight after the command, before any check. A
        // failing QCOMPARE returns from the test and would otherwise leave the limit in place.
        editor.Window->RenameSaveCommand();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QCOMPARE(editor.Prompts.Messages.size(), 1u);
        QVERIFY(editor.Prompts.Messages[0].Text.startsWith(
            QStringLiteral("エラーコード %1\r").arg(EFBIG)));
        // The 8-byte previous content surviving shows the failed save did not touch the existing
        // file.
        QCOMPARE(ReadAll(path), QByteArray("previous"));
        QCOMPARE(QDir(editor.Folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("set.ZEQ")});
    }

    // What `zeka FILE` does at start-up: the load command's steps without its dialog, a
    // relative name made absolute, editing left open.
    void LoadFileTakesARelativeNameAsTheLoadCommandWould() {
        Editor editor;
        WriteAll(editor.Path(QStringLiteral("sample.ZEQ")), SampleFile());
        // ReadOnly is set first, so the false second argument can be seen to clear it.
        editor.State.ReadOnly = true;
        editor.Window->LoadFile(QStringLiteral("sample.ZEQ"), false);
        const QString absolute = editor.Path(QStringLiteral("sample.ZEQ"));
        // The relative name comes back as the absolute name editor.Path builds, and no open dialog
        // was requested.
        QCOMPARE(QString::fromStdString(editor.State.FilePath), absolute);
        QCOMPARE(editor.Window->windowTitle(), absolute + QStringLiteral(" - ZEKA"));
        QCOMPARE(editor.State.Rules.NextView, std::int16_t{5});
        QVERIFY(!editor.State.ReadOnly);
        QVERIFY(editor.Prompts.OpenRequests.empty());
        QVERIFY(editor.Prompts.Messages.empty());
    }

    void DroppedProblemFileIsLoaded_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("taken");
        // The extension test ignores case: .ZEQ and .zeq are both taken at drag-enter. Another
        // extension, or more than one file, is refused there.
        QTest::newRow("upper-case extension") << QStringList{"set.ZEQ"} << true;
        QTest::newRow("lower-case extension") << QStringList{"set.zeq"} << true;
        QTest::newRow("another extension") << QStringList{"set.txt"} << false;
        QTest::newRow("two files") << QStringList{"set.ZEQ", "more.ZEQ"} << false;
    }
    void DroppedProblemFileIsLoaded() {
        QFETCH(QStringList, names);
        QFETCH(bool, taken);
        Editor editor;
        QList<QUrl> urls;
        for (const QString& name : names) {
            WriteAll(editor.Path(name), SampleFile());
            urls << QUrl::fromLocalFile(editor.Path(name));
        }
        QCOMPARE(DragAndDrop(editor.Window.get(), urls), taken);
        // Lets any events posted by the drop run before the state is checked.
        QCoreApplication::processEvents();
        QCOMPARE(QString::fromStdString(editor.State.FilePath),
                 taken ? editor.Path(names[0]) : QString());
        // 16 is the editor's starting NextView, so an unchanged value shows that nothing was
        // loaded.
        QCOMPARE(editor.State.Rules.NextView, static_cast<std::int16_t>(taken ? 5 : 16));
    }

    void DroppedFileThatIsNoProblemFileShowsTheRefusal() {
        Editor editor;
        const QString path = editor.Path(QStringLiteral("notes.ZEQ"));
        // The right size and extension but not a problem file. The drag is accepted, and the
        // refusal comes only when the content is read.
        WriteAll(path, QByteArray(12816, 'x'));
        QVERIFY(DragAndDrop(editor.Window.get(), {QUrl::fromLocalFile(path)}));
        // QTRY_COMPARE waits in case the message box comes from a step that runs after the drop
        // returns.
        QTRY_COMPARE(editor.Prompts.Messages.size(), 1u);
        QCOMPARE(editor.Prompts.Messages[0].Text, QStringLiteral("ファイル形式が違いますぅ；＿；"));
        QVERIFY(editor.State.FilePath.empty());
        QCOMPARE(editor.Window->windowTitle(), QStringLiteral("まっさら - ZEKA"));
    }

    void FailedWriteKeepsTheFormerName() {
        Editor editor;
        // The parent folders do not exist, so the write fails and FilePath and the title must stay
        // at their blank state.
        editor.Prompts.ChooseFile(editor.Path(QStringLiteral("no/such/folder/x.ZEQ")));
        editor.Window->RenameSaveCommand();
        QCOMPARE(editor.Prompts.Messages.size(), 1u);
        QCOMPARE(editor.Prompts.Messages[0].Caption, QStringLiteral("エラー"));
        QVERIFY(editor.State.FilePath.empty());
        QCOMPARE(editor.Window->windowTitle(), QStringLiteral("まっさら - ZEKA"));
    }
};

QTEST_MAIN(FileCommandsTest)
#include "filecommands_test.moc"
