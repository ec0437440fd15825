/*
 * The solve dialog searches its copy of the problem through a SolveJob. It lists solutions in
 * GridSolutions as they are found, then replaces them with the final result's list, and shows the
 * selected one on the SolutionBoard for copying, replaying or setting as the problem's Best. When
 * the first pairs a search can reach hold random blobs, it can also sweep seeds 1..N, one search
 * per seed, recording each outcome in GridSeeds. sweeping_ routes the job's signals: Finished goes
 * to OnSeedFinished during a sweep and to ShowResult otherwise, and progress and found solutions
 * are ignored while sweeping. UpdateCommands follows each change of state to keep the buttons in
 * step.
 */
#include "solvewindows/solvewindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/numbers.h"
#include "solver/checktable.h"
#include "solvewindows/solutionboard.h"
#include "solvewindows/solvejob.h"
#include "ui/pictures/labelfont.h"

namespace zeka {

namespace {

constexpr int kClockMs = 100;         // the elapsed time's refresh
// The bar's range is the move limit times this value, so each depth of the search gets its own
// span of steps.
constexpr int kProgressSteps = 1000;  // of one pass of the search on the bar
constexpr int kMaxSeconds = 3600;
// A sweep shows only each seed's outcome, so each of its searches keeps a single solution.
constexpr int kSweepListed = 1;
constexpr int kStartWidth = 760;
constexpr int kStartHeight = 640;  // a sweep only needs the shortest
// Column indices of GridSolutions, in header order; the last value is the column count.
enum SolutionColumn { kMovesColumn, kPlacementColumn, kChainColumn, kSolutionColumns };
enum SeedColumn {
    kSeedColumn,
    kSeedAnswerColumn,
    kSeedShortestColumn,
    kSeedCountColumn,
    kSeedColumns
};
// Row backgrounds in GridSeeds: one colour for a seed with no solution, one for a seed whose
// search stopped before finding one.
const QColor kUnsolvableColour(0xff, 0xd0, 0xd0);
const QColor kStoppedColour(0xd8, 0xd8, 0xf0);

QLabel* MakeLabel(const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(LabelFont());
    return label;
}

QPushButton* MakeButton(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // Turning off autoDefault keeps a focused button from taking Enter, which the tables handle
    // themselves in eventFilter.
    button->setAutoDefault(false);
    return button;
}

QTableWidget* MakeTable(const QString& name, const QStringList& header) {
    auto* table = new QTableWidget(0, static_cast<int>(header.size()));
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(header);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->setTabKeyNavigation(false);  // Tab goes on to the next control
    return table;
}

// Only Cancelled reads as 中止; every other stop reason reads as 打ち切り.
QString StoppedText(SolveStop stopped, int depth) {
    return stopped == SolveStop::Cancelled ? QStringLiteral("%1手まで探索して中止").arg(depth)
                                           : QStringLiteral("%1手まで探索して打ち切り").arg(depth);
}

// Every status other than Solved or Unsolvable is reported as a stopped search, with the depth it
// reached.
QString VerdictText(const SolveResult& result) {
    switch (result.Status) {
        case SolveStatus::Solved:
            return QStringLiteral("解あり");
        case SolveStatus::Unsolvable:
            return QStringLiteral("%1手以内に解なし").arg(result.MaxMoves);
        default:
            return StoppedText(result.Stopped, result.Depth);
    }
}

// A shortest that is not proven is labelled 暫定; with no shortest at all, a dash is shown.
QString ShortestText(const SolveResult& result) {
    if (!result.Shortest)
        return QStringLiteral("最短 ―");
    return result.ShortestProven ? QStringLiteral("最短 %1手").arg(*result.Shortest)
                                 : QStringLiteral("暫定 %1手").arg(*result.Shortest);
}

// An unfinished search that already has a shortest counts as あり. Only without one does the text
// say where it stopped.
QString SeedAnswerText(const SeedOutcome& outcome) {
    switch (outcome.Status) {
        case SolveStatus::Solved:
            return QStringLiteral("あり");
        case SolveStatus::Unsolvable:
            return QStringLiteral("解なし");
        default:
            return outcome.Shortest ? QStringLiteral("あり")
                                    : StoppedText(outcome.Stopped, outcome.Depth);
    }
}

}  // namespace

// Returns true at the first Cell::Random among the blobs of the first min(moves, kNextPairs)
// pairs; a moves value of 0 or less checks nothing and returns false. For moves 2 it looks at
// Next[0], Next[kNextPairs], Next[1] and Next[kNextPairs + 1].
bool UsesRandomBlobs(const Problem& problem, int moves) {
    // Pair i keeps its upper blob at Next[i] and its lower one at Next[i + 16].
    for (int pair = 0; pair < std::min(moves, kNextPairs); ++pair) {
        for (int blob : {pair, pair + kNextPairs}) {
            if (problem.Next[static_cast<std::size_t>(blob)] == Cell::Random)
                return true;
        }
    }
    return false;
}

SolveWindow::SolveWindow(const Problem& problem, const RuleSet& rules, const EditorHeading& heading,
                         ReplayFunction replay, QWidget* parent, SolveOptions base,
                         SetBestFunction setBest)
    : QDialog(parent),
      problem_(problem),
      rules_(rules),
      replay_(std::move(replay)),
      setBest_(std::move(setBest)),
      base_(std::move(base)),
      seed_(base_.Seed) {
    setObjectName(QStringLiteral("FormSolve"));
    setWindowTitle(QStringLiteral("解を探す"));
    setModal(true);
    // Random blobs matter when any search the window may start reaches them.
    hasRandom_ = UsesRandomBlobs(problem_, SolveMoveLimit(problem_, rules_, kMaxSolveMoves));
    job_ = new SolveJob(this);
    connect(job_, &SolveJob::Progressed, this, &SolveWindow::ShowProgress);
    connect(job_, &SolveJob::SolutionFound, this, &SolveWindow::ShowFound);
    // The same job serves single searches and sweeps; sweeping_ decides which handler gets the
    // result.
    connect(job_, &SolveJob::Finished, this, [this](const SolveResult& result) {
        if (sweeping_)
            OnSeedFinished(result);
        else
            ShowResult(result);
    });
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(kClockMs);
    // Runs every kClockMs while the timer is on. ShowResult and the end of a sweep stop it.
    connect(clockTimer_, &QTimer::timeout, this, [this] { ShowElapsed(clock_.elapsed()); });
    BuildControls(heading);
    // Roomy from the start, so that texts arriving with the results never widen it.
    resize(std::max(sizeHint().width(), kStartWidth), std::max(sizeHint().height(), kStartHeight));
    // The dialog opens already searching. StartSearch reads the controls through Options, so they
    // must be built first.
    StartSearch();
}

SolveWindow::~SolveWindow() {
    // The seed box loses its focus while the dialog below is torn down and would call
    // back into this window after it is gone.
    if (textSeed_ != nullptr)
        textSeed_->disconnect(this);
}

void SolveWindow::BuildControls(const EditorHeading& heading) {
    auto* outer = new QVBoxLayout(this);
    auto* quest = MakeLabel(QStringLiteral("LabelQuest"),
                            heading.QNum + QStringLiteral("　") + heading.Quest);
    outer->addWidget(quest);

    // What to search.
    auto* limits = new QHBoxLayout;
    spinMoves_ = new QSpinBox;
    spinMoves_->setObjectName(QStringLiteral("SpinMoves"));
    spinMoves_->setRange(1, kMaxSolveMoves);
    // base_.MaxMoves is cut to what the problem allows, with a floor of 1 to stay in the spin
    // box's range.
    spinMoves_->setValue(std::max(1, SolveMoveLimit(problem_, rules_, base_.MaxMoves)));
    spinMoves_->setSuffix(QStringLiteral("手"));
    auto* labelMoves = MakeLabel(QStringLiteral("LabelMoves"), QStringLiteral("手数(&M)"));
    labelMoves->setBuddy(spinMoves_);
    QString cap = QStringLiteral("（制限 %1手").arg(problem_.Limit);
    if (problem_.Limit > kMaxSolveMoves)
        cap += QStringLiteral("：探すのは%1手まで").arg(kMaxSolveMoves);
    else if (!rules_.NextLimit)
        cap += QStringLiteral("：手数制限なしのルール");
    labelMovesCap_ = MakeLabel(QStringLiteral("LabelMovesCap"), cap + QStringLiteral("）"));
    spinTime_ = new QSpinBox;
    spinTime_->setObjectName(QStringLiteral("SpinTimeLimit"));
    spinTime_->setRange(0, kMaxSeconds);
    spinTime_->setSpecialValueText(QStringLiteral("なし"));
    spinTime_->setSuffix(QStringLiteral("秒"));
    // Milliseconds are rounded up to whole seconds and clamped: 1500 ms gives 2 s, and 1 ms gives
    // 1 s. A zero or negative limit falls back to kDefaultSolveSeconds. The spin value 0 shows なし
    // and becomes TimeLimitMs 0 in Options.
    spinTime_->setValue(base_.TimeLimitMs > 0
                            ? static_cast<int>(std::clamp<std::int64_t>(
                                  (base_.TimeLimitMs + 999) / 1000, 1, kMaxSeconds))
                            : kDefaultSolveSeconds);
    auto* labelTime = MakeLabel(QStringLiteral("LabelTimeLimit"), QStringLiteral("時間(&T)"));
    labelTime->setBuddy(spinTime_);
    checkFirst_ = new QCheckBox(QStringLiteral("最短だけ(&F)"));
    checkFirst_->setObjectName(QStringLiteral("CheckFirstOnly"));
    checkFirst_->setChecked(base_.FirstOnly);
    commandSearch_ = MakeButton(QStringLiteral("CommandSearch"), QStringLiteral("探す(&G)"));
    connect(commandSearch_, &QPushButton::clicked, this, &SolveWindow::SearchCommand);
    limits->addWidget(labelMoves);
    limits->addWidget(spinMoves_);
    limits->addWidget(labelMovesCap_);
    limits->addSpacing(12);
    limits->addWidget(labelTime);
    limits->addWidget(spinTime_);
    limits->addSpacing(12);
    limits->addWidget(checkFirst_);
    limits->addStretch(1);
    limits->addWidget(commandSearch_);
    outer->addLayout(limits);

    // The seed of random blobs, and the sweep over many seeds.
    auto* seedRow = new QHBoxLayout;
    auto* labelSeed = MakeLabel(QStringLiteral("LabelSeed"), QStringLiteral("乱数の種(&E)"));
    textSeed_ = new QLineEdit(QString::number(seed_));
    textSeed_->setObjectName(QStringLiteral("TextSeed"));
    textSeed_->setMaxLength(20);
    // The validator only allows 1 to 20 digits. A 20-digit number above the 64-bit range still
    // passes here and is turned back by ReadSeed in OnSeedEdited.
    textSeed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), this));
    labelSeed->setBuddy(textSeed_);
    // Fires on Enter and when the box loses focus.
    connect(textSeed_, &QLineEdit::editingFinished, this, &SolveWindow::OnSeedEdited);
    spinSeedCount_ = new QSpinBox;
    spinSeedCount_->setObjectName(QStringLiteral("SpinSeedCount"));
    spinSeedCount_->setRange(1, kMaxSweepSeeds);
    spinSeedCount_->setValue(kDefaultSweepSeeds);
    spinSeedCount_->setSuffix(QStringLiteral("通り"));
    commandSeeds_ =
        MakeButton(QStringLiteral("CommandSeeds"), QStringLiteral("乱数を変えて調べる(&R)"));
    connect(commandSeeds_, &QPushButton::clicked, this, &SolveWindow::SweepCommand);
    labelSeeds_ = MakeLabel(QStringLiteral("LabelSeeds"));
    seedRow->addWidget(labelSeed);
    seedRow->addWidget(textSeed_);
    seedRow->addSpacing(12);
    seedRow->addWidget(spinSeedCount_);
    seedRow->addWidget(commandSeeds_);
    seedRow->addWidget(labelSeeds_, 1);
    // With no random blobs the whole seed row is hidden, along with GridSeeds below.
    for (QWidget* widget : std::initializer_list<QWidget*>{labelSeed, textSeed_, spinSeedCount_,
                                                           commandSeeds_, labelSeeds_})
        widget->setVisible(hasRandom_);
    outer->addLayout(seedRow);

    auto* progressRow = new QHBoxLayout;
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("ProgressSolve"));
    progress_->setTextVisible(false);
    commandStop_ = MakeButton(QStringLiteral("CommandStop"), QStringLiteral("中止(&S)"));
    connect(commandStop_, &QPushButton::clicked, this, &SolveWindow::StopCommand);
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(commandStop_);
    outer->addLayout(progressRow);
    auto* progressText = new QHBoxLayout;
    labelProgress_ = MakeLabel(QStringLiteral("LabelProgress"));
    labelElapsed_ = MakeLabel(QStringLiteral("LabelElapsed"));
    // Texts that change while the search runs never widen the window.
    labelProgress_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    progressText->addWidget(labelProgress_, 1);
    progressText->addWidget(labelElapsed_);
    outer->addLayout(progressText);

    auto* verdict = new QHBoxLayout;
    labelVerdict_ = MakeLabel(QStringLiteral("LabelVerdict"));
    QFont bold = labelVerdict_->font();
    bold.setBold(true);
    labelVerdict_->setFont(bold);
    labelShortest_ = MakeLabel(QStringLiteral("LabelShortest"));
    labelCount_ = MakeLabel(QStringLiteral("LabelCount"));
    labelAnother_ = MakeLabel(QStringLiteral("LabelAnother"), QStringLiteral("別解あり"));
    labelAnother_->setFont(bold);
    labelAnother_->setStyleSheet(QStringLiteral("color: #c00000"));
    labelAnother_->setVisible(false);
    for (QLabel* label : {labelVerdict_, labelShortest_, labelCount_, labelAnother_}) {
        verdict->addWidget(label);
        verdict->addSpacing(16);
    }
    verdict->addStretch(1);
    outer->addLayout(verdict);
    // Like labelProgress_, the sweep text must not widen the window as it grows.
    labelSeeds_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* tables = new QHBoxLayout;
    grid_ = MakeTable(QStringLiteral("GridSolutions"),
                      {QStringLiteral("手数"), QStringLiteral("置き方"), QStringLiteral("連鎖")});
    grid_->horizontalHeader()->setSectionResizeMode(kMovesColumn, QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(kPlacementColumn, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(kChainColumn, QHeaderView::ResizeToContents);
    grid_->setWordWrap(false);
    grid_->setMinimumSize(480, 160);
    // The filter gives the table Enter for replay and ← and → for stepping the board.
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { PlayCommand(); });
    // Each change of the current row redraws the board; FillSolutions blocks this while it refills
    // the table.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { ShowSelected(); });
    tables->addWidget(grid_, 3);
    gridSeeds_ =
        MakeTable(QStringLiteral("GridSeeds"), {QStringLiteral("乱数の種"), QStringLiteral("解"),
                                                QStringLiteral("最短"), QStringLiteral("解の数")});
    gridSeeds_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    gridSeeds_->setMinimumWidth(260);
    gridSeeds_->setToolTip(QStringLiteral("行を選ぶとその乱数の種で探します"));
    gridSeeds_->setVisible(hasRandom_);
    gridSeeds_->installEventFilter(this);
    // Clicking a seed row starts a fresh single search with that seed; this is ignored during a
    // sweep, and for rows that have no recorded outcome.
    connect(gridSeeds_, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (!sweeping_ && row >= 0 && row < static_cast<int>(outcomes_.size()))
            SetSeed(outcomes_[static_cast<std::size_t>(row)].Seed);
    });
    tables->addWidget(gridSeeds_, 2);
    outer->addLayout(tables, 1);

    board_ = new SolutionBoard;
    outer->addWidget(board_);

    auto* buttons = new QHBoxLayout;
    commandSetBest_ =
        MakeButton(QStringLiteral("CommandSetBest"), QStringLiteral("最短手数に設定(&B)"));
    // The set-best and play buttons exist only when their hooks were given.
    commandSetBest_->setVisible(static_cast<bool>(setBest_));
    connect(commandSetBest_, &QPushButton::clicked, this, &SolveWindow::SetBestCommand);
    commandCopy_ = MakeButton(QStringLiteral("CommandCopy"), QStringLiteral("コピー(&C)"));
    connect(commandCopy_, &QPushButton::clicked, this, &SolveWindow::CopyCommand);
    commandPlay_ = MakeButton(QStringLiteral("CommandPlay"), QStringLiteral("再生(&P)"));
    commandPlay_->setVisible(static_cast<bool>(replay_));
    connect(commandPlay_, &QPushButton::clicked, this, &SolveWindow::PlayCommand);
    auto* close = MakeButton(QStringLiteral("CommandClose"), QStringLiteral("閉じる"));
    // Closing goes through the reject override, which stops any search first.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(commandSetBest_);
    buttons->addStretch(1);
    buttons->addWidget(commandCopy_);
    buttons->addWidget(commandPlay_);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    UpdateCommands();
}

// Starts from base_, so its other fields (such as MaxSolutions) carry over. The job later replaces
// Cancel, Progress and Found with its own.
SolveOptions SolveWindow::Options() const {
    SolveOptions options = base_;
    options.Seed = seed_;
    options.MaxMoves = spinMoves_->value();
    options.TimeLimitMs = std::int64_t{spinTime_->value()} * 1000;
    options.FirstOnly = checkFirst_->isChecked();
    options.LowPriority = true;  // the window stays responsive
    return options;
}

void SolveWindow::SearchCommand() {
    // Ignored during a sweep, which owns the job until it ends.
    if (sweeping_)
        return;
    StartSearch();
}

void SolveWindow::StartSearch() {
    // Clearing result_ lets ShowFound list solutions again and disables set-best until a new
    // result arrives.
    result_.reset();
    listed_.clear();
    grid_->setRowCount(0);
    board_->SetSolution(nullptr);
    labelVerdict_->setText(QStringLiteral("探索中…"));
    labelShortest_->clear();
    labelCount_->clear();
    labelAnother_->setVisible(false);
    // A 0..0 range shows a busy bar; ShowProgress switches to a real range once the first moves
    // are counted.
    progress_->setRange(0, 0);  // busy until the first moves are known
    labelProgress_->setText(QStringLiteral("0 局面"));
    clock_.start();
    ShowElapsed(0);
    clockTimer_->start();
    // Start drops any search still running, and its Finished with it.
    job_->Start(problem_, rules_, Options(), true);
    UpdateCommands();
}

void SolveWindow::StopCommand() {
    // A sweep keeps the stopped seed as stopped and ends there.
    stopSweep_ = sweeping_;
    job_->Cancel();
}

bool SolveWindow::Searching() const {
    // True only for a single search; a running sweep does not count.
    return job_->Running() && !sweeping_;
}

void SolveWindow::SetSeed(std::uint64_t seed) {
    if (sweeping_)
        return;
    seed_ = seed;
    textSeed_->setText(QString::number(seed));
    StartSearch();
}

// Text ReadSeed rejects is replaced by the current seed. An unchanged seed does not restart the
// search.
void SolveWindow::OnSeedEdited() {
    // The one seed reader of zeka-cli and the windows: 0 .. 2^64 - 1, digits only.
    const std::optional<std::uint64_t> seed = ReadSeed(textSeed_->text().toStdString());
    if (!seed) {
        textSeed_->setText(QString::number(seed_));
        return;
    }
    if (*seed != seed_)
        SetSeed(*seed);
}

void SolveWindow::ShowProgress(const SolveProgress& progress) {
    if (sweeping_)
        return;  // the bar counts the seeds
    // Until the search reports both a depth and its count of first moves, only the text is
    // updated.
    if (progress.FirstMoves > 0 && progress.Depth > 0) {
        // Pass by pass: the bar is full only when the search has ended.
        const int moves = std::max(1, SolveMoveLimit(problem_, rules_, spinMoves_->value()));
        progress_->setRange(0, moves * kProgressSteps);
        // With 5 moves at depth 3, first move 4 of 22: within = 4000 / 22 = 181 and the value is
        // 2000 + 181 = 2181 of 5000. The cap at the maximum minus 1 leaves filling the bar to
        // ShowResult.
        const int within = progress.FirstMove * kProgressSteps / progress.FirstMoves;
        progress_->setValue(
            std::min(moves * kProgressSteps - 1, (progress.Depth - 1) * kProgressSteps + within));
    }
    labelProgress_->setText(QStringLiteral("%1手目まで探索中　%2 局面　初手 %3 / %4")
                                .arg(progress.Depth)
                                .arg(progress.Searched)
                                .arg(progress.FirstMove)
                                .arg(progress.FirstMoves));
}

void SolveWindow::ShowElapsed(std::int64_t milliseconds) {
    labelElapsed_->setText(
        QStringLiteral("経過 %1 秒").arg(static_cast<double>(milliseconds) / 1000.0, 0, 'f', 1));
}

void SolveWindow::ShowFound(const Solution& solution) {
    // Found solutions are ignored once the final result is in, during a sweep, or after
    // base_.MaxSolutions have been listed.
    if (result_ || sweeping_ || static_cast<int>(listed_.size()) >= base_.MaxSolutions)
        return;
    listed_.push_back(solution);
    const int row = grid_->rowCount();
    grid_->insertRow(row);
    grid_->setItem(row, kMovesColumn,
                   new QTableWidgetItem(QStringLiteral("%1手").arg(solution.Moves.size())));
    grid_->setItem(row, kPlacementColumn, new QTableWidgetItem(PlacementsText(solution)));
    const int lastChain = solution.Moves.empty() ? 0 : solution.Moves.back().Chain;
    grid_->setItem(row, kChainColumn, new QTableWidgetItem(ChainText(lastChain)));
    // The first solution found is selected at once.
    if (row == 0)
        grid_->selectRow(0);
    labelCount_->setText(QStringLiteral("見つかった解 %1").arg(listed_.size()));
    UpdateCommands();
}

void SolveWindow::ShowResult(const SolveResult& result) {
    clockTimer_->stop();
    const Solution* selected = Selected();
    // The keys of the selected solution are kept so that FillSolutions can select the same
    // solution in the final list.
    const std::string keep = selected != nullptr ? selected->Keys : std::string();
    result_ = result;
    ShowElapsed(result.ElapsedMs);
    // A bar still busy (0..0) gets a 0..1 range so that it can be shown full.
    if (progress_->maximum() == 0)
        progress_->setRange(0, 1);
    // The bar fills only for a complete search or a decided status; an unfinished one keeps its
    // last value.
    if (result.Complete || result.Status != SolveStatus::Incomplete)
        progress_->setValue(progress_->maximum());
    labelProgress_->setText(
        QStringLiteral("%1手まで探索　%2 局面").arg(result.Depth).arg(result.Searched));
    labelVerdict_->setText(VerdictText(result));
    labelShortest_->setText(ShortestText(result));
    QString count = QStringLiteral("解の数 %1").arg(result.Count);
    if (!result.Complete)
        count += QStringLiteral("（見つかった分）");
    // Count can exceed the solutions kept, so the text says how many are shown.
    if (result.Count > result.Solutions.size())
        count += QStringLiteral("（%1件を表示）").arg(result.Solutions.size());
    labelCount_->setText(count);
    labelAnother_->setVisible(HasAnotherShortest(result));
    // The final list replaces the solutions listed while searching.
    listed_ = result.Solutions;
    FillSolutions(listed_, keep);
    UpdateCommands();
    emit SearchFinished();
}

void SolveWindow::FillSolutions(const std::vector<Solution>& solutions, const std::string& keep) {
    // Blocking signals stops every inserted row from redrawing the board; ShowSelected runs once
    // at the end.
    QSignalBlocker blocker(grid_);
    grid_->setRowCount(static_cast<int>(solutions.size()));
    int row = 0;
    int keepRow = 0;
    for (const Solution& solution : solutions) {
        auto* moves = new QTableWidgetItem(QStringLiteral("%1手").arg(solution.Moves.size()));
        auto* placement = new QTableWidgetItem(PlacementsText(solution));
        placement->setToolTip(QString::fromStdString(solution.Keys));
        QStringList chains;
        for (const SolvedMove& move : solution.Moves)
            chains << QString::number(move.Chain);
        const int lastChain = solution.Moves.empty() ? 0 : solution.Moves.back().Chain;
        auto* chain = new QTableWidgetItem(ChainText(lastChain));
        // For three moves with chains 0, 0 and 3, the tooltip reads "各手の連鎖 0-0-3".
        chain->setToolTip(QStringLiteral("各手の連鎖 ") + chains.join(QLatin1Char('-')));
        grid_->setItem(row, kMovesColumn, moves);
        grid_->setItem(row, kPlacementColumn, placement);
        grid_->setItem(row, kChainColumn, chain);
        // When keep is empty or not found, the first row is selected.
        if (!keep.empty() && solution.Keys == keep)
            keepRow = row;
        ++row;
    }
    if (!solutions.empty())
        grid_->selectRow(keepRow);
    blocker.unblock();
    ShowSelected();
}

const Solution* SolveWindow::Selected() const {
    if (listed_.empty())
        return nullptr;
    // With no current row (-1), row 0 is used. The pointer goes into listed_ and is invalid once
    // listed_ is replaced.
    const int row = std::max(0, grid_->currentRow());
    return row < static_cast<int>(listed_.size()) ? &listed_[static_cast<std::size_t>(row)]
                                                  : nullptr;
}

void SolveWindow::ShowSelected() {
    board_->SetSolution(Selected());
}

void SolveWindow::UpdateCommands() {
    // Running also covers a sweep, so search, sweep and stop follow any job in progress.
    const bool busy = job_->Running();
    const bool any = !listed_.empty();
    commandStop_->setEnabled(busy);
    commandSearch_->setEnabled(!busy);
    commandSeeds_->setEnabled(!busy);
    textSeed_->setEnabled(!sweeping_);
    commandPlay_->setEnabled(any && !sweeping_);
    commandCopy_->setEnabled(any);
    // Only a proven shortest within the problem's limit can be its Best.
    commandSetBest_->setEnabled(setBest_ && result_ && result_->Shortest &&
                                result_->ShortestProven && *result_->Shortest >= 1 &&
                                *result_->Shortest <= problem_.Limit &&
                                *result_->Shortest != problem_.Best);
}

void SolveWindow::PlayCommand() {
    const Solution* solution = Selected();
    if (!replay_ || solution == nullptr || sweeping_)
        return;
    const Solution copy = *solution;  // the list may change while the play window runs
    replay_(*this, copy, seed_);
}

void SolveWindow::CopyCommand() {
    if (const Solution* solution = Selected())
        QApplication::clipboard()->setText(SolutionText(*solution, seed_, hasRandom_));
}

void SolveWindow::SetBestCommand() {
    // The button's state is checked again, so a call while it is disabled does nothing and result_
    // is never read empty.
    if (!commandSetBest_->isEnabled())
        return;
    const int best = *result_->Shortest;
    if (setBest_(best)) {
        // The local Best changes only when the hook reports success, which then disables the
        // button because Best equals the shortest.
        problem_.Best = static_cast<std::int16_t>(best);
        labelVerdict_->setText(labelVerdict_->text() +
                               QStringLiteral("（最短手数を%1手にしました）").arg(best));
    }
    UpdateCommands();
}

void SolveWindow::SweepCommand() {
    // A sweep starts only when the job is idle and random blobs matter.
    if (job_->Running() || !hasRandom_)
        return;
    sweeping_ = true;
    stopSweep_ = false;
    sweepSeeds_ = spinSeedCount_->value();
    outcomes_.clear();
    gridSeeds_->setRowCount(0);
    progress_->setRange(0, sweepSeeds_);
    progress_->setValue(0);
    // The clock is restarted for the whole sweep, not for each seed.
    clock_.start();
    clockTimer_->start();
    UpdateCommands();
    NextSeed();
}

void SolveWindow::NextSeed() {
    // The sweep ends when it is stopped or when every seed has an outcome. Both paths update the
    // summary, stop the clock and emit SweepFinished.
    if (stopSweep_ || static_cast<int>(outcomes_.size()) >= sweepSeeds_) {
        sweeping_ = false;
        ShowSweep();
        clockTimer_->stop();
        UpdateCommands();
        emit SweepFinished();
        return;
    }
    ShowSweep();
    SolveOptions options = Options();
    // Seeds run 1, 2, … in order, so GridSeeds row i holds seed i + 1. The user's seed_ is left
    // unchanged.
    options.Seed = static_cast<std::uint64_t>(outcomes_.size()) + 1;
    options.MaxSolutions = kSweepListed;
    // No Found reporting is asked for; only Finished matters to a sweep.
    job_->Start(problem_, rules_, options);
    UpdateCommands();
}

void SolveWindow::OnSeedFinished(const SolveResult& result) {
    SeedOutcome outcome;
    // Computed the same way as in NextSeed; outcomes_ does not change between the two calls, so
    // the numbers match.
    outcome.Seed = static_cast<std::uint64_t>(outcomes_.size()) + 1;
    outcome.Status = result.Status;
    outcome.Stopped = result.Stopped;
    outcome.Shortest = result.Shortest;
    outcome.Count = result.Count;
    outcome.Depth = result.Depth;
    outcomes_.push_back(outcome);
    const int row = gridSeeds_->rowCount();
    gridSeeds_->insertRow(row);
    const QString texts[kSeedColumns] = {
        QString::number(outcome.Seed), SeedAnswerText(outcome),
        outcome.Shortest ? QStringLiteral("%1手").arg(*outcome.Shortest) : QStringLiteral("―"),
        QString::number(outcome.Count)};
    const bool unsolvable = outcome.Status == SolveStatus::Unsolvable;
    // Stopped means the search was unfinished and had no shortest. Such rows, and unsolvable ones,
    // get a background colour.
    const bool stopped = outcome.Status == SolveStatus::Incomplete && !outcome.Shortest;
    for (int column = 0; column < kSeedColumns; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setTextAlignment(Qt::AlignCenter);
        if (unsolvable || stopped)
            item->setBackground(unsolvable ? kUnsolvableColour : kStoppedColour);
        gridSeeds_->setItem(row, column, item);
    }
    progress_->setValue(static_cast<int>(outcomes_.size()));
    // Starting the next seed from here chains the whole sweep through the job's Finished signal.
    NextSeed();
}

// With 10 seeds, 7 of them with a shortest and 2 unfinished without one, the text reads "10通り中
// 7通りで解あり（2通り打ち切り）". While the sweep runs, a counter is put in front.
void SolveWindow::ShowSweep() {
    int solvable = 0;
    int stopped = 0;
    for (const SeedOutcome& outcome : outcomes_) {
        if (outcome.Shortest)
            ++solvable;
        else if (outcome.Status == SolveStatus::Incomplete)
            ++stopped;
    }
    QString text = QStringLiteral("%1通り中 %2通りで解あり").arg(outcomes_.size()).arg(solvable);
    if (stopped > 0)
        text += QStringLiteral("（%1通り打ち切り）").arg(stopped);
    if (sweeping_)
        text =
            QStringLiteral("調べています %1 / %2　").arg(outcomes_.size()).arg(sweepSeeds_) + text;
    labelSeeds_->setText(text);
}

bool SolveWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == grid_) {
            if (enter) {
                PlayCommand();
                return true;
            }
            // ← and → step through the board of the selected solution.
            if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
                board_->Step(key->key() == Qt::Key_Left ? -1 : 1);
                return true;
            }
        } else if (watched == gridSeeds_ && enter) {
            const int row = gridSeeds_->currentRow();
            if (!sweeping_ && row >= 0 && row < static_cast<int>(outcomes_.size()))
                SetSeed(outcomes_[static_cast<std::size_t>(row)].Seed);
            // Enter in the seed table is consumed even during a sweep, when it does nothing.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SolveWindow::reject() {
    // As in StopCommand, the stop flag is set before Cancel's synchronous Finished, so a sweep
    // ends instead of starting another seed. Cancel also waits for the worker before the dialog
    // closes.
    stopSweep_ = sweeping_;
    job_->Cancel();
    QDialog::reject();
}

}  // namespace zeka
