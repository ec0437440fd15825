// The shell's messages, the settings file at start and at quit, and the filter text of
// Qt's file dialogs.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "core/fileio.h"
#include "core/settings.h"
#include "fakeprompts.h"
#include "ui/qtprompts.h"
#include "ui/shell.h"
#include "windowtest.h"

using zeka::MessageAnswer;
using zeka::MessageButtons;
using zeka::test::FakePrompts;

class ShellTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function. A new folder replaces the previous one, which
    // is removed, and it becomes current, so bare names such as ZEKA.CFG land in it.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QDir::setCurrent(folder_->path());
    }

    // The number and the description are joined by a carriage return, not a newline.
    void ErrorBoxShowsNumberThenDescriptionOnTwoLines() {
        FakePrompts prompts;
        zeka::ShowErrorBox(prompts, 53, QStringLiteral("No such file or directory"));
        QCOMPARE(prompts.Messages.size(), 1u);
        QCOMPARE(prompts.Messages[0].Text,
                 QStringLiteral("エラーコード 53\rNo such file or directory"));
        QCOMPARE(prompts.Messages[0].Caption, QStringLiteral("エラー"));
        QCOMPARE(prompts.Messages[0].Buttons, MessageButtons::Ok);
    }

    // Each row pairs an errno value with its expected Japanese text. The last three rows have no
    // text of their own, so they fall to the generic wording that carries the number.
    void CommonSystemErrorsAreDescribedInJapanese_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("no such file")
            << ENOENT << QStringLiteral("ファイルまたはフォルダが見つかりません");
        QTest::newRow("permission") << EACCES << QStringLiteral("アクセスが許可されていません");
        QTest::newRow("a folder") << EISDIR
                                  << QStringLiteral("フォルダです（ファイルを指定して下さい）");
        QTest::newRow("not a folder")
            << ENOTDIR << QStringLiteral("パスの途中にフォルダでないものがあります");
        QTest::newRow("disk full") << ENOSPC << QStringLiteral("ディスクに空きがありません");
        QTest::newRow("read-only") << EROFS << QStringLiteral("読み取り専用のファイルシステムです");
        QTest::newRow("too large") << EFBIG << QStringLiteral("ファイルが大きすぎます");
        QTest::newRow("input/output") << EIO << QStringLiteral("入出力エラーが起きました");
        QTest::newRow("name too long") << ENAMETOOLONG << QStringLiteral("ファイル名が長すぎます");
        QTest::newRow("too many links") << EMLINK << QStringLiteral("リンクが多すぎます");
        QTest::newRow("pipe reader gone")
            << EPIPE << QStringLiteral("名前付きパイプを読むプログラムが途中で終わりました");
        // Any other number is named in a Japanese text, not in the C library's English.
        QTest::newRow("text file busy")
            << ETXTBSY << QStringLiteral("システムのエラーです（エラー番号 %1）").arg(ETXTBSY);
        QTest::newRow("cross-device link")
            << EXDEV << QStringLiteral("システムのエラーです（エラー番号 %1）").arg(EXDEV);
        QTest::newRow("unknown to the C library")
            << 4000 << QStringLiteral("システムのエラーです（エラー番号 4000）");
    }
    void CommonSystemErrorsAreDescribedInJapanese() {
        QFETCH(int, number);
        QFETCH(QString, description);
        FakePrompts prompts;
        // Passing the C library's own text, as the shell does, is what lets the box put the
        // Japanese one in its place.
        zeka::ShowErrorBox(prompts, number, QString::fromLocal8Bit(std::strerror(number)));
        QCOMPARE(prompts.Messages[0].Text,
                 QStringLiteral("エラーコード %1\r").arg(number) + description);
    }

    // A description of the program's own is not the C library's and is shown as it is.
    void OwnDescriptionsAreKept() {
        // Both descriptions come with ENOENT, which has a Japanese text of its own. Getting them
        // back unchanged shows the swap does not go by number alone.
        for (const char* own : {zeka::kEmptyFileNameDescription, "ファイルが短すぎます"}) {
            QCOMPARE(zeka::ErrorDescription(ENOENT, QString::fromUtf8(own)),
                     QString::fromUtf8(own));
        }
    }

    // Each call adds one message in call order. Help is the information kind and the version text
    // is not.
    void HelpAndVersionTexts() {
        FakePrompts prompts;
        zeka::ShowHelp(prompts);
        zeka::ShowVersion(prompts);
        QCOMPARE(prompts.Messages[0].Caption, QStringLiteral("お手数ですが．．．_o_"));
        QVERIFY(prompts.Messages[0].Information);
        QVERIFY(prompts.Messages[0].Text.contains(QStringLiteral("ZEKA.HTM")));
        QCOMPARE(prompts.Messages[1].Text,
                 QStringLiteral("Windows95版ぬぺりあシミュレータ\rＺＥＫＡ  version 1.00"));
        QCOMPARE(prompts.Messages[1].Caption, QStringLiteral("ZEKAのバージョン情報"));
        QVERIFY(!prompts.Messages[1].Information);
    }

    // NextView is set to 3 first, so the comparison with a default RuleSet proves the read resets
    // the rules, even with no file present.
    void MissingSettingsFileGivesDefaultsSilently() {
        FakePrompts prompts;
        zeka::AppState state;
        state.Rules.NextView = 3;
        zeka::ReadStartupSettings(prompts, state);
        QVERIFY(prompts.Messages.empty());
        QCOMPARE(state.Rules, zeka::RuleSet{});
        QCOMPARE(state.Settings.General.HScrollSpeed, std::int16_t{10});
    }

    // The first row has the full 656 bytes (4 + 652) but a wrong fourth byte. The second row has
    // the right magic but only 14 bytes. Both must give the same message.
    void WrongMagicOrShortFileShowsTheMessage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("wrong fourth byte") << QByteArray("ZEC\x1b", 4) + QByteArray(652, '\0');
        QTest::newRow("right magic, too short") << QByteArray("ZEC\x1a", 4) + QByteArray(10, '\0');
    }
    void WrongMagicOrShortFileShowsTheMessage() {
        QFETCH(QByteArray, bytes);
        QFile file(QStringLiteral("ZEKA.CFG"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        FakePrompts prompts;
        zeka::AppState state;
        zeka::ReadStartupSettings(prompts, state);
        QCOMPARE(prompts.Messages.size(), 1u);
        QCOMPARE(prompts.Messages[0].Text, QStringLiteral("cfgファイル形式が違いますぅ；＿；"));
        QCOMPARE(prompts.Messages[0].Caption, QString());
        // A rejected file still leaves the settings filled; OptionPFSave reads 3.
        QCOMPARE(state.Settings.General.OptionPFSave, std::int16_t{3});
    }

    // MessageAnswers queues the fake's answer to the quit question. Cancel must write nothing; Ok
    // must write a 656-byte file.
    void QuitWritesSettingsOnlyOnOk() {
        FakePrompts prompts;
        zeka::AppState state;
        state.Rules.NextView = 7;
        prompts.MessageAnswers = {MessageAnswer::Cancel};
        QVERIFY(!zeka::ConfirmQuit(prompts, state));
        QCOMPARE(prompts.Messages[0].Text, QStringLiteral("ZEKAを終わるよ？"));
        QCOMPARE(prompts.Messages[0].Caption, QStringLiteral("ZEKAの終了"));
        QCOMPARE(prompts.Messages[0].Buttons, MessageButtons::OkCancel);
        QVERIFY(!QFile::exists(QStringLiteral("ZEKA.CFG")));

        prompts.MessageAnswers = {MessageAnswer::Ok};
        QVERIFY(zeka::ConfirmQuit(prompts, state));
        QFile file(QStringLiteral("ZEKA.CFG"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 656);
        // After the magic, the fifth byte is 7, the NextView set above.
        QCOMPARE(bytes.left(5), QByteArray("ZEC\x1a\x07", 5));
    }

    // ZEKA.CFG as a link into another folder: quitting writes the link's target, and the
    // full names come back at the next start unless ZEKA.CFG was replaced meanwhile.
    void QuitAndRestartKeepLinksAndFullNames() {
        // The link's target lives in a second temporary folder, so a write through the link is
        // told apart from a file replacing it.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("real.CFG"));
        QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target, QStringLiteral("ZEKA.CFG")));
        // 11 + 49 + 10 characters make 70, longer than the 40-character name written by another
        // program below.
        const std::string htmlName = "/home/user/" + std::string(49, 'p') + "/page.html";
        const std::string imageName = "floor-image-name.gif";
        QCOMPARE(htmlName.size(), 70u);
        FakePrompts prompts;
        {
            zeka::AppState state;
            zeka::DefaultSettings(state.Rules, state.Settings);
            state.Settings.Html.TextFileName = htmlName;
            state.Settings.Html.TextFC[2] = imageName;
            QVERIFY(zeka::ConfirmQuit(prompts, state));
        }
        // The only message is the question, so writing through the link raised no error.
        QCOMPARE(prompts.Messages.size(), 1u);  // the question only
        // The link itself survives, so the settings went to its target rather than replacing
        // ZEKA.CFG with a plain file.
        QVERIFY(QFileInfo(QStringLiteral("ZEKA.CFG")).isSymLink());
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().size(), 656);

        zeka::AppState restarted;
        zeka::ReadStartupSettings(prompts, restarted);
        QCOMPARE(restarted.Settings.Html.TextFileName, htmlName);
        QCOMPARE(restarted.Settings.Html.TextFC[2], imageName);

        // Another program writes ZEKA.CFG with other names: those win.
        zeka::AppState other;
        zeka::DefaultSettings(other.Rules, other.Settings);
        other.Settings.Html.TextFileName = htmlName.substr(0, 39) + "X";
        // Writes straight to the link's target with the settings encoder, bypassing ConfirmQuit,
        // as another program would.
        QVERIFY(!zeka::WriteFileAtomically(target.toStdString(),
                                           zeka::EncodeSettings(other.Rules, other.Settings)));
        zeka::AppState again;
        zeka::ReadStartupSettings(prompts, again);
        QCOMPARE(again.Settings.Html.TextFileName, other.Settings.Html.TextFileName);
        // The image name that was kept from the last quit is gone, since the file changed
        // meanwhile.
        QCOMPARE(again.Settings.Html.TextFC[2], std::string());
        // Neither restart added a message.
        QCOMPARE(prompts.Messages.size(), 1u);
    }

    // The choice is written at quit into ZEKA.CFG.txt beside the settings file, and it comes back
    // as an optional holding false.
    void DefaultPicturesChoiceIsKeptInTheCompanionFile() {
        FakePrompts prompts;
        {
            zeka::AppState state;
            state.Settings.Html.CheckDefaultImages = false;
            prompts.MessageAnswers = {MessageAnswer::Ok};
            QVERIFY(zeka::ConfirmQuit(prompts, state));
        }
        QVERIFY(QFile::exists(QStringLiteral("ZEKA.CFG.txt")));
        zeka::AppState restarted;
        zeka::ReadStartupSettings(prompts, restarted);
        QCOMPARE(restarted.Settings.Html.CheckDefaultImages, std::optional<bool>(false));
        QCOMPARE(prompts.Messages.size(), 1u);  // only the quit question
    }

    // ConfirmQuit still returns true. The failure adds a second message, an error box after the
    // question.
    void QuitEndsEvenWhenTheSettingsCannotBeWritten() {
        // A folder in the settings file's place makes the rename fail.
        QVERIFY(QDir().mkdir(QStringLiteral("ZEKA.CFG")));
        FakePrompts prompts;
        zeka::AppState state;
        QVERIFY(zeka::ConfirmQuit(prompts, state));
        QCOMPARE(prompts.Messages.size(), 2u);
        QCOMPARE(prompts.Messages[1].Caption, QStringLiteral("エラー"));
        QVERIFY(prompts.Messages[1].Text.startsWith(QStringLiteral("エラーコード ")));
    }

    // QtNameFilters turns "description|pattern" pairs into Qt filters. "Text|*.txt" becomes "Text
    // (*.txt)". A description that already names its pattern in parentheses gets nothing appended.
    // Patterns split by semicolons are joined with spaces.
    void FiltersKeepTheirDescription() {
        QCOMPARE(zeka::QtNameFilters(QStringLiteral("ＺＥＫ問題データファイル(*.ZEQ)|*.ZEQ")),
                 QStringList{QStringLiteral("ＺＥＫ問題データファイル(*.ZEQ)")});
        QCOMPARE(zeka::QtNameFilters(QStringLiteral("Text|*.txt|All|*.*")),
                 (QStringList{QStringLiteral("Text (*.txt)"), QStringLiteral("All (*.*)")}));
        // The description may name the pattern in other case; several patterns are joined.
        QCOMPARE(zeka::QtNameFilters(
                     QStringLiteral("テキストファイル(*.txt)|*.TXT|すべてのファイル|*.*")),
                 (QStringList{QStringLiteral("テキストファイル(*.txt)"),
                              QStringLiteral("すべてのファイル (*.*)")}));
        QCOMPARE(zeka::QtNameFilters(QStringLiteral("htmlファイル|*.HTM;*.HTML")),
                 QStringList{QStringLiteral("htmlファイル (*.HTM *.HTML)")});
    }

    // Both file dialogs are Qt's own, named and filtered by the request, and open on the
    // proposed file; the open dialog's read-only box is reported only when it is accepted.
    void FileDialogsFollowTheRequest() {
        // An empty A.ZEQ must exist for the open dialog's ExistingFile mode to select it.
        QFile file(QStringLiteral("A.ZEQ"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        zeka::QtPrompts prompts;
        zeka::FileDialogRequest request;
        request.Title = QStringLiteral("ロード");
        request.Filter = QStringLiteral("Data|*.ZEQ");
        request.ProposedName = QStringLiteral("A.ZEQ");
        request.ObjectName = QStringLiteral("CommonDialog1");
        request.ReadOnlyBox = true;
        // Runs the checks both dialogs share; only the open dialog adds the catch-all filter.
        auto check = [&](QFileDialog* dialog, QFileDialog::AcceptMode mode) {
            QCOMPARE(dialog->objectName(), request.ObjectName);
            QCOMPARE(dialog->windowTitle(), request.Title);
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            QCOMPARE(dialog->acceptMode(), mode);
            // Opening also offers every file, for a set saved without the extension.
            QStringList filters{QStringLiteral("Data (*.ZEQ)")};
            if (mode == QFileDialog::AcceptOpen)
                filters << QStringLiteral("すべてのファイル (*)");
            QCOMPARE(dialog->nameFilters(), filters);
            QCOMPARE(dialog->selectedFiles(), QStringList{QDir::current().filePath("A.ZEQ")});
        };
        // WhenModal is armed before each blocking dialog call, because its timer fires inside the
        // dialog's own event loop.
        for (bool accept : {false, true}) {
            zeka::test::WhenModal([&](QDialog* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                QVERIFY(files != nullptr);
                check(files, QFileDialog::AcceptOpen);
                QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
                // The box is found by its object name; a missing box would fail here with a null
                // pointer.
                dialog->findChild<QCheckBox*>(QStringLiteral("ReadOnlyBox"))->setChecked(true);
                accept ? dialog->accept() : dialog->reject();
            });
            const zeka::FileDialogResult opened = prompts.OpenFile(request);
            QCOMPARE(opened.Outcome, accept ? zeka::FileDialogOutcome::Accepted
                                            : zeka::FileDialogOutcome::Cancelled);
            // A cancelled dialog gives an empty path.
            QCOMPARE(opened.Path, accept ? QDir::current().filePath("A.ZEQ") : QString());
            QCOMPARE(opened.ReadOnly, accept);
        }

        // The save dialog is asked for without the read-only box.
        request.ReadOnlyBox = false;
        zeka::test::WhenModal([&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files != nullptr);
            check(files, QFileDialog::AcceptSave);
            QCOMPARE(files->fileMode(), QFileDialog::AnyFile);
            // With no overwrite question from Qt, the existing A.ZEQ is accepted at once.
            QVERIFY(files->testOption(QFileDialog::DontConfirmOverwrite));
            dialog->accept();
        });
        const zeka::FileDialogResult saved = prompts.SaveFile(request);
        QCOMPARE(saved.Outcome, zeka::FileDialogOutcome::Accepted);
        QCOMPARE(saved.Path, QDir::current().filePath("A.ZEQ"));
        QVERIFY(!saved.ReadOnly);
    }

    // The date column of the file list does not follow LANG (the test runs under LANG=C).
    void FileListShowsDatesTheJapaneseWay() {
        QFile file(QStringLiteral("A.ZEQ"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QDateTime modified = QFileInfo(file).lastModified();
        zeka::QtPrompts prompts;
        QString shown;
        zeka::test::WhenModal([&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            auto* model = files->findChild<QFileSystemModel*>();
            // Column 3 of QFileSystemModel is the modification date.
            const QModelIndex date =
                model->index(QDir::current().filePath(QStringLiteral("A.ZEQ")), 3);
            // The dialog lists rows through its proxy model, so the source index is mapped to what
            // is shown.
            const QModelIndex listed = files->proxyModel()->mapFromSource(date);
            // The model fills its rows in the background, so the date is waited for.
            QTRY_VERIFY(!listed.data().toString().isEmpty());
            shown = listed.data().toString();
            dialog->reject();
        });
        // A default request is enough, since only the date column is read.
        prompts.OpenFile({});
        QCOMPARE(
            shown,
            QLocale(QLocale::Japanese, QLocale::Japan).toString(modified, QLocale::ShortFormat));
    }

    // The folder holds no files; only the dialog's starting directory is compared.
    void OpenDialogStartsInTheRequestedFolder() {
        QVERIFY(QDir().mkdir(QStringLiteral("sets")));
        zeka::QtPrompts prompts;
        zeka::FileDialogRequest request;
        request.Filter = QStringLiteral("Data|*.ZEQ");
        request.Folder = QDir::current().filePath(QStringLiteral("sets"));
        QString shown;
        zeka::test::WhenModal([&](QDialog* dialog) {
            shown = qobject_cast<QFileDialog*>(dialog)->directory().absolutePath();
            dialog->reject();
        });
        prompts.OpenFile(request);
        QCOMPARE(shown, request.Folder);
    }

  private:
    // Replaced in every init, so each test starts in an empty folder of its own.
    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
