// The board view of Form1: design texts, start-up state, next pairs and the count
// table, cursor pictures, and what a partial redraw deliberately leaves stale.
#include <QScrollBar>
#include <QToolBar>
#include <QtTest>

#include "ui/pictures/pictures.h"
#include "windowtest.h"

using zeka::Pictures;
using zeka::test::Editor;
using zeka::test::Shows;

namespace {

// Horizontal distance in pixels between two pairs in one next box; eight pairs share a box, so
// pair 13 is in box 13 / 8 = 1 at x = 24 × 5 = 120.
constexpr int kPairPitch = 24;

// Status label texts 0..20 in table order.
QStringList StatusRow(const Editor& editor, int row) {
    // Row r covers labels r × 7 to r × 7 + 6, so row 1 reads labels 7 to 13.
    QStringList texts;
    for (int column = 0; column < 7; ++column) {
        texts << editor.Text(zeka::ControlName(QStringLiteral("LabelStatus"), row * 7 + column));
    }
    return texts;
}

void SetCell(zeka::Problem& problem, int column, int row, zeka::CellCode code) {
    // FieldIndex takes the row first, but SetCell takes the column first, so callers pass (column,
    // row).
    problem.Field[static_cast<std::size_t>(zeka::FieldIndex(row, column))] = code;
}

bool PairShows(const Editor& editor, int pair, zeka::CellCode upper, zeka::CellCode lower) {
    // The upper blob of a pair is drawn at y 0 and the lower blob at y 16 in the same column.
    const auto* box = editor.Surface(zeka::ControlName(QStringLiteral("PictureNext"), pair / 8));
    const int x = kPairPitch * (pair % 8);
    return Shows(box, x, 0, Pictures::Image1(upper)) && Shows(box, x, 16, Pictures::Image1(lower));
}

}  // namespace

class BoardViewTest : public QObject {
    Q_OBJECT
  private slots:
    void DesignTextsShowBeforeStartup() {
        // Built with false, so the texts checked are the ones the window shows before problem 1 is
        // put on it, as the test name says.
        Editor editor(false);
        QCOMPARE(editor.Window->windowTitle(), QStringLiteral("まっさら - ZEKA"));
        QCOMPARE(editor.Text(QStringLiteral("LabelQNum")), QStringLiteral("もんだい???"));
        QCOMPARE(editor.Text(QStringLiteral("LabelQuest")), QStringLiteral("条件がありません"));
        QCOMPARE(editor.Text(QStringLiteral("LabelHint")),
                 QStringLiteral("ヒントなし５６７８９０１２３４５６７８９０１２３４"));
        QCOMPARE(editor.Text(QStringLiteral("LabelBest")), QStringLiteral("最短???手"));
        QCOMPARE(editor.Text(QStringLiteral("LabelLimit")), QStringLiteral("制限???手"));
        // Column 5 of status row 1 shows a dash both before and after startup.
        QCOMPARE(StatusRow(editor, 1),
                 (QStringList{"?", "?", "?", "?", "?", QStringLiteral("－"), "?"}));
        QVERIFY(editor.Window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isHidden());
    }

    void StartupShowsTheBlankProblemOne() {
        Editor editor;
        QCOMPARE(editor.Window->windowTitle(), QStringLiteral("まっさら - ZEKA"));
        QCOMPARE(editor.Text(QStringLiteral("LabelQNum")), QStringLiteral("もんだい  1"));
        QCOMPARE(editor.Text(QStringLiteral("LabelQuest")), QStringLiteral("ぬぺすべて消すべし"));
        QCOMPARE(editor.Text(QStringLiteral("LabelHint")), QString());
        QCOMPARE(editor.Text(QStringLiteral("LabelBest")), QStringLiteral("最短255手"));
        QCOMPARE(editor.Text(QStringLiteral("LabelLimit")), QStringLiteral("制限255手"));
        // Every count in the three status rows is 0 for the blank problem; only row 1, column 5
        // holds the dash instead.
        for (int row = 0; row < 3; ++row) {
            QStringList zeros{"0", "0", "0", "0", "0", "0", "0"};
            if (row == 1)
                zeros[5] = QStringLiteral("－");
            QCOMPARE(StatusRow(editor, row), zeros);
        }
        // The scroll bar is 1-based: value 1 selects problem 1.
        QCOMPARE(editor.Window->findChild<QScrollBar*>(QStringLiteral("HScrollQSel"))->value(), 1);
        QCOMPARE(editor.State.Rules, zeka::RuleSet{});
        QVERIFY(!editor.Window->Action(QStringLiteral("mnuTrace"))->isEnabled());
        QVERIFY(!editor.Window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isHidden());

        QVERIFY(
            Shows(editor.Surface(QStringLiteral("PictureCurSel_0")), 0, 0, Pictures::Image1(1)));
        QVERIFY(
            Shows(editor.Surface(QStringLiteral("PictureCurSel_1")), 0, 0, Pictures::Image1(0)));
        QVERIFY(
            Shows(editor.Surface(QStringLiteral("PictureDir")), 0, 0, Pictures::ImageListDir(2)));
        // Cells are 16 pixels square, so (7 × 16, 2 × 16) is column 7, row 2 and (3 × 16, 15 × 16)
        // is column 3, row 15.
        const auto* field = editor.Surface(QStringLiteral("PictureField"));
        QVERIFY(Shows(field, 0, 0, Pictures::Image1(14)));
        QVERIFY(Shows(field, 7 * 16, 2 * 16, Pictures::Image1(14)));
        QVERIFY(Shows(field, 0, 3 * 16, Pictures::Image1(15)));
        QVERIFY(Shows(field, 3 * 16, 15 * 16, Pictures::Image1(15)));
        QVERIFY(Shows(field, 3 * 16, 5 * 16, Pictures::Image1(0)));
        // Pairs 0 and 15, the first and last, both show code 6 in each half.
        QVERIFY(PairShows(editor, 0, 6, 6));
        QVERIFY(PairShows(editor, 15, 6, 6));
        // Five random slots lie 24 pixels apart in one surface, each showing code 16.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(Shows(editor.Surface(QStringLiteral("PictureRandom")), 24 * i, 0,
                          Pictures::Image1(16)));
        }
    }

    // Upper blobs red, lower blobs blue, except pair 0 (lower random) and pair 1 (lower 0,
    // as a file can bring); one red blob in the field.
    void NextPairsAndCountsFollowTheLimit_data() {
        // drawnPairs can differ from limit: 255 still draws only the 16 pairs there are, and 0
        // draws all 16 while counting none.
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("drawnPairs");
        QTest::addColumn<QStringList>("nextRow");
        QTest::addColumn<QStringList>("sumRow");
        const QString dash = QStringLiteral("－");
        // sumRow's first column is nextRow's plus the one red blob in the field: 1 → 2, 3 → 4, 16
        // → 17 and 0 → 1.
        QTest::newRow("limit 1") << 1 << 1 << QStringList{"1", "0", "0", "0", "0", dash, "1"}
                                 << QStringList{"2", "0", "0", "0", "0", "0", "2"};
        QTest::newRow("limit 3") << 3 << 3 << QStringList{"3", "1", "0", "0", "0", dash, "5"}
                                 << QStringList{"4", "1", "0", "0", "0", "0", "5"};
        QTest::newRow("limit 16") << 16 << 16 << QStringList{"16", "14", "0", "0", "0", dash, "31"}
                                  << QStringList{"17", "14", "0", "0", "0", "0", "31"};
        QTest::newRow("limit 255")
            << 255 << 16 << QStringList{"16", "14", "0", "0", "0", dash, "31"}
            << QStringList{"17", "14", "0", "0", "0", "0", "31"};
        QTest::newRow("limit 0 shows all, counts none")
            << 0 << 16 << QStringList{"0", "0", "0", "0", "0", dash, "0"}
            << QStringList{"1", "0", "0", "0", "0", "0", "1"};
    }
    void NextPairsAndCountsFollowTheLimit() {
        QFETCH(int, limit);
        QFETCH(int, drawnPairs);
        QFETCH(QStringList, nextRow);
        QFETCH(QStringList, sumRow);
        Editor editor;
        zeka::Problem& problem = editor.State.Current();
        for (int pair = 0; pair < 16; ++pair) {
            // Next holds the sixteen upper blobs at 0..15 and the matching lower blobs at 16..31,
            // the layout PairShows checks.
            problem.Next[static_cast<std::size_t>(pair)] = 1;
            problem.Next[static_cast<std::size_t>(pair + 16)] = pair == 0 ? 6 : pair == 1 ? 0 : 2;
        }
        SetCell(problem, 1, 14, 1);
        problem.Limit = static_cast<std::int16_t>(limit);
        // PutQuest redraws the whole problem, so the counts and pictures below reflect the values
        // just set.
        editor.Window->PutQuest();

        QCOMPARE(StatusRow(editor, 1), nextRow);
        QCOMPARE(StatusRow(editor, 2), sumRow);
        QVERIFY(PairShows(editor, 0, 1, 6));
        for (int pair = 2; pair < 16; ++pair) {
            const bool drawn = pair < drawnPairs;
            // A pair beyond the limit is drawn as code 0 in both halves.
            QVERIFY2(PairShows(editor, pair, drawn ? 1 : 0, drawn ? 2 : 0),
                     qPrintable(QStringLiteral("pair %1").arg(pair)));
        }
    }

    void FieldCountsFollowInvCount_data() {
        QTest::addColumn<bool>("invCount");
        QTest::addColumn<QStringList>("fieldRow");
        // The two blobs in hidden row 2 account for the difference: column 0 drops 1 → 0, column 5
        // drops 3 → 2, and the total drops 5 → 3.
        QTest::newRow("hidden row counted")
            << true << QStringList{"1", "1", "0", "0", "0", "3", "5"};
        QTest::newRow("hidden row not counted")
            << false << QStringList{"0", "1", "0", "0", "0", "2", "3"};
    }
    void FieldCountsFollowInvCount() {
        QFETCH(bool, invCount);
        QFETCH(QStringList, fieldRow);
        Editor editor;
        editor.State.Rules.InvCount = invCount;
        zeka::Problem& problem = editor.State.Current();
        // Row 2 (hidden): red and garbage. Row 14: blue, hard, hit hard, iron, wall.
        SetCell(problem, 1, 2, 1);
        SetCell(problem, 2, 2, 8);
        SetCell(problem, 1, 14, 2);
        SetCell(problem, 2, 14, 9);
        SetCell(problem, 3, 14, 13);
        SetCell(problem, 4, 14, 10);
        SetCell(problem, 5, 14, 15);
        editor.Window->PutQuest();
        QCOMPARE(StatusRow(editor, 0), fieldRow);
    }

    void CursorPicturesAreOnCyanWithTheWallsExchanged() {
        // The cursor images swap codes 14 and 15, while codes 0..13 keep their picture on a cyan
        // ground instead of white.
        QCOMPARE(Pictures::Image1B(14).toImage(), Pictures::Image1(15).toImage());
        QCOMPARE(Pictures::Image1B(15).toImage(), Pictures::Image1(14).toImage());
        for (int code = 0; code <= 13; ++code) {
            const QImage cursor = Pictures::Image1B(code).toImage();
            QCOMPARE(cursor.size(), QSize(16, 16));
            QCOMPARE(QColor(cursor.pixel(0, 0)), QColor(0, 255, 255));
            QCOMPARE(QColor(Pictures::Image1(code).toImage().pixel(0, 0)), QColor(Qt::white));
        }
        Editor editor;
        SetCell(editor.State.Current(), 3, 9, 15);
        // The cell is column 3, row 9, so it lands at x = 3 × 16 = 48, y = 9 × 16 = 144; with the
        // cursor flag code 15 shows the picture of code 14.
        editor.Window->PutFieldCell(3, 9, 15, true);
        QVERIFY(
            Shows(editor.Surface(QStringLiteral("PictureField")), 48, 144, Pictures::Image1(14)));
        // Pair 9 is in box 9 / 8 = 1 at x = 24 × (9 % 8) = 24, and the second argument 1 puts the
        // blob in the lower half at y 16.
        editor.Window->PutNextBlob(9, 1, 4, true);
        QVERIFY(
            Shows(editor.Surface(QStringLiteral("PictureNext_1")), 24, 16, Pictures::Image1B(4)));
    }

    void FocusShowsAndHidesTheFieldCursor() {
        Editor editor;
        editor.Window->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.Window.get()));
        auto* field = editor.Surface(QStringLiteral("PictureField"));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // While the field has focus, the cell at column 1, row 2 is drawn as a cursor picture;
        // losing focus redraws it plain, and the next box that receives focus shows its own cursor
        // on pair 0.
        QVERIFY(Shows(field, 16, 32, Pictures::Image1B(0)));
        editor.Surface(QStringLiteral("PictureNext_0"))->setFocus();
        QTRY_VERIFY(!field->hasFocus());
        QVERIFY(Shows(field, 16, 32, Pictures::Image1(0)));
        QVERIFY(Shows(editor.Surface(QStringLiteral("PictureNext_0")), 0, 0, Pictures::Image1B(6)));
    }

    void PartialRedrawsLeaveTheRestStale() {
        Editor editor;
        zeka::Problem& problem = editor.State.Current();
        SetCell(problem, 1, 14, 1);
        problem.Limit = 2;
        problem.Best = 2;
        // PutTe rewrites only the limit and best labels; counts, next pairs and field keep their
        // earlier drawing until PutQuest.
        editor.Window->PutTe();
        // Numbers are right-aligned to three characters, so 2 is shown with two leading spaces.
        QCOMPARE(editor.Text(QStringLiteral("LabelLimit")), QStringLiteral("制限  2手"));
        QCOMPARE(editor.Text(QStringLiteral("LabelBest")), QStringLiteral("最短  2手"));
        QCOMPARE(editor.Text(QStringLiteral("LabelStatus_0")), QStringLiteral("0"));
        // Pair 5 lies beyond limit 2 yet still shows the startup code 6, because PutTe does not
        // redraw pairs.
        QVERIFY(PairShows(editor, 5, 6, 6));
        QVERIFY(
            Shows(editor.Surface(QStringLiteral("PictureField")), 16, 224, Pictures::Image1(0)));

        editor.Window->PutQuest();
        QCOMPARE(editor.Text(QStringLiteral("LabelStatus_0")), QStringLiteral("1"));
        // After the full redraw, pair 5 is blank and the cell at column 1, row 14 (y = 14 × 16 =
        // 224) shows the red blob.
        QVERIFY(PairShows(editor, 5, 0, 0));
        QVERIFY(
            Shows(editor.Surface(QStringLiteral("PictureField")), 16, 224, Pictures::Image1(1)));
    }

    void ScrollBarSelectsAndRedraws() {
        Editor editor;
        // Problems is indexed by problem number, the same number the scroll bar carries.
        editor.State.Problems[42].Best = 7;
        // Changing the value alone selects the problem and redraws its labels, without any extra
        // call.
        editor.Window->findChild<QScrollBar*>(QStringLiteral("HScrollQSel"))->setValue(42);
        QCOMPARE(editor.State.CurrentProblem, std::int16_t{42});
        QCOMPARE(editor.Text(QStringLiteral("LabelQNum")), QStringLiteral("もんだい 42"));
        QCOMPARE(editor.Text(QStringLiteral("LabelBest")), QStringLiteral("最短  7手"));
    }
};

// The class is declared in this .cpp, so moc output is included at the end for Q_OBJECT to link.
QTEST_MAIN(BoardViewTest)
#include "boardview_test.moc"
