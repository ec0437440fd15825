/*
 * Builds and runs the Form1 window: the constructor gives the undo history a callback that routes
 * each restored step to ShowRestored, then builds the menus, the toolbar and the board, and
 * connects the commands. BuildBoard lays out the problem number, the scroll bar, the quest and the
 * hint above the field surface, and BuildSidePanel places the move labels, the two next boxes, the
 * random strip with its colour pictures, the palette, the selection pictures, the direction
 * picture and the count table. The widget pointers stored here are the ones the editing and
 * drawing code of the other MainWindow files uses. Startup must run before the window is shown: it
 * reads the settings, resets the current problem, the editor state and the history, and draws the
 * first problem. Closing the window goes through ConfirmQuit, which can refuse it.
 */
#include "editor/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/clickablelabel.h"
#include "ui/counttable.h"
#include "ui/pictures/labelfont.h"
#include "ui/pictures/pictures.h"
#include "ui/picturesurface.h"
#include "ui/shell.h"

namespace zeka {

namespace {

// Pixel size of every MakeLabel font, bold or not.
constexpr int kLabelPixels = 14;
constexpr int kNextNumberAdvance = 8;  // " 1  2" : three characters per 24-pixel pair
// Fixed picture sizes in pixels; PictureField is 128 by 256 and each cell picture is 16 by 16.
constexpr QSize kFieldSize{128, 256};
constexpr QSize kNextSize{184, 32};
constexpr QSize kRandomSize{113, 17};
constexpr QSize kCellSize{16, 16};
constexpr QSize kDirSize{33, 33};
// Horizontal step between the colour pictures above the random strip: colour i sits at x = 24 * i,
// so colour 2 is at 48.
constexpr int kRandomPitch = 24;

// The palette: codes of the two shown rows and their use.
constexpr std::array<CellCode, 5> kPaletteTop{1, 2, 3, 4, 5};
// The bottom palette row, which includes code 0, the default of PalettePicture::Code.
constexpr std::array<CellCode, 5> kPaletteBottom{0, 8, 9, 10, 15};

QString PaletteTag(CellCode code) {
    // Codes up to Cell::Purple are tagged Sel1, all others Sel2; OnPalettePressed refuses only
    // pictures tagged NoSel.
    return code <= Cell::Purple ? QStringLiteral("Sel1") : QStringLiteral("Sel2");
}

ClickableLabel* MakeLabel(const QString& name, const QString& text, bool bold = false) {
    // Creates a ClickableLabel with plain-text format, the shared normal or bold font, and `text`,
    // in that order.
    auto* label = new ClickableLabel(name, {});
    // Labels show problem texts (a hint from a shared file) as they are, never as markup.
    // The text comes after the format and the font: a label laid out its text again for
    // each.
    label->setTextFormat(Qt::PlainText);
    // Made once: the window has some thirty labels in these two fonts.
    static const std::array<QFont, 2> fonts = [] {
        // Both fonts come from the same pixel size and differ only in weight: index 0 normal,
        // index 1 bold.
        std::array<QFont, 2> made{LabelFont(kLabelPixels), LabelFont(kLabelPixels)};
        made[0].setBold(false);
        made[1].setBold(true);
        return made;
    }();
    label->setFont(fonts[bold ? 1 : 0]);
    label->setText(text);
    return label;
}

}  // namespace

MainWindow::MainWindow(AppState& state, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      prompts_(prompts),
      history_(state, [this](const StateChange& change, StepRedraw redraw, bool currentMoved) {
          // Each step taken back or done again comes back here with its change, its redraw kind
          // and whether the current problem moved.
          ShowRestored(change, redraw, currentMoved);
      }) {
    // The object name is what lookups such as Label and Action search by.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("まっさら - ZEKA"));
    setWindowIcon(Pictures::ApplicationIcon());
    // Without this, dragEnterEvent and dropEvent are never called and problem files cannot be
    // dropped.
    setAcceptDrops(true);
    BuildMenus();
    BuildToolbar();
    setCentralWidget(BuildBoard());
    ConnectCommands();
    UpdateTrace();
}

MainWindow::~MainWindow() {
    for (PictureSurface* surface : findChildren<PictureSurface*>()) {
        disconnect(surface, nullptr, this, nullptr);
    }
}

QWidget* MainWindow::BuildBoard() {
    auto* board = new QWidget;
    auto* outer = new QVBoxLayout(board);

    auto* top = new QHBoxLayout;
    labelQNum_ = MakeLabel(QStringLiteral("LabelQNum"), QStringLiteral("もんだい???"), true);
    labelQuest_ = MakeLabel(QStringLiteral("LabelQuest"), QStringLiteral("条件がありません"), true);
    hScrollQSel_ = new QScrollBar(Qt::Horizontal);
    hScrollQSel_->setObjectName(QStringLiteral("HScrollQSel"));
    // The scroll value is the problem number itself, from kFirstProblem to kLastProblem; a page
    // step jumps ten problems.
    hScrollQSel_->setRange(kFirstProblem, kLastProblem);
    hScrollQSel_->setPageStep(10);
    hScrollQSel_->setFixedWidth(160);
    top->addWidget(labelQNum_);
    top->addWidget(hScrollQSel_);
    top->addSpacing(12);
    top->addWidget(labelQuest_, 1);
    outer->addLayout(top);

    // A full-width design text sets the hint label's least width, its advance plus 4 pixels, so a
    // long hint does not widen the layout later.
    const QString hintDesign = QStringLiteral("ヒントなし５６７８９０１２３４５６７８９０１２３４");
    labelHint_ = MakeLabel(QStringLiteral("LabelHint"), hintDesign);
    labelHint_->setMinimumWidth(labelHint_->fontMetrics().horizontalAdvance(hintDesign) + 4);
    outer->addWidget(labelHint_);

    auto* middle = new QHBoxLayout;
    pictureField_ = new PictureSurface(QStringLiteral("PictureField"), kFieldSize);
    // Tab focus only: a click does not focus the field by itself, so the press and move handlers
    // call TakeFocus and draw the cursor themselves.
    pictureField_->setFocusPolicy(Qt::TabFocus);
    middle->addWidget(pictureField_, 0, Qt::AlignTop);
    middle->addSpacing(12);
    middle->addWidget(BuildSidePanel(), 0, Qt::AlignTop);
    middle->addStretch(1);
    outer->addLayout(middle);
    outer->addStretch(1);
    return board;
}

QWidget* MainWindow::BuildSidePanel() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    auto* moves = new QHBoxLayout;
    labelBest_ = MakeLabel(QStringLiteral("LabelBest"), QStringLiteral("最短???手"));
    labelLimit_ = MakeLabel(QStringLiteral("LabelLimit"), QStringLiteral("制限???手"));
    moves->addWidget(labelBest_);
    moves->addSpacing(16);
    moves->addWidget(labelLimit_);
    moves->addStretch(1);
    column->addLayout(moves);

    // Each text is 23 characters at an advance of 8 pixels, 184 in all, the width of kNextSize, so
    // every number stands over its own 24-pixel pair.
    const std::array<QString, 2> nextNumbers{QStringLiteral(" 1  2  3  4  5  6  7  8"),
                                             QStringLiteral(" 9 10 11 12 13 14 15 16")};
    for (int box = 0; box < 2; ++box) {
        auto* numbers = new QLabel(nextNumbers[static_cast<std::size_t>(box)]);
        numbers->setObjectName(ControlName(QStringLiteral("LabelNext"), box));
        numbers->setFont(LabelFontWithAdvance(kNextNumberAdvance));
        numbers->setContentsMargins(0, 0, 0, 0);
        numbers->setIndent(0);
        numbers->setMargin(0);
        auto* surface =
            new PictureSurface(ControlName(QStringLiteral("PictureNext"), box), kNextSize);
        surface->setFocusPolicy(Qt::TabFocus);
        pictureNext_[static_cast<std::size_t>(box)] = surface;
        column->addWidget(numbers);
        column->addWidget(surface);
    }
    column->addSpacing(8);

    // The random-colour strip with the colour pictures Image2(i) right above its cells.
    auto* tools = new QHBoxLayout;
    auto* randomBlock = new QWidget;
    // The block holds the row of colour pictures over the strip: 113 wide and 16 + 17 = 33 pixels
    // high.
    randomBlock->setFixedSize(kRandomSize.width(), kCellSize.height() + kRandomSize.height());
    for (int i = 0; i < kRandomColours; ++i) {
        auto* colour =
            new ClickableLabel(ControlName(QStringLiteral("Image2"), i), {}, randomBlock);
        randomColours_[static_cast<std::size_t>(i)] = colour;
        // Colour i shows the picture of cell code i + 1, so colour 0 looks like palette code 1.
        colour->setPixmap(Pictures::Image1(i + 1));
        colour->setGeometry(kRandomPitch * i, 0, kCellSize.width(), kCellSize.height());
    }
    pictureRandom_ = new PictureSurface(QStringLiteral("PictureRandom"), kRandomSize, randomBlock);
    // The strip sits right under the colour pictures, at y = 16.
    pictureRandom_->move(0, kCellSize.height());
    tools->addWidget(randomBlock, 0, Qt::AlignTop);
    tools->addSpacing(16);

    auto* palette = new QGridLayout;
    palette->setSpacing(2);
    // The grid has five columns and two rows; palette_ is filled at i * 2 + row, so the top code 1
    // lands at 0, the bottom code 0 at 1 and the top code 2 at 2.
    for (int i = 0; i < 5; ++i) {
        for (int row = 0; row < 2; ++row) {
            const CellCode code =
                (row == 0 ? kPaletteTop : kPaletteBottom)[static_cast<std::size_t>(i)];
            auto* picture = new ClickableLabel(ControlName(QStringLiteral("Image1"), code));
            picture->setPixmap(Pictures::Image1(code));
            picture->setProperty("Tag", PaletteTag(code));
            picture->setFixedSize(kCellSize);
            palette_[static_cast<std::size_t>(i * 2 + row)] = {picture, code};
            palette->addWidget(picture, row, i);
        }
    }
    tools->addLayout(palette);
    tools->addSpacing(12);

    auto* selections = new QGridLayout;
    selections->setSpacing(2);
    const std::array<QString, 2> selectionLabels{QStringLiteral("LabelCurSelL"),
                                                 QStringLiteral("LabelCurSelR")};
    const std::array<QString, 2> selectionTexts{QStringLiteral("Ｌ"), QStringLiteral("Ｒ")};
    for (int button = 0; button < 2; ++button) {
        auto* label = MakeLabel(selectionLabels[static_cast<std::size_t>(button)],
                                selectionTexts[static_cast<std::size_t>(button)]);
        auto* picture =
            new PictureSurface(ControlName(QStringLiteral("PictureCurSel"), button), kCellSize);
        pictureCurSel_[static_cast<std::size_t>(button)] = picture;
        selections->addWidget(label, button, 0);
        selections->addWidget(picture, button, 1);
    }
    tools->addLayout(selections);
    tools->addSpacing(8);
    pictureDir_ = new PictureSurface(QStringLiteral("PictureDir"), kDirSize);
    tools->addWidget(pictureDir_, 0, Qt::AlignTop);
    tools->addStretch(1);
    column->addLayout(tools);
    column->addSpacing(8);
    column->addWidget(BuildCountTable(), 0, Qt::AlignLeft);
    return panel;
}

QWidget* MainWindow::BuildCountTable() {
    // The table has three rows of counts and builds every cell with MakeLabel, so its labels take
    // the same font as the others.
    const CountTable table = zeka::BuildCountTable(
        {.RowTexts = {QStringLiteral("フィールド"), QStringLiteral("ＮＥＸＴ"),
                      QStringLiteral("計")},
         .Notes = {},
         .ColumnSpacing = 10,
         .WidestNumber = QStringLiteral("000"),
         .WidestTotal = {},
         .CellText = QStringLiteral("?"),
         .Boxed = false},
        [](const QString& name, const QString& text) -> QLabel* { return MakeLabel(name, text); });
    std::copy(table.Cells.begin(), table.Cells.end(), labelStatus_.begin());
    // Of the copied cells, only cell 12 starts with a dash instead of the cell text "?".
    labelStatus_[12]->setText(QStringLiteral("－"));
    return table.Table;
}

void MainWindow::Startup() {
    // Cancelled file dialogs come back as FileDialogOutcome::Cancelled (Prompts).
    ReadStartupSettings(prompts_, state_);

    state_.CurrentProblem = kFirstProblem;
    {
        const QSignalBlocker blocker(hScrollQSel_);
        hScrollQSel_->setValue(kFirstProblem);
    }
    PutQNum();

    // The editor state goes back to its defaults and the history is cleared, so no undo reaches
    // back before start-up; both selection pictures are drawn from those defaults.
    editor_ = EditorState{};
    history_.Clear();
    SetSelection(0, editor_.CurSel[0]);
    SetSelection(1, editor_.CurSel[1]);

    // The problem set is initialized after the settings are read, and only then drawn.
    InitProblemSet(state_.Problems);
    PutQuest();

    PutDirection();
    toolbar1_->setVisible(true);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (ConfirmQuit(prompts_, state_)) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool MainWindow::event(QEvent* event) {
    // The activation happens only when the unblocked window is shown and no other modal window is
    // still open.
    if (event->type() == QEvent::WindowUnblocked && isVisible() &&
        QApplication::activeModalWidget() == nullptr) {
        activateWindow();
    }
    return QMainWindow::event(event);
}

void MainWindow::UpdateCaption() {
    setWindowTitle(QString::fromStdString(WindowCaption(state_)));
}

EditorHeading MainWindow::Heading() const {
    // Every value is read from the widgets themselves, so the heading matches what the window
    // shows now.
    return {.Geometry = geometry(),
            .Caption = windowTitle(),
            .QNum = labelQNum_->text(),
            .Quest = labelQuest_->text(),
            .Hint = labelHint_->text(),
            .Best = labelBest_->text(),
            .Limit = labelLimit_->text(),
            .RandomStrip = pictureRandom_->Image()};
}

ClickableLabel* MainWindow::Label(const QString& objectName) const {
    // Returns nullptr when no ClickableLabel child carries that name.
    return findChild<ClickableLabel*>(objectName);
}

}  // namespace zeka
