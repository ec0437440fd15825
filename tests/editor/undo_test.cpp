// Undo and redo on Form1: every kind of edit taken back and done again byte for byte, a
// long random session, the Edit-menu items and their keys, and what the board shows.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <random>

#include "core/problemfile.h"
#include "editingtest.h"

using zeka::CellCode;
using zeka::Pictures;
using zeka::test::Activate;
using zeka::test::BlobPoint;
using zeka::test::CellPoint;
using zeka::test::CellShows;
using zeka::test::Editor;
using zeka::test::Field;
using zeka::test::FieldCode;
using zeka::test::NextBox;
using zeka::test::RowText;
using zeka::test::WhenModal;
namespace Cell = zeka::Cell;

namespace {

// Looks up a menu action by its object name through the window. The call sites dereference the
// result without checking it, so a name that no action carries would crash the test rather than
// fail it.
QAction* Item(const Editor& editor, const char* name) {
    return editor.Window->Action(QString::fromUtf8(name));
}

// The problem file as the save command would write it now.
QByteArray SavedBytes(const Editor& editor) {
    // The probe file lives under the editor's own path, and every call overwrites it. The snapshot
    // therefore reflects the state at the moment of the call, not any earlier save.
    const QString path = editor.Path(QStringLiteral("probe.ZEQ"));
    // A true result from the writer is taken as failure and gives empty bytes. The first test's
    // isEmpty check on the starting snapshot turns that into a test failure instead of a false
    // match.
    if (zeka::WriteProblemFile(path.toStdString(), editor.State.Rules, editor.State.Problems))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// What undo and redo must bring back: the saved bytes, and the slots and rules in memory
// (slot 0 is not saved but is the template of the resets).
struct Values {
    QByteArray Bytes;
    zeka::ProblemSet Problems;
    zeka::RuleSet Rules;

    // Takes the state by value alongside the bytes. A later edit cannot alter a snapshot already
    // taken, so before and after can be compared after undo and redo.
    static Values Of(const Editor& editor) {
        return {SavedBytes(editor), editor.State.Problems, editor.State.Rules};
    }
    // Requires all three parts to match. A step that restored the file bytes but left an in-memory
    // difference, such as in slot 0, still counts as unequal.
    bool operator==(const Values& other) const {
        return Bytes == other.Bytes && Problems == other.Problems && Rules == other.Rules;
    }
};

// Problems 1 and 2 with fields that every transform changes, told apart by their moves.
void FillSet(Editor& editor) {
    // Row r of problem n goes to field row 11 + r + (n - 1), in columns 1 to 6. Problem 1 fills
    // rows 11 to 13 and problem 2 rows 12 to 14. For example, the 'Y' of problem 2 lands at column
    // 3, row 14. The two problems differ in placement, so copy, recall and exchange change the
    // bytes.
    const std::array<const char*, 3> rows{"R.....", "RB....", "RBY.G."};
    for (int n : {1, 2}) {
        editor.State.CurrentProblem = static_cast<std::int16_t>(n);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 6; ++c) {
                const char symbol = rows[static_cast<std::size_t>(r)][c];
                const CellCode code = symbol == 'R'   ? Cell::Red
                                      : symbol == 'B' ? Cell::Blue
                                      : symbol == 'Y' ? Cell::Yellow
                                      : symbol == 'G' ? Cell::Green
                                                      : Cell::Blank;
                zeka::test::SetFieldCode(editor, c + 1, 11 + r + (n - 1), code);
            }
        }
        // Best becomes 10 for problem 1 and 20 for problem 2, which keeps the two slots unequal
        // even where their cells coincide.
        editor.State.Current().Best = static_cast<std::int16_t>(10 * n);
    }
    // Every edit starts on problem 1, after the direct state writes above have been pushed to the
    // window.
    editor.State.CurrentProblem = 1;
    editor.Window->PutQuest();
}

void Stroke(QWidget* surface, std::initializer_list<QPoint> points,
            Qt::MouseButton button = Qt::LeftButton) {
    // Presses at the first point, moves through every point including the first, and releases at
    // the last. A single point makes a click at that cell. The list must not be empty, since both
    // ends are dereferenced.
    QTest::mousePress(surface, button, {}, *points.begin());
    for (QPoint point : points)
        QTest::mouseMove(surface, point);
    QTest::mouseRelease(surface, button, {}, *(points.end() - 1));
}

// Answers the next modal dialog by `fill`, then OK.
void AnswerDialog(std::function<void(QDialog*)> fill) {
    // Each caller arms this before triggering the command that opens the dialog. The answer fills
    // the controls and then clicks Command1, so the dialog closes as accepted.
    WhenModal([fill](QDialog* dialog) {
        fill(dialog);
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
}

void AnswerPicker(int problem) {
    AnswerDialog([problem](QDialog* picker) {
        // The picker's box is cleared before typing, so the number typed is the whole answer
        // rather than appended to a default.
        auto* box = picker->findChild<QLineEdit*>(QStringLiteral("Text1"));
        box->clear();
        QTest::keyClicks(box, QString::number(problem));
    });
}

void Trigger(Editor& editor, const char* name) {
    Item(editor, name)->trigger();
}

struct Edit {
    const char* Step;  // the step's name in the Edit menu
    std::function<void(Editor&)> Run;
};

const std::vector<Edit>& Edits() {
    // Built once on first use. Its order fixes the data-row indices, so inserting an entry
    // renumbers every later row.
    static const std::vector<Edit> edits{
        {"フィールドの塗り",
         [](Editor& e) {
             // Paints three cells in an L shape, which the single undo step must take back
             // together.
             Stroke(Field(e), {CellPoint(4, 8), CellPoint(5, 8), CellPoint(5, 9)});
         }},
        {"フィールドの入力",
         [](Editor& e) {
             Trigger(e, "mnuSetField");
             // Typed codes, the blank included, form one merged run, so the whole string is a
             // single step.
             QTest::keyClicks(Field(e), QStringLiteral("rb9 y"));
         }},
        {"NEXTぬぺの塗り",
         [](Editor& e) {
             Stroke(NextBox(e, 0), {BlobPoint(0, 0), BlobPoint(1, 0), BlobPoint(1, 1)});
         }},
        {"NEXTぬぺの入力",
         [](Editor& e) {
             Trigger(e, "mnuSetNextNupe");
             QTest::keyClicks(NextBox(e, 0), QStringLiteral("gpy"));
         }},
        {"ランダムぬぺ",
         [](Editor& e) {
             // Same spot as k = 2 in the random session's 24 * k + 8 (k = 2 gives x = 56).
             QTest::mouseClick(e.Surface("PictureRandom"), Qt::LeftButton, {}, {56, 8});
         }},
        {"フィールド反転", [](Editor& e) { Trigger(e, "mnuRevField"); }},
        {"上シフト", [](Editor& e) { Trigger(e, "mnuUpField"); }},
        {"下シフト", [](Editor& e) { Trigger(e, "mnuDownField"); }},
        {"左シフト", [](Editor& e) { Trigger(e, "mnuLeftField"); }},
        {"右シフト", [](Editor& e) { Trigger(e, "mnuRightField"); }},
        {"手数",
         [](Editor& e) {
             // Sets the limit to 3. The undo check expects the earlier limit back in the saved
             // bytes.
             AnswerDialog([](QDialog* d) {
                 auto* limit = d->findChild<QLineEdit*>(QStringLiteral("TextSetLimit"));
                 limit->clear();
                 QTest::keyClicks(limit, QStringLiteral("3"));
             });
             Trigger(e, "mnuSetTe");
         }},
        {"ヒント",
         [](Editor& e) {
             // The queued answer is consumed by the hint prompt instead of a real input box.
             e.Prompts.InputAnswers.push_back(QStringLiteral("左から崩す"));
             Trigger(e, "mnuSetHint");
         }},
        {"クリア条件",
         [](Editor& e) {
             AnswerDialog([](QDialog* d) {
                 // Both this and the random-pair checkbox below are clicks in the dialog before
                 // OK; the edit-changed check requires each click to alter the saved bytes.
                 d->findChild<QRadioButton*>(QStringLiteral("OptionSetQuest_0"))->click();
             });
             Trigger(e, "mnuSetQuestType");
         }},
        {"ランダムぬぺ",
         [](Editor& e) {
             AnswerDialog(
                 [](QDialog* d) { d->findChild<QCheckBox*>(QStringLiteral("Check1_1"))->click(); });
             Trigger(e, "mnuSetRandomNupe");
         }},
        {"ルール",
         [](Editor& e) {
             AnswerDialog([](QDialog* d) {
                 d->findChild<QCheckBox*>(QStringLiteral("CheckOver"))->click();
             });
             Trigger(e, "mnuSetRule");
         }},
        {"もんだい転送",
         [](Editor& e) {
             // Copies problem 1 into slot 7, so undo must restore slot 7 while problem 1 stays
             // current.
             AnswerPicker(7);
             Trigger(e, "mnuCopyTo");
         }},
        {"もんだい呼び出し",
         [](Editor& e) {
             // Problem 2 differs from problem 1 after FillSet, so recalling or exchanging with 2
             // always changes the current problem.
             AnswerPicker(2);
             Trigger(e, "mnuCopyFrom");
         }},
        {"もんだい交換",
         [](Editor& e) {
             AnswerPicker(2);
             Trigger(e, "mnuExchange");
         }},
        {"このもんだいの初期化", [](Editor& e) { Trigger(e, "mnuInitQ"); }},
        {"全もんだいの初期化", [](Editor& e) { Trigger(e, "mnuNewFile"); }},
    };
    return edits;
}

// Every cell of the field and every editable pair shows what the current problem holds
// (with or without the cursor).
bool BoardShowsTheProblem(const Editor& editor) {
    // A cell passes if it matches with the cursor drawn or without it, since the cursor position
    // after undo is not what is checked here.
    for (int row = 0; row < zeka::kFieldRows; ++row) {
        for (int column = 0; column < zeka::kFieldColumns; ++column) {
            if (!CellShows(editor, column, row, false) && !CellShows(editor, column, row, true))
                return false;
        }
    }
    // Only the pairs that the current problem's limit makes editable are compared; pairs beyond
    // that count are not checked.
    const int pairs = zeka::EditablePairs(editor.State.Current().Limit);
    for (int pair = 0; pair < pairs; ++pair) {
        for (int blob = 0; blob < 2; ++blob) {
            if (!zeka::test::BlobShows(editor, pair, blob, false) &&
                !zeka::test::BlobShows(editor, pair, blob, true)) {
                return false;
            }
        }
    }
    return true;
}

QString Count(const Editor& editor, int label) {
    // The label's name is built from LabelStatus and the index, so label 0 is the first count in
    // the table.
    return editor.Text(zeka::ControlName(QStringLiteral("LabelStatus"), label));
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT
  private slots:
    void EachEditIsOneStepTakenBackAndRedoneExactly_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Edits().size(); ++i) {
            // The index prefix keeps row names unique although two edits share a step name.
            const QByteArray row = QByteArray::number(static_cast<int>(i)) + ' ' + Edits()[i].Step;
            QTest::newRow(row.constData()) << static_cast<int>(i);
        }
    }
    void EachEditIsOneStepTakenBackAndRedoneExactly() {
        QFETCH(int, index);
        const Edit& edit = Edits()[static_cast<std::size_t>(index)];
        Editor editor;
        QVERIFY(Activate(editor));
        FillSet(editor);
        const Values before = Values::Of(editor);
        // An empty snapshot would make the byte comparisons after undo pass trivially, so it is
        // rejected first.
        QVERIFY(!before.Bytes.isEmpty());

        edit.Run(editor);
        const Values after = Values::Of(editor);
        // Guards the test itself: an edit that changed nothing would make undo and redo trivially
        // exact.
        QVERIFY2(!(after == before), "the edit changed nothing");
        const QUndoStack& stack = editor.Window->History().Stack();
        // Exactly one step, so edits made of several events, such as strokes, typed runs and
        // dialogs, must each record a single entry.
        QCOMPARE(stack.count(), 1);
        QCOMPARE(
            Item(editor, "mnuUndo")->text(),
            QStringLiteral("元に戻す: ") + QString::fromUtf8(edit.Step) + QStringLiteral("(&U)"));

        // Undo is checked three ways: on saved bytes, on in-memory values, and on the drawn board.
        Trigger(editor, "mnuUndo");
        QCOMPARE(SavedBytes(editor), before.Bytes);
        QVERIFY(Values::Of(editor) == before);
        QVERIFY(BoardShowsTheProblem(editor));
        QCOMPARE(
            Item(editor, "mnuRedo")->text(),
            QStringLiteral("やり直し: ") + QString::fromUtf8(edit.Step) + QStringLiteral("(&Y)"));

        Trigger(editor, "mnuRedo");
        QCOMPARE(SavedBytes(editor), after.Bytes);
        QVERIFY(Values::Of(editor) == after);
        QVERIFY(BoardShowsTheProblem(editor));
    }

    // Two hundred edits of every quick kind, on several problems, from a fixed seed.
    void RandomSessionUndoneAndRedoneInFull() {
        Editor editor;
        QVERIFY(Activate(editor));
        FillSet(editor);
        // A fixed seed makes the session the same on every run, so a failure can be replayed.
        std::mt19937 random(19);
        // Modulo gives a value from 0 to n - 1. The slight bias is harmless here because only
        // repeatability is needed.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const Values start = Values::Of(editor);
        const std::array<const char*, 5> transforms{"mnuRevField", "mnuUpField", "mnuDownField",
                                                    "mnuLeftField", "mnuRightField"};
        const QString keys = QStringLiteral("rbygp 6789jkiw");
        // A table of cell codes. Case 0 draws from all ten, case 2 only from the first six.
        const std::array<CellCode, 10> palette{1, 2, 3, 4, 5, 0, 8, 9, 10, 15};

        for (int edit = 0; edit < 200; ++edit) {
            // Nine outcomes: cases 0 to 7, plus the default, which receives only 8.
            switch (pick(9)) {
                case 0: {
                    editor.Window->SetSelection(0, palette[static_cast<std::size_t>(pick(10))]);
                    // Columns 1 to 6 and rows 2 to 14.
                    const QPoint from = CellPoint(1 + pick(6), 2 + pick(13));
                    Stroke(Field(editor), {from, CellPoint(1 + pick(6), 2 + pick(13))});
                    break;
                }
                case 1:
                    Trigger(editor, "mnuSetField");
                    // keys has 14 characters. The start is 0 to 13 and the length 1 to 3, cut
                    // short at the end, so start 13 types only "w".
                    QTest::keyClicks(Field(editor), keys.mid(pick(14), 1 + pick(3)));
                    break;
                case 2:
                    editor.Window->SetSelection(0, palette[static_cast<std::size_t>(pick(6))]);
                    Stroke(NextBox(editor, pick(2)), {BlobPoint(pick(8), pick(2))});
                    break;
                case 3:
                    Trigger(editor, "mnuSetNextNupe");
                    // Starts fall within the first six keys, but a run of up to three may reach
                    // past them; start 5 with length 3 types " 67".
                    QTest::keyClicks(NextBox(editor, 0), keys.mid(pick(6), 1 + pick(3)));
                    break;
                case 4:
                    Trigger(editor, transforms[static_cast<std::size_t>(pick(5))]);
                    break;
                case 5:
                    QTest::mouseClick(editor.Surface("PictureRandom"), Qt::LeftButton, {},
                                      {24 * pick(5) + 8, 8});
                    break;
                case 6:
                    // Switching problems between edits spreads the steps over problems 1 to 4.
                    // UndoShowsTheProblem shows that scrolling itself records no step.
                    editor.Window->findChild<QScrollBar*>(QStringLiteral("HScrollQSel"))
                        ->setValue(1 + pick(4));
                    break;
                case 7: {
                    const std::array<const char*, 3> commands{"mnuCopyTo", "mnuCopyFrom",
                                                              "mnuExchange"};
                    // The target is problem 1 to 4 and may equal the current one.
                    AnswerPicker(1 + pick(4));
                    Trigger(editor, commands[static_cast<std::size_t>(pick(3))]);
                    break;
                }
                default:
                    // The edit index as hint text makes successive hints differ, so each is a real
                    // change.
                    editor.Prompts.InputAnswers.push_back(QString::number(edit));
                    Trigger(editor, "mnuSetHint");
                    break;
            }
        }
        const Values end = Values::Of(editor);
        QVERIFY(!(end == start));
        QUndoStack& stack = editor.Window->History().Stack();
        const int steps = stack.count();
        // Fewer than 200 steps are expected, because scrolling records none and typed runs can
        // merge. The message reports the actual count.
        QVERIFY2(steps > 100, qPrintable(QString::number(steps)));

        // Undoing exactly the recorded count must empty the history, as the disabled item then
        // confirms.
        for (int step = 0; step < steps; ++step)
            Trigger(editor, "mnuUndo");
        QVERIFY(!Item(editor, "mnuUndo")->isEnabled());
        QCOMPARE(SavedBytes(editor), start.Bytes);
        QVERIFY(Values::Of(editor) == start);
        QVERIFY(BoardShowsTheProblem(editor));

        for (int step = 0; step < steps; ++step)
            Trigger(editor, "mnuRedo");
        QVERIFY(!Item(editor, "mnuRedo")->isEnabled());
        QCOMPARE(SavedBytes(editor), end.Bytes);
        QVERIFY(Values::Of(editor) == end);
        QVERIFY(BoardShowsTheProblem(editor));
    }

    void ItemsShowTheStepAndAreEnabledOnlyWhenUsable() {
        Editor editor;
        // Run without Activate: the menu items are driven by trigger() alone.
        FillSet(editor);
        QAction* undo = Item(editor, "mnuUndo");
        QAction* redo = Item(editor, "mnuRedo");
        auto state = [&] {
            return QStringList{undo->text(), undo->isEnabled() ? "on" : "off", redo->text(),
                               redo->isEnabled() ? "on" : "off"};
        };
        // With an empty history both items carry their bare captions and are disabled.
        QCOMPARE(state(), QStringList({"元に戻す(&U)", "off", "やり直し(&Y)", "off"}));

        Trigger(editor, "mnuLeftField");
        Trigger(editor, "mnuUpField");
        // The undo caption names the most recent step, the up shift, not the earlier left shift.
        QCOMPARE(state(), QStringList({"元に戻す: 上シフト(&U)", "on", "やり直し(&Y)", "off"}));
        undo->trigger();
        QCOMPARE(state(),
                 QStringList({"元に戻す: 左シフト(&U)", "on", "やり直し: 上シフト(&Y)", "on"}));

        // Read-only mode disables both, whatever the history holds; leaving it enables them.
        Trigger(editor, "mnuReadOnly");
        // Read-only changes only the enabled state; the captions still name the steps.
        QCOMPARE(state(),
                 QStringList({"元に戻す: 左シフト(&U)", "off", "やり直し: 上シフト(&Y)", "off"}));
        Trigger(editor, "mnuReadOnly");
        QVERIFY(undo->isEnabled() && redo->isEnabled());

        // A new step drops what was taken back; saving keeps the history.
        Trigger(editor, "mnuRevField");
        // The up shift that was undone is discarded, so redo falls back to its bare caption.
        QCOMPARE(state(),
                 QStringList({"元に戻す: フィールド反転(&U)", "on", "やり直し(&Y)", "off"}));
        const QString path = editor.Path(QStringLiteral("set.ZEQ"));
        editor.Prompts.ChooseFile(path);
        Trigger(editor, "mnuRenameSave");
        QVERIFY(QFile::exists(path));
        // Two steps remain after the save: the left shift and the reversal.
        QCOMPARE(editor.Window->History().Stack().count(), 2);

        // A new set keeps only the step that takes it back.
        Trigger(editor, "mnuNewFile");
        // The reset empties the history and then records itself, leaving one undoable step.
        QCOMPARE(state(),
                 QStringList({"元に戻す: 全もんだいの初期化(&U)", "on", "やり直し(&Y)", "off"}));
        undo->trigger();
        // Undoing the reset also brings back the caption and file path from before it.
        QCOMPARE(editor.Window->windowTitle(),
                 QString::fromStdString(zeka::WindowCaption(editor.State)));
        QCOMPARE(editor.State.FilePath, path.toStdString());
        QCOMPARE(state(),
                 QStringList({"元に戻す(&U)", "off", "やり直し: 全もんだいの初期化(&Y)", "on"}));

        // Loading a file forgets everything.
        editor.Prompts.ChooseFile(path);
        Trigger(editor, "mnuLoadFile");
        // A load empties both directions of the history.
        QCOMPARE(state(), QStringList({"元に戻す(&U)", "off", "やり直し(&Y)", "off"}));
    }

    // Ctrl+Z and Ctrl+Shift+Z are the history's, never codes; Ctrl+Y still types yellow.
    void HistoryKeysNeverReachTheEditors() {
        Editor editor;
        QVERIFY(Activate(editor));
        Trigger(editor, "mnuSetField");
        QWidget* field = Field(editor);
        // Both keys arrive with nothing to undo or redo. The row stays blank and the cursor stays
        // at column 1, so neither key was read as a code.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(RowText(editor, 2), QStringLiteral("......"));
        QCOMPARE(editor.Window->Editor().FieldCursorColumn, 1);

        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        // Ctrl+Y is typed as yellow at the cursor, which then moves on for "rb".
        QCOMPARE(RowText(editor, 2), QStringLiteral("Y....."));
        QTest::keyClicks(field, QStringLiteral("rb"));
        QCOMPARE(RowText(editor, 2), QStringLiteral("YRB..."));

        // With something to take back the keys reach the commands: the typed run is one step.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        // The three typed codes are one step. Undo clears them all, but the cursor stays at column
        // 4, where typing stopped.
        QCOMPARE(RowText(editor, 2), QStringLiteral("......"));
        QCOMPARE(editor.Window->Editor().FieldCursorColumn, 4);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(RowText(editor, 2), QStringLiteral("YRB..."));

        // The next editor takes the keys the same way.
        Trigger(editor, "mnuSetNextNupe");
        QWidget* next = NextBox(editor, 0);
        // Nothing to redo here. The first next cell stays Random, so the key typed nothing.
        QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(zeka::test::NextCode(editor, 0, 0), Cell::Random);
        // The field run is the only step, so undo clears row 2 even though the keys go to the next
        // editor.
        QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(RowText(editor, 2), QStringLiteral("......"));
        QCOMPARE(zeka::test::NextCode(editor, 0, 0), Cell::Random);
    }

    // Typed codes merge while the keyboard stays in one editor on one problem.
    void TypedCodesMergeUntilTheEditorIsLeft() {
        Editor editor;
        QVERIFY(Activate(editor));
        const QUndoStack& stack = editor.Window->History().Stack();
        Trigger(editor, "mnuSetField");
        QTest::keyClicks(Field(editor), QStringLiteral("rr"));
        // The cursor key breaks nothing: "rr", Down and "b" stay one step.
        QTest::keyClick(Field(editor), Qt::Key_Down);  // moving the cursor stays in the run
        QTest::keyClicks(Field(editor), QStringLiteral("b"));
        QCOMPARE(stack.count(), 1);

        // Leaving for the next editor and coming back each start a new run, making three steps.
        Trigger(editor, "mnuSetNextNupe");
        QTest::keyClicks(NextBox(editor, 0), QStringLiteral("gg"));
        QCOMPARE(stack.count(), 2);
        Trigger(editor, "mnuSetField");
        QTest::keyClicks(Field(editor), QStringLiteral("y"));
        QCOMPARE(stack.count(), 3);

        // Another command in between ends the run (saving with no file name, cancelled,
        // leaves the focus in the field), and so does a stroke.
        Trigger(editor, "mnuSaveFile");
        QVERIFY(Field(editor)->hasFocus());
        QTest::keyClicks(Field(editor), QStringLiteral("g"));
        QCOMPARE(stack.count(), 4);
        // The stroke is step 5 and ends the run, so "p" makes step 6.
        Stroke(Field(editor), {CellPoint(6, 14)});
        QTest::keyClicks(Field(editor), QStringLiteral("p"));
        QCOMPARE(stack.count(), 6);
    }

    // A step brings back the problem that was current when it was made, as selecting it
    // would: for a copy to another problem that is the source, not the target.
    void UndoShowsTheProblemTheStepWasMadeOn() {
        Editor editor;
        QVERIFY(Activate(editor));
        auto* scroll = editor.Window->findChild<QScrollBar*>(QStringLiteral("HScrollQSel"));
        // Paints columns 2 and 3 of row 14 on problem 1 before the copy.
        Stroke(Field(editor), {CellPoint(2, 14), CellPoint(3, 14)});
        AnswerPicker(7);
        Trigger(editor, "mnuCopyTo");
        // The scroll records no step, so the first undo reaches the copy.
        scroll->setValue(9);

        // The keys go to the window, not to a field editor.
        QTest::keyClick(editor.Window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.State.CurrentProblem, 1);
        QCOMPARE(scroll->value(), 1);
        QCOMPARE(editor.Text("LabelQNum"), QStringLiteral("もんだい  1"));
        // Slot 9 was never touched, so matching it shows slot 7 is blank again.
        QCOMPARE(editor.State.Problems[7], editor.State.Problems[9]);  // blank again
        // The stroke on problem 1 survives undoing the copy.
        QCOMPARE(RowText(editor, 14), QStringLiteral(".RR..."));

        scroll->setValue(5);
        // Undoing the stroke returns to problem 1 although problem 5 was shown.
        QTest::keyClick(editor.Window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.State.CurrentProblem, 1);
        QCOMPARE(scroll->value(), 1);
        QCOMPARE(editor.Text("LabelQNum"), QStringLiteral("もんだい  1"));
        QCOMPARE(RowText(editor, 14), QStringLiteral("......"));
        QVERIFY(BoardShowsTheProblem(editor));
    }

    // The count table is recomputed when the step's command recomputes it, and only then.
    void UndoRedrawsWhatTheCommandRedraws() {
        Editor editor;
        QVERIFY(Activate(editor));
        Stroke(Field(editor), {CellPoint(1, 14)});
        // Painting leaves the table at 0 even though a red cell now exists.
        QCOMPARE(Count(editor, 0), QStringLiteral("0"));  // painting leaves the table
        Trigger(editor, "mnuRightField");
        // The shift recomputes the table and finds the one red cell.
        QCOMPARE(Count(editor, 0), QStringLiteral("1"));
        Trigger(editor, "mnuUndo");
        // Undoing the shift recomputes too. The shifted-back field still holds one red, so it
        // stays 1.
        QCOMPARE(Count(editor, 0), QStringLiteral("1"));
        QCOMPARE(FieldCode(editor, 1, 14), Cell::Red);
        Trigger(editor, "mnuUndo");
        QCOMPARE(FieldCode(editor, 1, 14), Cell::Blank);
        QVERIFY(CellShows(editor, 1, 14, false) || CellShows(editor, 1, 14, true));
        // Undoing the stroke does not recompute, so the table still reads 1 over an empty field.
        QCOMPARE(Count(editor, 0), QStringLiteral("1"));

        // The moves dialog redraws the move labels only: so does its step.
        AnswerDialog([](QDialog* d) {
            auto* limit = d->findChild<QLineEdit*>(QStringLiteral("TextSetLimit"));
            limit->clear();
            QTest::keyClicks(limit, QStringLiteral("2"));
        });
        Trigger(editor, "mnuSetTe");
        QCOMPARE(editor.Text("LabelLimit"), QStringLiteral("制限  2手"));
        Trigger(editor, "mnuUndo");
        // 255 is the limit that held before the step, restored by undo.
        QCOMPARE(editor.Text("LabelLimit"), QStringLiteral("制限255手"));
    }
};

// Supplies main, which builds a QApplication and runs every private slot of UndoTest.
QTEST_MAIN(UndoTest)
#include "undo_test.moc"
