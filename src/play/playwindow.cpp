// Form10: its controls, loading from the editor, and the three commands.
#include "play/playwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "play/inputhold.h"
#include "play/playicons.h"
#include "ui/clickablelabel.h"
#include "ui/counttable.h"
#include "ui/pictures/labelfont.h"
#include "ui/pictures/pictures.h"
#include "ui/picturesurface.h"

namespace zeka {

namespace {

constexpr int kLabelPixels = 14;
constexpr int kNextNumberAdvance = 8;  // three characters per 24-pixel pair
constexpr QSize kFieldSize{128, 256};
constexpr QSize kNextSize{184, 32};
constexpr QSize kRandomSize{113, 17};
constexpr char kCaptionSuffix[] = "（テスト実行中）";
constexpr int kOuterMargin = 6;
constexpr int kRowSpacing = 2;
constexpr int kPanelGap = 8;
constexpr int kGroupGap = 4;
// How long a key release waits for an auto-repeat press with the same time.
constexpr int kRepeatPairingMs = 50;

// Every text label of the window is built here, so all share the pixel font at kLabelPixels; bold
// marks the question number and the condition.
QLabel* MakeLabel(const QString& name, const QString& text, bool bold = false) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    // Labels show problem texts (a hint from a shared file) as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = LabelFont(kLabelPixels);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Milliseconds since the epoch; its value seeds random_ only when options carry no Seed, and a
// fixed Seed makes NextUniform repeat the same numbers from run to run.
std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace

// The order of steps matters. Controls must exist before CopyEditor fills them, and the timers and
// InputHold before the TestRun loads, because Load goes through RunEngine, which calls inputHold_.
PlayWindow::PlayWindow(const AppState& state, Prompts& prompts, const EditorHeading& heading,
                       QWidget* parent, PlayWindowOptions options)
    : QDialog(parent),
      prompts_(prompts),
      options_(options),
      random_(options.Seed.value_or(ClockSeed())) {
    setObjectName(QStringLiteral("Form10"));
    setModal(true);
    BuildControls();
    CopyEditor(heading);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kFallTimerIntervalMs);
    connect(timer1_, &QTimer::timeout, this, &PlayWindow::OnTimer1);
    releaseTimer_ = new QTimer(this);
    releaseTimer_->setSingleShot(true);
    releaseTimer_->setInterval(kRepeatPairingMs);
    connect(releaseTimer_, &QTimer::timeout, this, &PlayWindow::FlushRelease);
    inputHold_ = new InputHold(this);

    // The run gets the current problem, the rules and the stored fall speed, and reaches this
    // window only through its four port interfaces: view, questions, fall timer and random source.
    run_ = std::make_unique<TestRun>(
        state.Current(), state.Rules, state.Settings.General.HScrollSpeed,
        PlayPorts{static_cast<PlayView&>(*this), static_cast<PlayQuestions&>(*this),
                  static_cast<FallTimer&>(*this), static_cast<RandomSource&>(*this)});
    RunEngine([this] { run_->Load(); });
    // BuildMenuAndToolbar disables mnuRetry but creates the Retry button enabled, so it is
    // disabled here until GoCommand turns both on.
    retry_->setEnabled(false);
    // With focus on the field, key presses reach KeyEvent through its KeyPressed signal.
    pictureField_->setFocus();
}

PlayWindow::~PlayWindow() = default;

void PlayWindow::BuildControls() {
    // Laid out tightly, so that the window fits the editor's size wherever the editor's
    // content does (CopyEditor).
    auto* outer = new QVBoxLayout(this);
    // Top margin is 0 because the menu bar and the toolbar sit at the top of the same layout.
    outer->setContentsMargins(kOuterMargin, 0, kOuterMargin, kOuterMargin);
    outer->setSpacing(kRowSpacing);
    // This must follow the creation of outer, since BuildMenuAndToolbar calls layout()->setMenuBar
    // and adds the toolbar to layout() as its first widget.
    BuildMenuAndToolbar();

    auto* top = new QHBoxLayout;
    top->addWidget(MakeLabel(QStringLiteral("LabelQNum"), QStringLiteral("もんだい???"), true));
    top->addSpacing(12);
    top->addWidget(
        MakeLabel(QStringLiteral("LabelQuest"), QStringLiteral("条件がありません"), true), 1);
    outer->addLayout(top);
    outer->addWidget(MakeLabel(QStringLiteral("LabelHint"), QString()));

    auto* middle = new QHBoxLayout;
    pictureField_ = new PictureSurface(QStringLiteral("PictureField"), kFieldSize);
    pictureField_->setFocusPolicy(Qt::StrongFocus);
    // Only presses are connected here; they go through the same KeyEvent path as the window's own
    // key events.
    connect(pictureField_, &PictureSurface::KeyPressed, this,
            [this](QKeyEvent* event) { KeyEvent(event, true); });
    middle->addWidget(pictureField_, 0, Qt::AlignTop);
    middle->addSpacing(kPanelGap);
    middle->addWidget(BuildSidePanel(), 0, Qt::AlignTop);
    middle->addStretch(1);
    outer->addLayout(middle);
    outer->addStretch(1);

    // The hidden start button: default and cancel button before the start, out of sight.
    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    // As default button it is clicked by Enter in the dialog, and DeliverKey clicks it for Enter
    // and Escape while the run is Ready.
    command1_->setDefault(true);
    command1_->setFocusPolicy(Qt::NoFocus);
    // The negative geometry keeps it outside the visible area while it stays enabled and
    // clickable.
    command1_->setGeometry(-100, -100, 10, 10);
    connect(command1_, &QPushButton::clicked, this, [this] { GoCommand(); });
    BuildPictureTables();
}

void PlayWindow::BuildPictureTables() {
    // The invisible picture controls Image1(0..17) and Image1B(0..15): the pictures that
    // DrawCell puts on the field, held by a container that is never shown.
    auto* tables = new QWidget(this);
    tables->setObjectName(QStringLiteral("PictureTables"));
    tables->hide();
    // picture maps a code to its pixmap, and each label is named ControlName(name, code), so one
    // table holds count labels for codes 0..count-1.
    auto addTable = [tables](const QString& name, int count, const QPixmap& (*picture)(int)) {
        for (int code = 0; code < count; ++code) {
            auto* image = new QLabel(tables);
            image->setObjectName(ControlName(name, code));
            image->setPixmap(picture(code));
        }
    };
    addTable(QStringLiteral("Image1"), kImage1Count, &Pictures::Image1);
    addTable(QStringLiteral("Image1B"), kImage1BCount, &Pictures::Image1B);
}

void PlayWindow::BuildMenuAndToolbar() {
    auto* bar = new QMenuBar(this);
    QMenu* menu = bar->addMenu(QStringLiteral("テスト(&T)"));
    menu->setObjectName(QStringLiteral("mnuTestItem"));
    // The menu and its action carry the same object name.
    menu->menuAction()->setObjectName(QStringLiteral("mnuTestItem"));
    mnuGo_ = menu->addAction(QStringLiteral("実行(&G)"));
    mnuGo_->setObjectName(QStringLiteral("mnuGo"));
    mnuRetry_ = menu->addAction(QStringLiteral("やりなおし(&R)"));
    mnuRetry_->setObjectName(QStringLiteral("mnuRetry"));
    mnuRetry_->setEnabled(false);
    mnuEnd_ = menu->addAction(QStringLiteral("終わり(&E)"));
    mnuEnd_->setObjectName(QStringLiteral("mnuEnd"));
    // setMenuBar puts the bar above the layout's items instead of adding it as one of them.
    layout()->setMenuBar(bar);

    auto* toolbar = new QToolBar(QStringLiteral("Toolbar1"), this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setIconSize(QSize(kCellPixels, kCellPixels));
    toolbar->setFocusPolicy(Qt::NoFocus);
    toolbar->addSeparator();
    // Each button's icon comes from PlayToolbarPicture; the key is also its text and its "Key"
    // property, and its object name is Toolbar1_ plus the key.
    auto addButton = [toolbar](const QString& key, const QString& toolTip) {
        QAction* button = toolbar->addAction(PixelArtIcon(PlayToolbarPicture(key)), key);
        button->setObjectName(QStringLiteral("Toolbar1_") + key);
        button->setProperty("Key", key);
        button->setToolTip(toolTip);
        return button;
    };
    goTest_ = addButton(QStringLiteral("GoTest"), QStringLiteral("実行"));
    retry_ = addButton(QStringLiteral("Retry"), QStringLiteral("やりなおし"));
    exitTest_ = addButton(QStringLiteral("ExitTest"), QStringLiteral("終わり"));
    // The tool buttons exist only after the three addAction calls, so their focus policy is set
    // here; keyboard focus then stays on the field when they are clicked.
    for (QWidget* child : toolbar->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    static_cast<QVBoxLayout*>(layout())->addWidget(toolbar);

    // Menu item and toolbar button share one handler per command; each handler does its own Busy
    // and state checks, so a doubled trigger is harmless.
    for (QAction* go : {mnuGo_, goTest_})
        connect(go, &QAction::triggered, this, [this] { GoCommand(); });
    for (QAction* retry : {mnuRetry_, retry_}) {
        connect(retry, &QAction::triggered, this, [this] { GiveUpCommand(); });
    }
    for (QAction* end : {mnuEnd_, exitTest_}) {
        connect(end, &QAction::triggered, this, [this] { EndCommand(); });
    }
}

QWidget* PlayWindow::BuildSidePanel() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRowSpacing);

    auto* moves = new QHBoxLayout;
    moves->addWidget(MakeLabel(QStringLiteral("LabelBest"), QStringLiteral("最短???手")));
    moves->addSpacing(16);
    moves->addWidget(MakeLabel(QStringLiteral("LabelLimit"), QStringLiteral("制限???手")));
    moves->addSpacing(16);
    labelTe_ = MakeLabel(QStringLiteral("LabelTe"), QString());
    moves->addWidget(labelTe_);
    moves->addStretch(1);
    column->addLayout(moves);

    // With kNextNumberAdvance, three characters span 24 pixels, so each number sits over its pair
    // at kPairPitch in PictureNext.
    const std::array<QString, 2> nextNumbers{QStringLiteral(" 1  2  3  4  5  6  7  8"),
                                             QStringLiteral(" 9 10 11 12 13 14 15 16")};
    for (int box = 0; box < 2; ++box) {
        const auto index = static_cast<std::size_t>(box);
        auto* numbers = new QLabel(nextNumbers[index]);
        numbers->setObjectName(ControlName(QStringLiteral("LabelNext"), box));
        numbers->setFont(LabelFontWithAdvance(kNextNumberAdvance));
        numbers->setMargin(0);
        numbers->setIndent(0);
        labelNext_[index] = numbers;
        pictureNext_[index] =
            new PictureSurface(ControlName(QStringLiteral("PictureNext"), box), kNextSize);
        column->addWidget(numbers);
        column->addWidget(pictureNext_[index]);
    }
    column->addSpacing(kGroupGap);

    // The random-colour strip with the colour pictures Image2(i) right above its cells,
    // and the four step labels in two columns beside it.
    auto* randomBlock = new QWidget;
    // The block is one cell row for the colour pictures plus the strip's own height.
    randomBlock->setFixedSize(kRandomSize.width(), kCellPixels + kRandomSize.height());
    for (int i = 0; i < kRandomColours; ++i) {
        auto* colour = new PixelLabel(randomBlock);
        colour->setObjectName(ControlName(QStringLiteral("Image2"), i));
        // Image2(i) shows colour code i+1, so the strip's first cell matches code 1.
        colour->setPixmap(Pictures::Image1(i + 1));
        colour->setGeometry(kPlayRandomPitch * i, 0, kCellPixels, kCellPixels);
    }
    pictureRandom_ = new PictureSurface(QStringLiteral("PictureRandom"), kRandomSize, randomBlock);
    // The strip sits directly under the colour pictures, at y kCellPixels.
    pictureRandom_->move(0, kCellPixels);
    auto* steps = new QGridLayout;
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setHorizontalSpacing(kPanelGap);
    steps->setVerticalSpacing(0);
    for (int i = 0; i < kPlayStLabels; ++i) {
        QLabel* label = MakeLabel(ControlName(QStringLiteral("LabelSt"), i), QString());
        labelSt_[static_cast<std::size_t>(i)] = label;
        // Row i%2, column i/2: labels 0 and 1 fill the first column, and 2 and 3 the second.
        steps->addWidget(label, i % 2, i / 2);
    }
    auto* randomRow = new QHBoxLayout;
    randomRow->addWidget(randomBlock, 0, Qt::AlignTop);
    randomRow->addSpacing(kPanelGap);
    randomRow->addLayout(steps);
    randomRow->addStretch(1);
    column->addLayout(randomRow);
    column->addSpacing(kGroupGap);
    column->addWidget(BuildCountTable(), 0, Qt::AlignLeft);
    return panel;
}

QWidget* PlayWindow::BuildCountTable() {
    const CountTable table = zeka::BuildCountTable(
        {.RowTexts = {QStringLiteral("消した数"), QStringLiteral("今消した数"),
                      QStringLiteral("残り")},
         .Notes = {QStringLiteral("（おじゃま以外）"), QStringLiteral("（おじゃま以外）"),
                   QStringLiteral("（おじゃま含む）")},
         .ColumnSpacing = 4,
         // Three digits, four in the total column: the counts of a long run without a
         // move limit go past 999 there first. A larger count widens its column.
         .WidestNumber = QStringLiteral("000"),
         .WidestTotal = QStringLiteral("0000"),
         .CellText = QString(),
         .Boxed = true},
        [](const QString& name, const QString& text) { return MakeLabel(name, text); });
    // ShowCounters indexes labelStatus_ as row*kPlayCountColumns+column, so the table's cells must
    // come row by row.
    std::copy(table.Cells.begin(), table.Cells.end(), labelStatus_.begin());
    return table.Table;
}

void PlayWindow::CopyEditor(const EditorHeading& heading) {
    // An invalid rectangle leaves the window at the size its layout gives it.
    if (heading.Geometry.isValid())
        setGeometry(heading.Geometry);
    setWindowTitle(heading.Caption + QString::fromUtf8(kCaptionSuffix));
    const std::pair<const char*, const QString*> labels[] = {{"LabelQNum", &heading.QNum},
                                                             {"LabelQuest", &heading.Quest},
                                                             {"LabelHint", &heading.Hint},
                                                             {"LabelBest", &heading.Best},
                                                             {"LabelLimit", &heading.Limit}};
    for (const auto& [name, text] : labels)
        findChild<QLabel*>(QString::fromLatin1(name))->setText(*text);
    // A null strip leaves the surface as built; DrawRandomStrip repaints it later from the
    // problem's RandomCol.
    if (!heading.RandomStrip.isNull())
        pictureRandom_->DrawPicture(0, 0, heading.RandomStrip);
}

void PlayWindow::GoCommand() {
    // Go acts only once, from Ready, and not while the run is inside RunEngine.
    if (Busy() || run_->State() != RunState::Ready)
        return;
    for (QAction* go : {mnuGo_, goTest_})
        go->setEnabled(false);
    command1_->setEnabled(false);
    for (QAction* retry : {mnuRetry_, retry_})
        retry->setEnabled(true);
    // The interval is reset before Go so the first fall comes one full kFallTimerIntervalMs after
    // the start.
    timer1_->setInterval(kFallTimerIntervalMs);
    RunEngine([this] { run_->Go(); });
    // Focus returns to the field so the keys that follow reach KeyEvent.
    pictureField_->setFocus();
}

void PlayWindow::GiveUpCommand() {
    // Only Busy is checked; whether a give-up is allowed in the current state is left to the run.
    if (Busy())
        return;
    RunEngine([this] { run_->GiveUp(); });
}

void PlayWindow::EndCommand() {
    // In the middle of a landing, the collapse or a question the run unwinds as soon as
    // the current pause ends, which is at once; nothing of the run runs after that.
    run_->Abort();
    // Quitting the local loop makes Pause's exec return at once, so the run can unwind after
    // Abort.
    if (pauseLoop_ != nullptr)
        pauseLoop_->quit();
    timer1_->stop();
    // reject and closeEvent both land here, and a second call after the window is hidden skips
    // done.
    if (isVisible())
        done(QDialog::Rejected);
}

void PlayWindow::reject() {
    // Escape and other reject paths go through EndCommand, so the run is aborted and the timer
    // stopped instead of the dialog only hiding.
    EndCommand();
}

void PlayWindow::closeEvent(QCloseEvent* event) {
    // The event is accepted after EndCommand, so the close always goes ahead once the run has been
    // aborted.
    EndCommand();
    event->accept();
}

}  // namespace zeka
