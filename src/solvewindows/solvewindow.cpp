#include "solvewindows/solvewindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "solver/checktable.h"
#include "solvewindows/solutionstrip.h"
#include "solvewindows/solvejob.h"
#include "ui/pictures/labelfont.h"

namespace zeka {

namespace {

constexpr int kClockMs = 100;  // the elapsed time's refresh
enum SolutionColumn { kMovesColumn, kPlacementColumn, kChainColumn, kSolutionColumns };

QLabel* MakeLabel(const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(LabelFont());
    return label;
}

QPushButton* MakeButton(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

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

QString VerdictText(const SolveResult& result) {
    switch (result.Status) {
        case SolveStatus::Solved:
            return QStringLiteral("解あり");
        case SolveStatus::Unsolvable:
            return QStringLiteral("%1手以内に解なし").arg(result.MaxMoves);
        default:
            break;
    }
    switch (result.Stopped) {
        case SolveStop::Cancelled:
            return QStringLiteral("中止しました（見つかった解まで）");
        default:
            return QStringLiteral("打ち切りました（見つかった解まで）");
    }
}

}  // namespace

SolveWindow::SolveWindow(const Problem& problem, const RuleSet& rules, const EditorHeading& heading,
                         ReplayFunction replay, QWidget* parent, SolveOptions base)
    : QDialog(parent),
      problem_(problem),
      rules_(rules),
      replay_(std::move(replay)),
      base_(std::move(base)),
      seed_(base_.Seed) {
    setObjectName(QStringLiteral("FormSolve"));
    setWindowTitle(QStringLiteral("解を探す"));
    setModal(true);
    hasRandom_ = UsesRandomBlobs(problem_, SolveMoveLimit(problem_, rules_, base_.MaxMoves));
    job_ = new SolveJob(this);
    connect(job_, &SolveJob::Progressed, this, &SolveWindow::ShowProgress);
    connect(job_, &SolveJob::Finished, this, &SolveWindow::ShowResult);
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(kClockMs);
    connect(clockTimer_, &QTimer::timeout, this, [this] { ShowElapsed(clock_.elapsed()); });
    BuildControls(heading);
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

    auto* seedRow = new QHBoxLayout;
    auto* labelSeed = MakeLabel(QStringLiteral("LabelSeed"), QStringLiteral("乱数の種"));
    textSeed_ = new QLineEdit(QString::number(seed_));
    textSeed_->setObjectName(QStringLiteral("TextSeed"));
    textSeed_->setMaxLength(20);
    textSeed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), this));
    connect(textSeed_, &QLineEdit::editingFinished, this, &SolveWindow::OnSeedEdited);
    seedRow->addWidget(labelSeed);
    seedRow->addWidget(textSeed_);
    seedRow->addStretch(1);
    labelSeed->setVisible(hasRandom_);
    textSeed_->setVisible(hasRandom_);
    outer->addLayout(seedRow);

    auto* progressRow = new QHBoxLayout;
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("ProgressSolve"));
    progress_->setTextVisible(false);
    commandStop_ = MakeButton(QStringLiteral("CommandStop"), QStringLiteral("中止"));
    connect(commandStop_, &QPushButton::clicked, this, &SolveWindow::StopCommand);
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(commandStop_);
    outer->addLayout(progressRow);
    auto* progressText = new QHBoxLayout;
    labelProgress_ = MakeLabel(QStringLiteral("LabelProgress"));
    labelElapsed_ = MakeLabel(QStringLiteral("LabelElapsed"));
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

    grid_ = new QTableWidget(0, kSolutionColumns);
    grid_->setObjectName(QStringLiteral("GridSolutions"));
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("手数"), QStringLiteral("置き方"), QStringLiteral("連鎖")});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setSectionResizeMode(kPlacementColumn, QHeaderView::Stretch);
    grid_->setMinimumSize(420, 220);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { PlayCommand(); });
    outer->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    commandPlay_ = MakeButton(QStringLiteral("CommandPlay"), QStringLiteral("再生"));
    commandPlay_->setEnabled(false);
    commandPlay_->setVisible(static_cast<bool>(replay_));
    connect(commandPlay_, &QPushButton::clicked, this, &SolveWindow::PlayCommand);
    auto* close = MakeButton(QStringLiteral("CommandClose"), QStringLiteral("閉じる"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(commandPlay_);
    buttons->addWidget(close);
    outer->addLayout(buttons);
}

void SolveWindow::StartSearch() {
    SolveOptions options = base_;
    options.Seed = seed_;
    result_.reset();
    grid_->setRowCount(0);
    commandPlay_->setEnabled(false);
    labelVerdict_->setText(QStringLiteral("探索中…"));
    labelShortest_->clear();
    labelCount_->clear();
    labelAnother_->setVisible(false);
    progress_->setRange(0, 0);  // busy until the first moves are known
    labelProgress_->setText(QStringLiteral("0 局面"));
    commandStop_->setEnabled(true);
    clock_.start();
    ShowElapsed(0);
    clockTimer_->start();
    job_->Start(problem_, rules_, std::move(options));
}

void SolveWindow::StopCommand() {
    job_->Cancel();
}

bool SolveWindow::Searching() const {
    return job_->Running();
}

void SolveWindow::SetSeed(std::uint64_t seed) {
    seed_ = seed;
    textSeed_->setText(QString::number(seed));
    StartSearch();
}

void SolveWindow::OnSeedEdited() {
    bool ok = false;
    const std::uint64_t seed = textSeed_->text().toULongLong(&ok);
    if (!ok) {
        textSeed_->setText(QString::number(seed_));
        return;
    }
    if (seed != seed_)
        SetSeed(seed);
}

void SolveWindow::ShowProgress(const SolveProgress& progress) {
    if (progress.FirstMoves > 0) {
        progress_->setRange(0, progress.FirstMoves);
        progress_->setValue(progress.FirstMove);
    }
    labelProgress_->setText(QStringLiteral("%1 局面　初手 %2 / %3")
                                .arg(progress.Searched)
                                .arg(progress.FirstMove)
                                .arg(progress.FirstMoves));
}

void SolveWindow::ShowElapsed(std::int64_t milliseconds) {
    labelElapsed_->setText(
        QStringLiteral("経過 %1 秒").arg(static_cast<double>(milliseconds) / 1000.0, 0, 'f', 1));
}

void SolveWindow::ShowResult(const SolveResult& result) {
    clockTimer_->stop();
    result_ = result;
    ShowElapsed(result.ElapsedMs);
    commandStop_->setEnabled(false);
    if (progress_->maximum() == 0)
        progress_->setRange(0, 1);
    if (result.Status != SolveStatus::Incomplete)
        progress_->setValue(progress_->maximum());
    labelProgress_->setText(QStringLiteral("%1 局面").arg(result.Searched));
    labelVerdict_->setText(VerdictText(result));
    labelShortest_->setText(result.Shortest ? QStringLiteral("最短 %1手").arg(*result.Shortest)
                                            : QStringLiteral("最短 ―"));
    QString count = QStringLiteral("解の数 %1").arg(result.Count);
    if (result.Count > result.Solutions.size())
        count += QStringLiteral("（%1件を表示）").arg(result.Solutions.size());
    labelCount_->setText(count);
    labelAnother_->setVisible(HasAnotherShortest(result));
    FillSolutions(result);
    emit SearchFinished();
}

void SolveWindow::FillSolutions(const SolveResult& result) {
    grid_->setRowCount(static_cast<int>(result.Solutions.size()));
    int row = 0;
    for (const Solution& solution : result.Solutions) {
        auto* moves = new QTableWidgetItem(QStringLiteral("%1手").arg(solution.Moves.size()));
        auto* placement = new QTableWidgetItem;
        placement->setData(Qt::DecorationRole, SolutionStrip(solution));
        placement->setToolTip(QString::fromStdString(solution.Keys));
        QStringList chains;
        for (const SolvedMove& move : solution.Moves)
            chains << QString::number(move.Chain);
        const int lastChain = solution.Moves.empty() ? 0 : solution.Moves.back().Chain;
        auto* chain = new QTableWidgetItem(lastChain > 0 ? QStringLiteral("%1連鎖").arg(lastChain)
                                                         : QStringLiteral("連鎖なし"));
        chain->setToolTip(QStringLiteral("各手の連鎖 ") + chains.join(QLatin1Char('-')));
        grid_->setItem(row, kMovesColumn, moves);
        grid_->setItem(row, kPlacementColumn, placement);
        grid_->setItem(row, kChainColumn, chain);
        ++row;
    }
    grid_->resizeRowsToContents();
    grid_->resizeColumnToContents(kMovesColumn);
    grid_->resizeColumnToContents(kChainColumn);
    if (!result.Solutions.empty())
        grid_->selectRow(0);
    commandPlay_->setEnabled(!result.Solutions.empty());
}

void SolveWindow::PlayCommand() {
    if (!replay_ || !result_ || result_->Solutions.empty())
        return;
    const int row = std::max(0, grid_->currentRow());
    if (row >= static_cast<int>(result_->Solutions.size()))
        return;
    replay_(*this, result_->Solutions[static_cast<std::size_t>(row)], seed_);
}

void SolveWindow::reject() {
    job_->Cancel();
    QDialog::reject();
}

}  // namespace zeka
