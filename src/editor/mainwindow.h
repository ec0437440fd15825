// The main window Form1: the board view of the current problem, the menus and toolbar,
// the file and problem-management commands, start-up and quit.
//
// Controls carry their documented names as objectName. Elements of a control array are
// named "<name>_<index>" (PictureNext_0, LabelStatus_12, Image2_3); toolbar buttons are
// actions named "Toolbar1_<key>" with their key in the property "Key". Menus are QMenu
// objects whose menuAction() carries the same name (mnuFileItem, mnuEditItem, ...).
//
// Split by concern: mainwindow.cpp (construction, start-up, quit), boardview.cpp (the
// Put... routines and cursors), commandmap.cpp (menus, toolbar, read-only enabling),
// filecommands.cpp and problemcommands.cpp (the commands), fieldediting.cpp (palette,
// mouse and keys on the field), nextediting.cpp (next pairs and random colours) and
// editcommands.cpp (the Edit-menu commands: focus, dialogs, hint, transforms, rules),
// historycommands.cpp (undo and redo, and how a restored step is shown) and
// sharecommands.cpp (the problem code and the board picture).
#pragma once

#include <QMainWindow>
#include <array>

#include "core/appstate.h"
#include "editor/editorstate.h"
#include "editor/undohistory.h"
#include "ui/editorheading.h"
#include "ui/prompts.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QScrollBar;
class QToolBar;

namespace zeka {

class ClickableLabel;
class PictureSurface;

inline constexpr int kStatusLabels = 21;
inline constexpr int kToolbarPositions = 17;  // the toolbar's own buttons; more follow them

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(AppState& state, Prompts& prompts, QWidget* parent = nullptr);
    // Disconnects the surfaces first: their focus-out while the children are destroyed
    // must not reach a window that is already half gone.
    ~MainWindow() override;

    // The start-up of the window, before it is shown: settings, problem set, view.
    void Startup();

    // Board view.
    void PutQuest();
    void PutQuestLabel();  // LabelQuest only
    void PutQNum();        // LabelQNum from CurrentProblem
    void PutHint();
    void PutField();
    void PutFieldCell(int column, int row, CellCode code, bool cursor);
    void PutNextBlob(int pair, int blob, CellCode code, bool cursor);
    void PutNext();
    void PutRandom();
    void PutTe();
    void PutStatus();
    // The field cursor and the next-pair cursor at their editor-state positions.
    void ShowFieldCursor(bool visible);
    void ShowNextCursor(bool visible);
    // Palette selection `button` (0 left, 1 right) takes `code`; PictureCurSel follows.
    void SetSelection(int button, CellCode code);
    // PictureDir from InputDir and DirSign.
    void PutDirection();

    // Commands.
    void LoadFileCommand();
    // Steps of the load command after its dialog: reads `path` (made absolute) into the
    // rules and the problem set, or shows why it was refused and keeps everything.
    void LoadFile(const QString& path, bool readOnly);
    void SaveFileCommand(bool fromToolbar);
    void RenameSaveCommand();
    void ReadOnlyCommand();
    void ApplyReadOnly();
    void SelectProblemCommand();
    // Makes problem `number` (1..100) current and shows it, as a pick by number does.
    void SelectProblem(int number);
    void CopyToCommand();
    void CopyFromCommand();
    void ExchangeCommand();
    void InitProblemCommand();
    void NewFileCommand();
    void SetQuestTypeCommand();
    void SetFieldCommand();       // F3: focus to the field
    void SetNextNupeCommand();    // F4: focus to the next pairs
    void SetRandomNupeCommand();  // F5: Form5, then PutRandom
    void SetTeCommand();          // F7 and the LabelBest/LabelLimit clicks: Form3, then PutTe
    // Writes `best` into the current problem's Best as one undo step ("最短手数") and shows
    // it; false in read-only mode or when `best` is not within 1..Limit.
    bool SetBest(int best);
    void SetHintCommand();  // F9 and the LabelHint click: the hint input
    void SetRuleCommand();  // Shift+F8: Form4
    // Mirror or shift the current field, then PutQuest; one undo step named `stepName`.
    void TransformCommand(void (*transform)(Problem&), const QString& stepName);
    // Take back the last step, or do again the last one taken back.
    void UndoCommand();
    void RedoCommand();
    // The current problem's code onto the clipboard; a code from the clipboard into the
    // current problem (one undo step; asks before replacing a problem that is not blank,
    // and again before taking rules that differ; a refused code changes nothing and says
    // why). sharecommands.cpp.
    void CopyCodeCommand();
    void PasteCodeCommand();
    // The board picture of the current problem as a PNG file, at the window's whole
    // scale factor (1..3).
    void SaveBoardPictureCommand();
    int BoardPictureScale() const;
    // Runs the command of a toolbar key, compared exactly; unknown keys do nothing.
    void RunToolbarKey(const QString& key);

    // The menu action or toolbar button of a name; the toolbar button at 1..17.
    QAction* Action(const QString& objectName) const;
    QAction* ToolbarButton(int position) const;

    AppState& State() { return state_; }
    Prompts& Prompter() { return prompts_; }
    EditorState& Editor() { return editor_; }
    UndoHistory& History() { return history_; }

    // Surfaces and labels for the editing handlers and the play window.
    PictureSurface* FieldSurface() const { return pictureField_; }
    PictureSurface* NextSurface(int box) const {
        return pictureNext_[static_cast<std::size_t>(box)];
    }
    PictureSurface* RandomSurface() const { return pictureRandom_; }
    // Place, caption, problem labels and random-colour strip as shown now.
    EditorHeading Heading() const;
    ClickableLabel* Label(const QString& objectName) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // When the last modal window closes, the main window takes the keyboard back: without
    // a window manager nobody else does, and the shortcuts would stop reaching it.
    bool event(QEvent* event) override;
    // A problem file (*.ZEQ, any case) dropped onto the window is loaded as by the load
    // command, without the read-only box; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QWidget* BuildBoard();
    QWidget* BuildSidePanel();
    QWidget* BuildCountTable();
    void BuildMenus();
    void AddHistoryItems();
    void UpdateHistoryItems();
    void ShowRestored(const StateChange& change, StepRedraw redraw, bool currentMoved);
    void BuildToolbar();
    void ConnectCommands();
    void UpdateCaption();
    void UpdateTrace();
    void OnProblemScrolled(int value);

    // Editing (fieldediting.cpp, nextediting.cpp).
    void ConnectEditing();
    // A picture of the palette and the cell code it selects.
    struct PalettePicture {
        ClickableLabel* Picture = nullptr;
        CellCode Code = Cell::Blank;
    };
    void OnPalettePressed(const PalettePicture& entry, Qt::MouseButton button);
    void OnFieldPressed(Qt::MouseButtons buttons, QPoint position);
    void OnFieldMoved(Qt::MouseButtons buttons, QPoint position);
    void OnFieldKey(const QKeyEvent& event);
    void WriteFieldCell(FieldCursor cell, CellCode code);
    void OnNextPressed(int box, Qt::MouseButtons buttons, QPoint position);
    void OnNextMoved(int box, Qt::MouseButtons buttons, QPoint position);
    void OnNextKey(const QKeyEvent& event);
    void WriteNextBlob(NextCursor blob, CellCode code, bool cursor);
    void OnRandomPressed(QPoint position);
    void OnColourClicked(int colour, Qt::MouseButton button);
    // The pair cursor, kept on an editable pair, drawn or hidden; nothing when no pair is
    // editable or (hiding) when it stands beyond them, where it is never drawn.
    void ShowEditableNextCursor();
    void HideNextCursor();
    bool NextHasFocus() const;
    // Gives a surface the focus for a press or move; the handler draws the cursor itself.
    void TakeFocus(QWidget* surface);
    // The picker Form6; the answer 1..100, or -1 after cancel.
    int PickProblem(const QString& caption, const QString& prompt);

    AppState& state_;
    Prompts& prompts_;
    EditorState editor_;
    UndoHistory history_;

    PictureSurface* pictureField_ = nullptr;
    std::array<PictureSurface*, 2> pictureNext_{};
    PictureSurface* pictureRandom_ = nullptr;
    std::array<ClickableLabel*, kRandomColours> randomColours_{};  // Image2 by colour
    std::array<PictureSurface*, 2> pictureCurSel_{};
    std::array<PalettePicture, 10> palette_{};  // the palette (Image1 by cell code)
    PictureSurface* pictureDir_ = nullptr;
    ClickableLabel* labelQNum_ = nullptr;
    ClickableLabel* labelQuest_ = nullptr;
    ClickableLabel* labelHint_ = nullptr;
    ClickableLabel* labelBest_ = nullptr;
    ClickableLabel* labelLimit_ = nullptr;
    std::array<QLabel*, kStatusLabels> labelStatus_{};
    QScrollBar* hScrollQSel_ = nullptr;
    QToolBar* toolbar1_ = nullptr;
    QMenu* mnuEditItem_ = nullptr;
    bool takingFocus_ = false;  // set while a press or move hands a surface the focus
};

}  // namespace zeka
