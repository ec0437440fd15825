// Menus, shortcuts, the toolbar, read-only enabling and quitting of Form1.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include "editor/shortcutmenu.h"
#include "ui/clickablelabel.h"
#include "windowtest.h"

using zeka::MessageAnswer;
using zeka::test::Editor;

class CommandMapTest : public QObject {
    Q_OBJECT
  private slots:
    // Several shortcuts appear in one cell separated by "; ", the format
    // QKeySequence::listToString uses; menu titles have none.
    void MenuItemsHaveTheirCaptionsAndShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        const QList<std::array<const char*, 3>> items = {
            {"mnuFileItem", "ファイル(&F)", ""},
            {"mnuNewFile", "全もんだいの初期化(&N)", ""},
            {"mnuLoadFile", "ロード(&O)...", "Shift+F5"},
            {"mnuSaveFile", "上書きセーブ(&S)", "Shift+F4; Ctrl+S"},
            {"mnuRenameSave", "名前をつけてセーブ(&A)...", "Ctrl+Shift+S"},
            {"mnuReadOnly", "リードオンリー(&R)", ""},
            {"mnuTextOut", "テキスト出力(&T)...", ""},
            {"mnuhtmlOut", "html出力(&H)...", ""},
            {"mnuSavePicture", "問題を画像で保存(&I)…", ""},
            {"mnuSelQuest", "もんだい選択(&Q)...", "F2"},
            {"mnuEndItem", "おしまい(&X)", "Ctrl+Q"},
            {"mnuEditItem", "エディット(&E)", ""},
            {"mnuUndo", "元に戻す(&U)", "Ctrl+Z"},
            {"mnuRedo", "やり直し(&Y)", "Ctrl+Shift+Z"},
            {"mnuSetField", "フィールド(&F)", "F3"},
            {"mnuSetNextNupe", "NEXTぬぺ(&N)", "F4"},
            {"mnuSetRandomNupe", "ランダムぬぺ(&R)...", "F5"},
            {"mnuSetQuestType", "クリア条件(&Q)...", "F6"},
            {"mnuSetTe", "手数(&T)...", "F7"},
            {"mnuSetHint", "ヒント(&H)...", "F9"},
            {"mnuRevField", "フィールド反転(&M)", ""},
            {"mnuShiftField", "フィールドシフト(&S)", ""},
            {"mnuUpField", "上(&U)", ""},
            {"mnuDownField", "下(&D)", ""},
            {"mnuLeftField", "左(&L)", ""},
            {"mnuRightField", "右(&R)", ""},
            {"mnuCopyTo", "もんだい転送...", ""},
            {"mnuCopyFrom", "もんだい呼び出し...", ""},
            {"mnuExchange", "もんだい交換...", ""},
            {"mnuInitQ", "このもんだいの初期化(&N)", "Shift+F9"},
            {"mnuCopyCode", "問題コードをコピー(&C)", ""},
            {"mnuPasteCode", "問題コードを貼り付け(&P)", ""},
            {"mnuGoItem", "実行(&G)", ""},
            {"mnuTest", "テスト実行(&G)", "F1"},
            {"mnuTrace", "トレース(&T)", "Shift+F7"},
            {"mnuSolve", "解を探す(&S)…", "Ctrl+F"},
            {"mnuCheckAll", "全問チェック(&K)…", ""},
            {"mnuSetteiItem", "設定(&S)", ""},
            {"mnuSetRule", "ルール(&R)...", "Shift+F8"},
            {"mnuOption", "オプション(&O)...", "Shift+F6"},
            {"mnuHelpItem", "ヘルプ(&H)", ""},
            {"mnuHelp", "ＺＥＫＡヘルプ(&H)", ""},
            {"mnuVersion", "バージョン情報(&A)", ""},
        };
        for (const auto& item : items) {
            // Each row is named after the object name, so a failure points straight at the item.
            QTest::newRow(item[0]) << QString::fromUtf8(item[0]) << QString::fromUtf8(item[1])
                                   << QString::fromUtf8(item[2]);
        }
    }
    void MenuItemsHaveTheirCaptionsAndShortcuts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        Editor editor;
        QAction* action = editor.Window->Action(name);
        // Checked first so that a missing object name fails here instead of dereferencing null
        // below.
        QVERIFY(action != nullptr);
        QCOMPARE(action->text(), caption);
        QCOMPARE(QKeySequence::listToString(action->shortcuts()), shortcut);
    }

    void MenusHoldTheirItemsInOrderWithSeparators() {
        Editor editor;
        auto names = [&](const char* menu) {
            // Separators carry object names as well (mnuSep11 and so on), so they count as items
            // and fix their positions.
            QStringList result;
            for (QAction* a :
                 editor.Window->findChild<QMenu*>(QString::fromUtf8(menu))->actions()) {
                result << a->objectName();
            }
            return result;
        };
        QCOMPARE(
            names("mnuFileItem"),
            QStringList({"mnuNewFile", "mnuLoadFile", "mnuSaveFile", "mnuRenameSave", "mnuReadOnly",
                         "mnuSep11", "mnuTextOut", "mnuhtmlOut", "mnuSavePicture", "mnuSep12",
                         "mnuSelQuest", "mnuSep13", "mnuEndItem"}));
        QCOMPARE(
            names("mnuEditItem"),
            QStringList({"mnuUndo",        "mnuRedo",          "mnuSep20",        "mnuSetField",
                         "mnuSetNextNupe", "mnuSetRandomNupe", "mnuSetQuestType", "mnuSetTe",
                         "mnuSetHint",     "mnuSep21",         "mnuRevField",     "mnuShiftField",
                         "mnuSep22",       "mnuCopyTo",        "mnuCopyFrom",     "mnuExchange",
                         "mnuSep23",       "mnuInitQ",         "mnuSep24",        "mnuCopyCode",
                         "mnuPasteCode"}));
        // mnuShiftField appears both as an item of the Edit menu and as a submenu holding the four
        // directions.
        QCOMPARE(names("mnuShiftField"),
                 QStringList({"mnuUpField", "mnuDownField", "mnuLeftField", "mnuRightField"}));
        QCOMPARE(names("mnuGoItem"),
                 QStringList({"mnuTest", "mnuTrace", "mnuSep31", "mnuSolve", "mnuCheckAll"}));
        QCOMPARE(names("mnuHelpItem"), QStringList({"mnuHelp", "mnuSep51", "mnuVersion"}));
        for (QAction* action : editor.Window->findChildren<QAction*>()) {
            // No action in the window may claim F8.
            QVERIFY2(action->shortcut() != QKeySequence(Qt::Key_F8), "F8 has no command");
        }
    }

    // A letter taken by two items of one menu only moves between them instead of choosing
    // one (Alt+E, R must open the random colours). The two "(&N)" of the Edit menu are the
    // documented captions and stay.
    void AccessKeysChooseOneItemPerMenu() {
        Editor editor;
        // The menu bar is checked as well, so the top-level titles also need distinct access
        // letters.
        QList<QWidget*> menus{editor.Window->menuBar()};
        for (QMenu* menu : editor.Window->menuBar()->findChildren<QMenu*>())
            menus << menu;
        for (QWidget* menu : menus) {
            QMultiMap<QChar, QString> holders;
            for (QAction* action : menu->actions()) {
                // Only the first '&' counts; an ampersand at the very end of a caption has no
                // letter after it and is skipped.
                const qsizetype at = action->text().indexOf(QLatin1Char('&'));
                if (at >= 0 && at + 1 < action->text().size())
                    holders.insert(action->text().at(at + 1).toUpper(), action->objectName());
            }
            for (const QChar letter : holders.uniqueKeys()) {
                const QStringList items = holders.values(letter);
                // In the Edit menu, mnuSetNextNupe and mnuInitQ both use N by design, so that
                // single letter is exempt.
                if (menu->objectName() == QLatin1String("mnuEditItem") && letter == u'N')
                    continue;
                QVERIFY2(items.size() == 1,
                         qPrintable(menu->objectName() + QLatin1Char(' ') + letter +
                                    QLatin1String(": ") + items.join(QLatin1Char(' '))));
            }
        }
    }

    // The seventeen positions of the toolbar, then the buttons of the added commands.
    void ToolbarHasSeventeenPositionsInOrder() {
        Editor editor;
        // One entry per toolbar position, 1-based through ToolbarButton; an empty key marks a
        // separator, at positions 1, 7 and 16.
        const QStringList keys = {"",          "NewFile",    "Load",     "Save",     "TextOut",
                                  "htmlOut",   "",           "RevField", "UpField",  "DownField",
                                  "LeftField", "RightField", "CopyTo",   "CopyFrom", "Exchange",
                                  "",          "Test",       "Solve"};
        const QStringList tips = {"",
                                  "全もんだいの初期化",
                                  "ロード",
                                  "上書きセーブ",
                                  "テキスト出力",
                                  "html出力",
                                  "",
                                  "フィールド反転",
                                  "フィールド上シフト",
                                  "フィールド下シフト",
                                  "フィールド左シフト",
                                  "フィールド右シフト",
                                  "もんだい転送",
                                  "もんだい呼び出し",
                                  "もんだい交換",
                                  "",
                                  "テスト実行",
                                  "解を探す"};
        // Eighteen actions: the seventeen positions plus the Solve button appended after them.
        QCOMPARE(editor.Window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions().size(),
                 18);
        for (int position = 1; position <= 18; ++position) {
            QAction* button = editor.Window->ToolbarButton(position);
            const QString key = keys[position - 1];
            QCOMPARE(button->isSeparator(), key.isEmpty());
            if (key.isEmpty())
                continue;
            QCOMPARE(button->property("Key").toString(), key);
            QCOMPARE(button->toolTip(), tips[position - 1]);
            // Every real button must carry its Key property, its tooltip and an icon.
            QVERIFY(!button->icon().isNull());
        }
    }

    void ToolbarKeysRunTheirMenuCommands() {
        Editor editor;
        QSignalSpy test(editor.Window->Action(QStringLiteral("mnuTest")), &QAction::triggered);
        QSignalSpy mirror(editor.Window->Action(QStringLiteral("mnuRevField")),
                          &QAction::triggered);
        // Position 17 is Test and position 8 is RevField in the key table above; each trigger
        // forwards to its menu action exactly once.
        editor.Window->ToolbarButton(17)->trigger();
        editor.Window->ToolbarButton(8)->trigger();
        QCOMPARE(test.count(), 1);
        QCOMPARE(mirror.count(), 1);
        // A lowercase key matches nothing, so the Test count stays at 1.
        editor.Window->RunToolbarKey(QStringLiteral("test"));  // keys compare case-sensitively
        QCOMPARE(test.count(), 1);
    }

    void MenuShowsBothKeysOfAnItem() {
        Editor editor;
        auto* menu = editor.Window->findChild<zeka::ShortcutMenu*>(QStringLiteral("mnuFileItem"));
        QVERIFY(menu != nullptr);
        // The menu text joins two shortcuts with ", " after a tab, not with the "; " that
        // listToString gives.
        QCOMPARE(menu->ItemText(editor.Window->Action(QStringLiteral("mnuSaveFile"))),
                 QStringLiteral("上書きセーブ(&S)\tShift+F4, Ctrl+S"));
        QCOMPARE(menu->ItemText(editor.Window->Action(QStringLiteral("mnuLoadFile"))),
                 QStringLiteral("ロード(&O)...\tShift+F5"));
        // The keys fit beside the longest caption of the menu, not cut off.
        menu->popup(QPoint(0, 0));
        const QFontMetrics metrics(menu->font());
        int widestCaption = 0;
        for (QAction* item : menu->actions())
            widestCaption = std::max(widestCaption, metrics.horizontalAdvance(item->text()));
        const int keys = metrics.horizontalAdvance(QStringLiteral("Shift+F4, Ctrl+S"));
        // The key column is at least as wide as the longest key text, and the save item is wide
        // enough for the widest caption plus that text.
        QVERIFY(menu->KeyColumnWidth() >= keys);
        QVERIFY(
            menu->actionGeometry(editor.Window->Action(QStringLiteral("mnuSaveFile"))).width() >=
            widestCaption + keys);
        menu->hide();
    }

    // Ctrl+S is taken by the window even while the field has the keyboard, and changes no
    // cell; Ctrl with a letter of the field's table still writes that letter's code.
    void CtrlShortcutsAndCtrlLettersOnTheField() {
        Editor editor;
        const QString path = editor.Path(QStringLiteral("saved.ZEQ"));
        // With a file path already set, Ctrl+S saves straight to that path, so the file appearing
        // proves the shortcut ran.
        editor.State.FilePath = path.toStdString();
        editor.Window->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.Window.get()));
        zeka::PictureSurface* field = editor.Surface(QStringLiteral("PictureField"));
        field->setFocus();
        const zeka::Problem before = editor.State.Current();
        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(path));
        // Comparing the whole problem with the copy taken before shows the key press wrote no
        // cell.
        QVERIFY(editor.State.Current() == before);
        QFile::remove(path);
        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // Ctrl+Shift+S goes to the save-as prompt, which the fake answers with cancel, so exactly
        // one request is recorded and nothing changes.
        QCOMPARE(editor.Prompts.SaveRequests.size(), 1u);  // save as: the fake cancels
        QVERIFY(editor.State.Current() == before);

        QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier);
        // Ctrl+O is not a window shortcut here, so the field takes it as a letter and writes code
        // 8 into column 1, row 2, where the cursor starts.
        QCOMPARE(editor.State.Current().Field[zeka::FieldIndex(2, 1)], zeka::CellCode{8});

        // The queued Cancel answers the quit question, so the window stays open.
        editor.Prompts.MessageAnswers = {MessageAnswer::Cancel};
        QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(editor.Prompts.Messages.back().Text, QStringLiteral("ZEKAを終わるよ？"));
        QVERIFY(editor.Window->isVisible());
    }

    void F1ReachesTheTestCommandFromTheField() {
        Editor editor;
        editor.Window->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.Window.get()));
        editor.Surface(QStringLiteral("PictureField"))->setFocus();
        QSignalSpy test(editor.Window->Action(QStringLiteral("mnuTest")), &QAction::triggered);
        QTest::keyClick(editor.Surface(QStringLiteral("PictureField")), Qt::Key_F1);
        // F1 reaches the Test action even while the field holds the keyboard.
        QCOMPARE(test.count(), 1);
    }

    // Without a window manager nobody hands the keyboard back after a modal dialog; the
    // main window takes it itself, so that the next shortcut still reaches it.
    void MainWindowIsActiveAgainAfterADialog() {
        Editor editor;
        editor.Window->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.Window.get()));
        // The handler rejects the selection dialog that F2 opens, so the call returns.
        zeka::test::WhenModal([](QDialog* dialog) { dialog->reject(); });
        QTest::keyClick(editor.Window.get(), Qt::Key_F2);
        // QTRY waits until the main window has made itself active again after the dialog closed.
        QTRY_COMPARE(QApplication::activeWindow(), editor.Window.get());
        // The spy is created after the first F2, so it counts only the second press.
        QSignalSpy select(editor.Window->Action(QStringLiteral("mnuSelQuest")),
                          &QAction::triggered);
        zeka::test::WhenModal([](QDialog* dialog) { dialog->reject(); });
        // The key goes to whatever widget now has focus, which shows the keyboard really came back
        // to this window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(select.count(), 1);
    }

    void ReadOnlyDisablesEditingSavingAndTheirButtons() {
        Editor editor;
        editor.Window->Action(QStringLiteral("mnuReadOnly"))->trigger();
        QVERIFY(editor.State.ReadOnly);
        auto enabled = [&](const char* name) {
            return editor.Window->Action(QString::fromUtf8(name))->isEnabled();
        };
        QVERIFY(editor.Window->Action(QStringLiteral("mnuReadOnly"))->isChecked());
        for (const char* name : {"mnuEditItem", "mnuSetField", "mnuSetQuestType", "mnuUpField",
                                 "mnuExchange", "mnuInitQ", "mnuSaveFile", "mnuRenameSave"}) {
            QVERIFY2(!enabled(name), name);
        }
        for (const char* name : {"mnuNewFile", "mnuLoadFile", "mnuReadOnly", "mnuTextOut",
                                 "mnuSelQuest", "mnuEndItem", "mnuTest", "mnuSolve", "mnuCheckAll",
                                 "mnuSetRule", "mnuOption", "mnuHelp", "mnuVersion"}) {
            QVERIFY2(enabled(name), name);
        }
        // Buttons 2, 3, 5, 6, 17 and 18 (new, load, the two outputs, test and solve) stay usable;
        // 4 (save) and the field and problem transfers 8 to 15 are disabled.
        for (int position : {2, 3, 5, 6, 17, 18})
            QVERIFY(editor.Window->ToolbarButton(position)->isEnabled());
        for (int position : {4, 8, 9, 10, 11, 12, 13, 14, 15}) {
            QVERIFY(!editor.Window->ToolbarButton(position)->isEnabled());
        }

        // Triggering again clears read-only and enables everything again, checked through the
        // condition item, the Edit menu and button 15.
        editor.Window->Action(QStringLiteral("mnuReadOnly"))->trigger();
        QVERIFY(!editor.State.ReadOnly);
        QVERIFY(enabled("mnuSetQuestType"));
        QVERIFY(enabled("mnuEditItem"));
        QVERIFY(editor.Window->ToolbarButton(15)->isEnabled());
    }

    void ReadOnlyShortcutsDoNothingButLabelClicksWork() {
        Editor editor;
        editor.Window->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.Window.get()));
        editor.Window->Action(QStringLiteral("mnuReadOnly"))->trigger();
        QSignalSpy field(editor.Window->Action(QStringLiteral("mnuSetField")), &QAction::triggered);
        int dialogs = 0;
        // Counts every modal dialog and rejects it, so the key presses below can be checked for
        // opening none.
        zeka::test::WhenModal([&](QDialog* dialog) {
            ++dialogs;
            dialog->reject();
        });
        QTest::keyClick(editor.Window.get(), Qt::Key_F3);
        QTest::keyClick(editor.Window.get(), Qt::Key_F6);
        // F3 and F6 are the field and condition shortcuts; disabled actions do not fire, so no
        // dialog appears.
        QCOMPARE(field.count(), 0);
        QCOMPARE(dialogs, 0);
        // The condition label still opens its dialog, on a click of the left button only.
        QTest::mouseClick(editor.Window->Label(QStringLiteral("LabelQuest")), Qt::RightButton);
        QCOMPARE(dialogs, 0);
        QTest::mouseClick(editor.Window->Label(QStringLiteral("LabelQuest")), Qt::LeftButton);
        QCOMPARE(dialogs, 1);
    }

    void ClosingAsksAndWritesSettingsOnlyOnOk() {
        Editor editor;
        editor.Window->show();
        editor.State.Rules.NextView = 9;
        editor.Prompts.MessageAnswers = {MessageAnswer::Cancel};
        // close returns false when the question is cancelled, and no settings file is written.
        QVERIFY(!editor.Window->close());
        QVERIFY(editor.Window->isVisible());
        QVERIFY(!QFile::exists(QStringLiteral("ZEKA.CFG")));
        QCOMPARE(editor.Prompts.Messages.back().Text, QStringLiteral("ZEKAを終わるよ？"));

        editor.Prompts.MessageAnswers = {MessageAnswer::Ok};
        // With Ok queued, the End item closes the window and writes the settings.
        editor.Window->Action(QStringLiteral("mnuEndItem"))->trigger();
        QVERIFY(!editor.Window->isVisible());
        QFile settings(QStringLiteral("ZEKA.CFG"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        // Byte offset 4 holds NextView, which was set to 9 above.
        QCOMPARE(settings.readAll().mid(4, 1), QByteArray(1, '\x09'));
    }

    void StartupReadsTheSettingsFile() {
        // QTemporaryDir deletes the folder and the settings file when the test ends.
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        QByteArray bytes(656, '\0');
        // Byte 4 is set to 5, the value NextView should take; all other bytes after the header
        // stay zero, so QTurn reads as 0.
        bytes.replace(0, 7, QByteArray("ZEC\x1a\x05\x00\x00", 7));
        QFile file(QStringLiteral("ZEKA.CFG"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        Editor editor(false);
        // The current directory is set again after the Editor is built, so Startup looks for
        // ZEKA.CFG in this folder.
        QDir::setCurrent(folder.path());
        editor.Window->Startup();
        QCOMPARE(editor.State.Rules.NextView, std::int16_t{5});
        QCOMPARE(editor.State.Rules.QTurn, std::int16_t{0});
        // The file is read without showing any message.
        QVERIFY(editor.Prompts.Messages.empty());
    }
};

QTEST_MAIN(CommandMapTest)
#include "commandmap_test.moc"
