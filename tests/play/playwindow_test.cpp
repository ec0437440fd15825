// Form10 driven with keys and commands, pauses switched off: loading from the editor,
// the start, scripted plays to success and failure with their questions, giving up, the
// end, held keys across a landing, the pictures of the hidden rows and the move numbers.
#include <QAction>
#include <QPushButton>
#include <QToolBar>

#include "play/playcommands.h"
#include "play/playkeys.h"
#include "playtest.h"
#include "ui/pictures/pictures.h"
#include "ui/qtprompts.h"

using zeka::CellCode;
using zeka::Pictures;
using zeka::PlayKey;
using zeka::RunState;
using zeka::test::kTwoLinkField;
using zeka::test::PlayFixture;
using zeka::test::Shows;

namespace {

// Nothing here can be erased with red-over-blue pairs dropped in column 3.
const zeka::test::Picture kStuckField{
    "YG....",
    "GY....",
};

// The blank text that the next-number labels show once no move numbers are left;
// MoveNumbersRunOutAtTheLimit compares both labels with it.
QString Pad24() {
    return QString(24, QLatin1Char(' '));
}

}  // namespace

// Every slot builds its own PlayFixture, so no run, window or scripted answer carries over between
// slots. Open() is called without a pause scale, so landings are not slowed and each key returns
// only after its landing has been handled.
class PlayWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives a Qt key, whether it carries the keypad modifier, and the PlayKey expected.
    // The keypad sends arrow keys when NumLock is off and digits when it is on, so both forms are
    // listed. Pad 5 without NumLock arrives as Key_Clear and maps to Other, and pad 8 maps to
    // Other as well.
    void KeysMapOntoTheKeyTable_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("expected");
        // The expected PlayKey is stored as an int because the column is declared int, and it is
        // compared as an int in the test.
        auto row = [](const char* name, int key, bool keypad, PlayKey expected) {
            QTest::newRow(name) << key << keypad << static_cast<int>(expected);
        };
        row("left arrow", Qt::Key_Left, false, PlayKey::Left);
        row("pad 4, NumLock off", Qt::Key_Left, true, PlayKey::Left);
        row("pad 4, NumLock on", Qt::Key_4, true, PlayKey::Pad4);
        row("right arrow", Qt::Key_Right, false, PlayKey::Right);
        row("pad 6, NumLock on", Qt::Key_6, true, PlayKey::Pad6);
        row("down arrow", Qt::Key_Down, false, PlayKey::Down);
        row("pad 2, NumLock off", Qt::Key_Down, true, PlayKey::Down);
        row("pad 2, NumLock on", Qt::Key_2, true, PlayKey::Pad2);
        row("pad 5, NumLock on", Qt::Key_5, true, PlayKey::Pad5);
        row("pad 5, NumLock off", Qt::Key_Clear, true, PlayKey::Other);
        row("pad 8, NumLock on", Qt::Key_8, true, PlayKey::Other);
        row("digit 4", Qt::Key_4, false, PlayKey::Other);
        row("up arrow", Qt::Key_Up, false, PlayKey::Up);
        row("return", Qt::Key_Return, false, PlayKey::Enter);
        row("pad enter", Qt::Key_Enter, true, PlayKey::Enter);
        row("x", Qt::Key_X, false, PlayKey::X);
        row("z", Qt::Key_Z, false, PlayKey::Z);
        row("space", Qt::Key_Space, false, PlayKey::Space);
        row("escape", Qt::Key_Escape, false, PlayKey::Escape);
        row("shift", Qt::Key_Shift, false, PlayKey::Other);
        row("a", Qt::Key_A, false, PlayKey::Other);
    }
    void KeysMapOntoTheKeyTable() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, expected);
        const auto modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        QCOMPARE(static_cast<int>(zeka::PlayKeyFromQt(key, modifiers)), expected);
        // The same key with Shift added must map the same way, so a held Shift never changes what
        // a key does.
        QCOMPARE(static_cast<int>(zeka::PlayKeyFromQt(key, modifiers | Qt::ShiftModifier)),
                 expected);
    }

    // The play window copies the editor's current problem. This test checks the labels, the
    // counts, the field and next pictures, and the command states before the start.
    void LoadingCopiesTheEditorAndDrawsTheRun() {
        PlayFixture play(kTwoLinkField, {"RR", "BY"});
        zeka::Problem& problem = play.Ed.State.Current();
        problem.Limit = 5;
        problem.RandomCol = {true, false, true, false, false};
        // Hint is filled with std::copy through begin(), as a fixed buffer, so the text must fit
        // in it.
        const std::string hint = "Reds first";  // the play window starts with an empty hint
        std::copy(hint.begin(), hint.end(), problem.Hint.begin());
        // PutQuest runs again so that the editor's labels show the new limit and hint; the loop at
        // 417 compares the play window's labels with the editor's.
        play.Ed.Window->PutQuest();
        // The editor gets a known geometry so that 416 can check the play window takes exactly the
        // same place.
        play.Ed.Window->setGeometry(40, 50, 900, 700);
        auto& window = play.Open();

        QCOMPARE(window.objectName(), QStringLiteral("Form10"));
        // The title is the editor's heading followed by the suffix for a running test.
        QCOMPARE(window.windowTitle(), QStringLiteral("まっさら - ZEKA（テスト実行中）"));
        QCOMPARE(window.geometry(), play.Ed.Window->geometry());
        for (const char* name :
             {"LabelQNum", "LabelQuest", "LabelHint", "LabelBest", "LabelLimit"}) {
            // Each of these labels must show the same text in both windows.
            QCOMPARE(play.Text(QString::fromLatin1(name)), play.Ed.Text(QString::fromLatin1(name)));
            // Texts from a problem file are never taken for markup.
            for (const QWidget* form : {static_cast<const QWidget*>(&window),
                                        static_cast<const QWidget*>(play.Ed.Window.get())}) {
                QCOMPARE(form->findChild<QLabel*>(QString::fromLatin1(name))->textFormat(),
                         Qt::PlainText);
            }
        }
        QCOMPARE(play.Text("LabelHint"), QStringLiteral("Reds first"));
        QCOMPARE(play.Text("LabelTe"), QStringLiteral("現在  0手"));
        // The next-number labels list move numbers 1 to 16 in two rows of eight. With Limit 5 they
        // still show all sixteen numbers before the start.
        QCOMPARE(play.Text("LabelNext_0"), QStringLiteral(" 1  2  3  4  5  6  7  8"));
        QCOMPARE(play.Text("LabelNext_1"), QStringLiteral(" 9 10 11 12 13 14 15 16"));
        // Remaining: 2 red, 4 blue; the total counts garbage too.
        const QStringList remaining{"2", "4", "0", "0", "0", "0", "6"};
        // Index 14 + i is the remaining count: kTwoLinkField has 2 reds and 4 blues, and index 20
        // is the total of 6. Index i, from 0 to 6, is a second row of counters that starts at 0.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(play.Text(zeka::ControlName("LabelStatus", 14 + i)), remaining[i]);
            QCOMPARE(play.Text(zeka::ControlName("LabelStatus", i)), QStringLiteral("0"));
        }
        QCOMPARE(play.Text("LabelSt_0"), QStringLiteral(" 0 連鎖"));
        QCOMPARE(play.Text("LabelSt_3"), QStringLiteral(" 0 ヶ所同時"));
        QCOMPARE(play.Text("LabelStatusC_2"), QStringLiteral("（おじゃま含む）"));

        // Hidden rows of the playing columns use the hidden-row pictures, the walls beside
        // them and everything below the normal ones.
        QVERIFY(Shows(play.Field(), 0, 0, Pictures::Image1(14)));
        // Cells are 16 pixels wide. Column 7 at row 2 is the right wall beside a hidden row, and
        // it shows the same wall picture as column 0 at row 0.
        QVERIFY(Shows(play.Field(), 16 * 7, 16 * 2, Pictures::Image1(14)));
        for (int row = 0; row < 3; ++row) {
            for (int column = 1; column <= 6; ++column) {
                // Rows 0 to 2 of playing columns 1 to 6 are hidden, and their empty cells use
                // Image1B(0) rather than Image1(0).
                QVERIFY(Shows(play.Field(), 16 * column, 16 * row, Pictures::Image1B(0)));
            }
        }
        // Row 3 is the first normal row, so the empty cell in column 1 uses Image1(0).
        QVERIFY(Shows(play.Field(), 16 * 1, 16 * 3, Pictures::Image1(0)));
        // The field ends at row 14. The R in its bottom row "BR...." is in column 2 and shows
        // Image1(1), the same picture the red pairs use below.
        QVERIFY(Shows(play.Field(), 16 * 2, 16 * 14, Pictures::Image1(1)));
        // Row 15 lies below the field rows, and column 3 there shows Image1(15).
        QVERIFY(Shows(play.Field(), 16 * 3, 16 * 15, Pictures::Image1(15)));

        auto* next = play.Window->findChild<zeka::PictureSurface*>("PictureNext_0");
        // Next positions are 24 pixels apart, with the upper cell at y 0 and the lower cell at y
        // 16. Position 0, "RR", shows Image1(1) twice.
        QVERIFY(Shows(next, 0, 0, Pictures::Image1(1)) && Shows(next, 0, 16, Pictures::Image1(1)));
        // Position 1 holds "BY": the upper B shows Image1(2) and the lower Y shows Image1(3).
        QVERIFY(Shows(next, 24, 0, Pictures::Image1(2)) &&
                Shows(next, 24, 16, Pictures::Image1(3)));
        // Position 5 is move 6 = Limit + 1: shown, blank; position 2 (random) has a colour.
        QVERIFY(Shows(next, 24 * 5, 0, Pictures::Image1(0)));
        // RandomCol marks position 2 as random, so its colour is drawn when the run loads. The
        // test reads it back from the queue instead of expecting a fixed code.
        const CellCode revealed = play.Run().Play().Queue[2].Upper;
        QVERIFY(revealed == 1 || revealed == 3);
        QVERIFY(Shows(next, 48, 0, Pictures::Image1(revealed)));
        // The strip shows Image1(16) under position 0, which is set in RandomCol, and Image1(17)
        // under position 1, which is not.
        auto* strip = play.Window->findChild<zeka::PictureSurface*>("PictureRandom");
        QVERIFY(Shows(strip, 0, 0, Pictures::Image1(16)));
        QVERIFY(Shows(strip, 24, 0, Pictures::Image1(17)));

        // Before the start only starting is possible, so mnuGo is enabled and both retry commands
        // are disabled.
        QVERIFY(play.Action("mnuGo")->isEnabled());
        QVERIFY(!play.Action("mnuRetry")->isEnabled());
        QVERIFY(!play.Action("Toolbar1_Retry")->isEnabled());
        QCOMPARE(play.Action("Toolbar1_GoTest")->toolTip(), QStringLiteral("実行"));
        QCOMPARE(play.Action("Toolbar1_ExitTest")->toolTip(), QStringLiteral("終わり"));
        QCOMPARE(play.Run().State(), RunState::Ready);
    }

    // At the editor's own size the window takes the editor's place and height; it is only
    // as much wider as its count table needs, and shows everything within itself.
    void WindowFitsTheEditorsSize() {
        PlayFixture play(kTwoLinkField, {"RR", "BY"});
        // The editor is shown and exposed first so that its geometry includes a real window, which
        // the play window then takes over.
        play.Ed.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(play.Ed.Window.get()));
        play.Ed.Window->move(40, 50);
        const QRect editor = play.Ed.Window->geometry();
        auto& window = play.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.geometry().topLeft(), editor.topLeft());
        QCOMPARE(window.height(), editor.height());
        // The width may go beyond the editor's only as far as the window's own minimum size hint
        // needs.
        QVERIFY2(window.width() <= std::max(editor.width(), window.minimumSizeHint().width()),
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
        // Every visible child with an object name must lie inside the window's rectangle; unnamed
        // children are skipped.
        for (const auto* control : window.findChildren<QWidget*>()) {
            // Command1 is out of sight on purpose.
            if (!control->isVisible() || control->objectName().isEmpty() ||
                control->objectName() == QStringLiteral("Command1")) {
                continue;
            }
            // The child's rectangle is mapped into window coordinates so that nested controls are
            // compared with the window's rectangle.
            const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
            QVERIFY2(window.rect().contains(place), qPrintable(control->objectName()));
        }
    }

    void PictureTablesAreInvisibleControls() {
        PlayFixture play;
        play.Open();
        // For each code from 0 to count - 1 there must be a hidden label named from the table and
        // the code, and its pixmap must equal the picture function's result.
        auto check = [&](const char* name, int count, const QPixmap& (*picture)(int)) {
            for (int code = 0; code < count; ++code) {
                const auto* image = play.Window->findChild<QLabel*>(zeka::ControlName(name, code));
                QVERIFY2(image != nullptr, name);
                QVERIFY(!image->isVisible());
                QCOMPARE(image->pixmap().toImage(), picture(code).toImage());
            }
        };
        check("Image1", zeka::kImage1Count, &Pictures::Image1);
        check("Image1B", zeka::kImage1BCount, &Pictures::Image1B);
    }

    void EnterOrEscapeStartsOnlyBeforeTheStart_data() {
        QTest::addColumn<int>("startKey");
        QTest::newRow("enter") << static_cast<int>(Qt::Key_Return);
        QTest::newRow("escape") << static_cast<int>(Qt::Key_Escape);
    }
    // Only Enter or Escape starts the run. After the start Enter turns the pair and Escape gives
    // up, as the later tests show.
    void EnterOrEscapeStartsOnlyBeforeTheStart() {
        QFETCH(int, startKey);
        PlayFixture play({}, {"RB"});
        play.Open();
        // Other keys do nothing before the start.
        play.Click(Qt::Key_Down);
        play.Click(Qt::Key_Space);
        QCOMPARE(play.Run().State(), RunState::Ready);

        play.Click(static_cast<Qt::Key>(startKey));
        QCOMPARE(play.Run().State(), RunState::Falling);
        QVERIFY(play.Window->isVisible());
        // The start counts the first pair as move 1, and LabelTe shows it.
        QCOMPARE(play.Run().Play().MoveCount, 1);
        QCOMPARE(play.Text("LabelTe"), QStringLiteral("現在  1手"));
        QVERIFY(!play.Action("mnuGo")->isEnabled());
        QVERIFY(!play.Action("Toolbar1_GoTest")->isEnabled());
        QVERIFY(!play.Window->findChild<QPushButton*>("Command1")->isEnabled());
        QVERIFY(play.Action("mnuRetry")->isEnabled());
        // After the start the field holds the focus, so further keys go straight to the play.
        QCOMPARE(play.Window->focusWidget(), static_cast<QWidget*>(play.Field()));
        // The pair: pivot (lower, blue) in row 3, upper (red) in the hidden row 2.
        QVERIFY(Shows(play.Field(), 48, 48, Pictures::Image1(2)));
        QVERIFY(Shows(play.Field(), 48, 32, Pictures::Image1B(1)));

        // After the start Enter turns the pair clockwise.
        play.Click(Qt::Key_Return);
        // Starting with the upper half above the pivot, a clockwise turn leaves DX 1 and DY 0,
        // which puts the upper half to the right.
        QCOMPARE(play.Run().Play().Pair.DX, 1);
        QCOMPARE(play.Run().Play().Pair.DY, 0);
        QCOMPARE(play.Run().State(), RunState::Falling);
        QVERIFY(play.Ed.Prompts.Messages.empty());
    }

    // The pair "RR" dropped in column 3 completes the two links of kTwoLinkField, which meets the
    // two-chain quest. The editor's scripted prompts answer the question Yes unless answers are
    // queued.
    void ScriptedPlayToSuccessAsksAndYesRestarts() {
        PlayFixture play(kTwoLinkField, {"RR", "BY"});
        zeka::Problem& problem = play.Ed.State.Current();
        problem.QuestType = zeka::QuestKind::Chains;  // two chains
        problem.QuestNum = 2;
        const zeka::ProblemSet before = play.Ed.State.Problems;
        play.Open();
        // mnuGo starts the run as Enter does.
        play.Action("mnuGo")->trigger();
        play.DropPair();

        QCOMPARE(play.Ed.Prompts.Messages.size(), std::size_t{1});
        const auto& question = play.Ed.Prompts.Messages[0];
        QCOMPARE(question.Caption, QStringLiteral("やった！"));
        QCOMPARE(question.Text, QStringLiteral("もう１回やる？"));
        QCOMPARE(question.Buttons, zeka::MessageButtons::YesNo);
        // Yes: the first pair of a new run is falling, the counters are reset.
        QVERIFY(play.Window->isVisible());
        QCOMPARE(play.Run().State(), RunState::Falling);
        QCOMPARE(play.Run().Play().MoveCount, 1);
        QCOMPARE(play.Text("LabelTe"), QStringLiteral("現在  1手"));
        QCOMPARE(play.Text("LabelStatus_6"), QStringLiteral("0"));
        QCOMPARE(play.Text("LabelSt_0"), QStringLiteral(" 0 連鎖"));
        QCOMPARE(play.Text("LabelStatus_20"), QStringLiteral("6"));
        // Column 2, row 11 shows blue again. The chain had moved that blob, so this shows the
        // problem's field was redrawn for the new run.
        QVERIFY(Shows(play.Field(), 16 * 2, 16 * 11, Pictures::Image1(2)));

        // The same play again, answered No: the window hides, the run is over.
        play.Ed.Prompts.MessageAnswers = {zeka::MessageAnswer::No};
        play.DropPair();
        QCOMPARE(play.Ed.Prompts.Messages.size(), std::size_t{2});
        QVERIFY(!play.Window->isVisible());
        QCOMPARE(play.Run().State(), RunState::Closed);
        // Once the run is Closed, keys change nothing; 584 checks that the problems were never
        // modified.
        play.Click(Qt::Key_Left);  // nothing happens any more
        QVERIFY(play.Ed.State.Problems == before);
    }

    // The questions shown as Qt's message boxes take only Yes or No: Escape (the give-up
    // key, easily pressed twice) and the close box leave them open.
    void QuestionsTakeOnlyYesOrNo_data() {
        QTest::addColumn<int>("answerKey");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Y") << int{Qt::Key_Y} << true;
        QTest::newRow("N") << int{Qt::Key_N} << false;
        QTest::newRow("Enter on the focused button") << int{Qt::Key_Return} << true;
    }
    void QuestionsTakeOnlyYesOrNo() {
        QFETCH(int, answerKey);
        QFETCH(bool, yes);
        PlayFixture play(kTwoLinkField, {"RR", "BY"});
        zeka::Problem& problem = play.Ed.State.Current();
        problem.QuestType = zeka::KindFromCode(3);
        problem.QuestNum = 2;
        zeka::QtPrompts prompts;
        // Real Qt message boxes are used here instead of the scripted prompts, parented to the
        // play window that Open returns.
        prompts.SetParent(&play.Open(0.0, &prompts));
        QString title;
        bool openAfterEscapeAndClose = false;
        // WhenModal runs this handler when the question box appears. The handler tries Escape and
        // the close box first, and only then answers.
        zeka::test::WhenModal([&](QDialog* box) {
            title = box->windowTitle();
            zeka::test::TypeKey(box, Qt::Key_Escape);
            zeka::test::RequestClose(box);
            // RequestClose only queues the close, so the short wait lets the event loop deliver it
            // before the box's visibility is read.
            QTest::qWait(20);
            openAfterEscapeAndClose = box->isVisible();
            zeka::test::TypeKey(box, static_cast<Qt::Key>(answerKey));
        });
        play.Click(Qt::Key_Return);
        // DropPair returns only after the question has been answered inside the handler.
        play.DropPair();

        QCOMPARE(title, QStringLiteral("やった！"));
        QVERIFY(openAfterEscapeAndClose);
        QCOMPARE(play.Window->isVisible(), yes);
        QCOMPARE(play.Run().State(), yes ? RunState::Falling : RunState::Closed);
    }

    void ScriptedPlayToFailureCollapsesAndAsks() {
        PlayFixture play(kStuckField, {"RB", "RB"});
        // Limit 2 makes the second landing end in failure, because kStuckField cannot be cleared
        // with these pairs.
        play.Ed.State.Current().Limit = 2;  // with NextLimit on, the second landing fails
        const zeka::ProblemSet before = play.Ed.State.Problems;
        play.Open();
        play.Click(Qt::Key_Return);
        play.DropPair();
        QVERIFY(play.Ed.Prompts.Messages.empty());
        QCOMPARE(play.Run().Play().MoveCount, 2);
        // The second pair goes from column 3 to column 5 before it drops.
        play.Shift(2);
        // Yes restarts after the first failure; No answers the second failure further down.
        play.Ed.Prompts.MessageAnswers = {zeka::MessageAnswer::Yes, zeka::MessageAnswer::No};
        play.DropPair();

        QCOMPARE(play.Ed.Prompts.Messages.size(), std::size_t{1});
        QCOMPARE(play.Ed.Prompts.Messages[0].Caption, QStringLiteral("ばたんきゅ～"));
        QCOMPARE(play.Ed.Prompts.Messages[0].Text, QStringLiteral("もう1回やる？"));
        // Yes: the problem's field again, the first pair falling.
        QCOMPARE(play.Run().Play().MoveCount, 1);
        // After the restart, column 1 of row 14 shows the problem's G again, Image1(4), and column
        // 5 is empty, so the landed pairs are gone.
        QVERIFY(Shows(play.Field(), 16, 16 * 14, Pictures::Image1(4)));
        QVERIFY(Shows(play.Field(), 16 * 5, 16 * 14, Pictures::Image1(0)));

        play.DropPair();
        play.DropPair();
        QCOMPARE(play.Ed.Prompts.Messages.size(), std::size_t{2});
        QVERIFY(!play.Window->isVisible());
        QCOMPARE(play.Run().State(), RunState::Closed);
        QVERIFY(play.Ed.State.Problems == before);
    }

    void GiveUpAsksAndYesRestartsNoCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu") << QStringLiteral("mnuRetry");
        QTest::newRow("toolbar") << QStringLiteral("Toolbar1_Retry");
        QTest::newRow("escape") << QString();
    }
    void GiveUpAsksAndYesRestartsNoCloses() {
        QFETCH(QString, how);
        // An empty `how` means the Escape key; otherwise the named action is triggered. All three
        // ways must behave the same.
        auto giveUp = [&](PlayFixture& play) {
            if (how.isEmpty()) {
                play.Click(Qt::Key_Escape);
            } else {
                play.Action(how)->trigger();
            }
        };
        PlayFixture play(kStuckField, {"RB", "RB", "RB"});
        const zeka::ProblemSet before = play.Ed.State.Problems;
        play.Open();
        play.Click(Qt::Key_Return);
        play.DropPair();
        // One dropped pair brings the move count to 2.
        QCOMPARE(play.Run().Play().MoveCount, 2);

        giveUp(play);
        QCOMPARE(play.Ed.Prompts.Messages.size(), std::size_t{1});
        QCOMPARE(play.Ed.Prompts.Messages[0].Caption, QStringLiteral("ばたんきゅ～"));
        QCOMPARE(play.Ed.Prompts.Messages[0].Text, QStringLiteral("もう1回やる？"));
        QVERIFY(play.Window->isVisible());
        QCOMPARE(play.Run().Play().MoveCount, 1);
        QCOMPARE(play.Run().State(), RunState::Falling);
        // The pair dropped in column 3 is gone after Yes, so the problem's field was restored.
        QVERIFY(Shows(play.Field(), 16 * 3, 16 * 14, Pictures::Image1(0)));

        play.Ed.Prompts.MessageAnswers = {zeka::MessageAnswer::No};
        giveUp(play);
        QVERIFY(!play.Window->isVisible());
        QCOMPARE(play.Run().State(), RunState::Closed);
        QVERIFY(play.Ed.State.Problems == before);
    }

    void EndClosesWithoutAQuestion_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu") << QStringLiteral("mnuEnd");
        QTest::newRow("toolbar") << QStringLiteral("Toolbar1_ExitTest");
        QTest::newRow("close box") << QString();
    }
    // Menu, toolbar and close box all end the run with no question, and Timer1 must stop as well.
    void EndClosesWithoutAQuestion() {
        QFETCH(QString, how);
        PlayFixture play(kStuckField, {"RB"});
        play.Open();
        play.Click(Qt::Key_Return);
        if (how.isEmpty()) {
            play.Window->close();
        } else {
            play.Action(how)->trigger();
        }
        QVERIFY(!play.Window->isVisible());
        QCOMPARE(play.Run().State(), RunState::Closed);
        QVERIFY(play.Ed.Prompts.Messages.empty());
        QVERIFY(!play.Window->findChild<QTimer*>("Timer1")->isActive());
    }

    void HeldDownDoesNotPushTheNextPair() {
        PlayFixture play({}, {"RB", "YG"});
        play.Open();
        // With an empty field the pair falls from row 3 and lands at row 14, so about eleven Downs
        // land it. The loop stops as soon as MoveCount reaches 2, and it is capped at 15 rounds.
        play.Click(Qt::Key_Return);
        // Down held: one press, then repeats with the releases X11 puts between them.
        play.Press(Qt::Key_Down);
        for (int i = 0; i < 15 && play.Run().Play().MoveCount == 1; ++i) {
            play.Release(Qt::Key_Down, true);
            play.Press(Qt::Key_Down, true);
        }
        QCOMPARE(play.Run().Play().MoveCount, 2);
        // Further repeats of the same held key must not move the new pair, which stays at row 3.
        for (int i = 0; i < 3; ++i) {
            play.Release(Qt::Key_Down, true);
            play.Press(Qt::Key_Down, true);
        }
        QCOMPARE(play.Run().Play().Pair.Y, 3);
        // Letting go frees the key: the next press moves the new pair.
        play.Release(Qt::Key_Down);
        play.Click(Qt::Key_Down);
        QCOMPARE(play.Run().Play().Pair.Y, 4);
    }

    void HeldDownWithUnflaggedX11RepeatsDoesNotPushTheNextPair() {
        // Some X servers repeat a held key as a release and a press with the same time
        // that Qt does not flag as auto-repeat.
        PlayFixture play({}, {"RB", "YG"});
        play.Open();
        play.Click(Qt::Key_Return);
        // Each repeat is a release and a press with the same timestamp, 40 ms after the previous
        // pair of events, and none is flagged as a repeat.
        unsigned long time = 1000;
        play.Send(QEvent::KeyPress, Qt::Key_Down, false, time);
        for (int i = 0; i < 15 && play.Run().Play().MoveCount == 1; ++i) {
            time += 40;
            play.Send(QEvent::KeyRelease, Qt::Key_Down, false, time);
            play.Send(QEvent::KeyPress, Qt::Key_Down, false, time);
        }
        QCOMPARE(play.Run().Play().MoveCount, 2);
        for (int i = 0; i < 3; ++i) {
            time += 40;
            play.Send(QEvent::KeyRelease, Qt::Key_Down, false, time);
            play.Send(QEvent::KeyPress, Qt::Key_Down, false, time);
        }
        QCOMPARE(play.Run().Play().Pair.Y, 3);
        // Letting go (a release that no press follows) frees the key.
        play.Send(QEvent::KeyRelease, Qt::Key_Down, false, time + 300);
        QTRY_COMPARE(play.Run().Play().HeldKey, std::int16_t{0});
        play.Send(QEvent::KeyPress, Qt::Key_Down, false, time + 500);
        QCOMPARE(play.Run().Play().Pair.Y, 4);
        // A release followed by another key is handled before that key.
        play.Send(QEvent::KeyRelease, Qt::Key_Down, false, time + 600);
        play.Send(QEvent::KeyPress, Qt::Key_Left, false, time + 600);
        play.Send(QEvent::KeyRelease, Qt::Key_Left, false, time + 700);
        QCOMPARE(play.Run().Play().Pair.X, 2);
        QTRY_COMPARE(play.Run().Play().HeldKey, std::int16_t{0});
    }

    void NumericPadMovesAndTurns() {
        PlayFixture play({}, {"RB"});
        play.Open();
        play.Click(Qt::Key_Return);
        // Pad 4 with NumLock on moves the pair from column 3 to column 2.
        play.Click(Qt::Key_4, Qt::KeypadModifier);
        QCOMPARE(play.Run().Play().Pair.X, 2);
        // The keypad right arrow (NumLock off) and pad 6 each move the pair one column right, from
        // 2 to 4.
        play.Click(Qt::Key_Right, Qt::KeypadModifier);
        play.Click(Qt::Key_6, Qt::KeypadModifier);
        QCOMPARE(play.Run().Play().Pair.X, 4);
        play.Click(Qt::Key_2, Qt::KeypadModifier);
        QCOMPARE(play.Run().Play().Pair.Y, 4);
        // Pad 5 turns the pair clockwise, to DX 1. Z then turns it back anticlockwise, to DY -1.
        play.Click(Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(play.Run().Play().Pair.DX, 1);
        play.Click(Qt::Key_Z);
        QCOMPARE(play.Run().Play().Pair.DY, -1);
    }

    void MoveNumbersRunOutAtTheLimit() {
        // Twelve stored pairs match Limit 12. The drop-count quest of 254 blobs is never met, so
        // no question interrupts the moves.
        PlayFixture play({},
                         {"RB", "GY", "BR", "YG", "RB", "GY", "BR", "YG", "RB", "GY", "BR", "YG"});
        zeka::Problem& problem = play.Ed.State.Current();
        problem.Limit = 12;
        problem.QuestType = zeka::QuestKind::DropCount;  // never met: 254 blobs
        problem.QuestNum = 254;
        play.Open();
        play.Click(Qt::Key_Return);
        for (int move = 1; move < 12; ++move) {
            // The offsets for moves 1 to 11 are -2, -1, 0, 1, 2, 3, -2, -1, 0, 1, 2. Starting from
            // column 3, the pairs go to columns 1 to 6, then 1 to 5.
            play.Shift((move - 1) % 6 - 2);
            play.DropPair();
        }
        // After eleven landings the twelfth pair is in play. No move numbers remain, so both next
        // labels are blank and the next picture is empty.
        QCOMPARE(play.Run().Play().MoveCount, 12);
        QVERIFY(play.Ed.Prompts.Messages.empty());
        QCOMPARE(play.Text("LabelNext_0"), Pad24());
        QCOMPARE(play.Text("LabelNext_1"), Pad24());
        auto* next = play.Window->findChild<zeka::PictureSurface*>("PictureNext_0");
        QVERIFY(Shows(next, 0, 0, Pictures::Image1(0)) && Shows(next, 0, 16, Pictures::Image1(0)));
        QCOMPARE(play.Text("LabelTe"), QStringLiteral("現在 12手"));
    }

    void TestCommandAndToolbarOpenTheWindowModally() {
        PlayFixture play(kStuckField, {"RB"});
        // This wires the editor's Test and option actions to the real command, which opens the
        // play window modally. The window title comes from the lambda, which reads the editor's
        // heading.
        zeka::ConnectPlayCommands(
            play.Ed.Window->Action(QStringLiteral("mnuTest")),
            play.Ed.Window->Action(QStringLiteral("mnuOption")), *play.Ed.Window,
            [&] { return play.Ed.Window->Heading(); }, play.Ed.State, play.Ed.Prompts);
        const zeka::ProblemSet before = play.Ed.State.Problems;
        for (const bool fromToolbar : {false, true}) {
            QString caption;
            // The handler starts the run and ends it through mnuEnd so that exec returns. Without
            // that, trigger() would not return.
            zeka::test::WhenModal([&](QDialog* dialog) {
                caption = dialog->objectName() + QLatin1Char('|') + dialog->windowTitle();
                QTest::keyClick(dialog->findChild<QWidget*>("PictureField"), Qt::Key_Return);
                dialog->findChild<QAction*>("mnuEnd")->trigger();
            });
            if (fromToolbar) {
                // The toolbar key "Test" must open the same window as the menu command.
                play.Ed.Window->RunToolbarKey(QStringLiteral("Test"));
            } else {
                play.Ed.Window->Action(QStringLiteral("mnuTest"))->trigger();
            }
            QCOMPARE(caption, QStringLiteral("Form10|まっさら - ZEKA（テスト実行中）"));
        }
        QVERIFY(play.Ed.State.Problems == before);
        QCOMPARE(play.Ed.Window->Action(QStringLiteral("mnuTest"))->shortcut(),
                 QKeySequence(Qt::Key_F1));
    }
};

// QTEST_MAIN creates the application object and runs each private slot, with its _data rows, in
// turn.
QTEST_MAIN(PlayWindowTest)
#include "playwindow_test.moc"
