/*
 * Checks every non-blank problem of the set in turn and lists one result row per problem. The
 * constructor collects the problem numbers and starts the first search on a SolveJob; each
 * Finished result either becomes a row at once or, for a problem with random blobs, starts a sweep
 * of seeds 1..N whose summary is attached to the waiting row in pending_. The index of the problem
 * being solved is always rows_.size(), so every problem must add exactly one row before StartNext
 * runs again. stopping_, set by 中止 or by closing, makes StartNext and StartSeed end the check at
 * the next result.
 */
#include "solvewindows/setcheckwindow.h"

#include <QBrush>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/fileio.h"
#include "core/management.h"
#include "solvewindows/solvejob.h"
#include "solvewindows/solvewindow.h"
#include "ui/pictures/labelfont.h"
#include "ui/shell.h"

namespace zeka {

namespace {

// Background colours for marked rows: a stopped row takes kStoppedColour first, then an unsolvable
// row kUnsolvableColour, and any other marked row kAnotherColour.
const QColor kUnsolvableColour(0xff, 0xd0, 0xd0);
const QColor kAnotherColour(0xff, 0xf0, 0xb0);
const QColor kStoppedColour(0xd8, 0xd8, 0xf0);
// This column and the last one keep the default alignment in AddRow; every other column is
// centred.
constexpr int kConditionColumn = 1;
// The check only needs to see whether a second shortest solution exists.
constexpr int kCheckListedSolutions = 2;
constexpr int kClockMs = 100;  // the elapsed time's refresh

// With autoDefault off, a button that has focus does not become the dialog's default button, so
// Enter is not taken by 中止, CSV保存 or 閉じる.
QPushButton* MakeButton(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// sweepSeeds below 1 is raised to 1.
SetCheckWindow::SetCheckWindow(const ProblemSet& problems, const RuleSet& rules, Prompts& prompts,
                               SelectFunction select, QWidget* parent, SolveOptions base,
                               int sweepSeeds)
    : QDialog(parent),
      problems_(problems),
      rules_(rules),
      prompts_(prompts),
      select_(std::move(select)),
      base_(std::move(base)),
      sweepSeeds_(std::max(1, sweepSeeds)) {
    setObjectName(QStringLiteral("FormCheck"));
    setWindowTitle(QStringLiteral("全問チェック"));
    setModal(true);
    if (base_.TimeLimitMs == 0)
        base_.TimeLimitMs = kCheckTimeLimitMs;
    // The listing is capped at two whatever base asks, since each row only needs to know whether a
    // second shortest solution exists.
    base_.MaxSolutions = kCheckListedSolutions;
    base_.LowPriority = true;
    // Only non-blank problems are kept, in number order; grid rows and rows_ follow this same
    // order.
    for (int number = kFirstProblem; number <= kLastProblem; ++number) {
        if (!IsBlankProblem(problems_[number]))
            numbers_.push_back(number);
    }
    job_ = new SolveJob(this);
    connect(job_, &SolveJob::Finished, this, &SetCheckWindow::OnFinished);
    BuildControls();
    // BuildControls has already shown the count once with checking_ still false and the clock not
    // started, which is why ShowCount tests clock_.isValid().
    checking_ = true;
    clock_.start();
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(kClockMs);
    connect(clockTimer_, &QTimer::timeout, this, &SetCheckWindow::ShowCount);
    clockTimer_->start();
    // With no non-blank problems, StartNext ends the check straight away.
    StartNext();
}

SetCheckWindow::~SetCheckWindow() = default;

void SetCheckWindow::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* progressRow = new QHBoxLayout;
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("ProgressCheck"));
    // The maximum is at least 1 so that an empty set does not give a 0..0 range, which
    // QProgressBar draws as a busy indicator.
    progress_->setRange(0, std::max<int>(1, static_cast<int>(numbers_.size())));
    progress_->setValue(0);
    progress_->setTextVisible(false);
    commandStop_ = MakeButton(QStringLiteral("CommandStop"), QStringLiteral("中止"));
    connect(commandStop_, &QPushButton::clicked, this, &SetCheckWindow::StopCommand);
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(commandStop_);
    outer->addLayout(progressRow);

    auto* textRow = new QHBoxLayout;
    labelProgress_ = new QLabel;
    labelProgress_->setObjectName(QStringLiteral("LabelCheckProgress"));
    labelElapsed_ = new QLabel;
    labelElapsed_->setObjectName(QStringLiteral("LabelElapsed"));
    for (QLabel* label : {labelProgress_, labelElapsed_})
        label->setFont(LabelFont());
    textRow->addWidget(labelProgress_, 1);
    textRow->addWidget(labelElapsed_);
    outer->addLayout(textRow);

    grid_ = new QTableWidget(0, kCheckColumns);
    grid_->setObjectName(QStringLiteral("GridCheck"));
    QStringList header;
    for (const std::string& text : CheckHeader())
        header << QString::fromStdString(text);
    grid_->setHorizontalHeaderLabels(header);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setVisible(false);
    grid_->setTabKeyNavigation(false);                       // Tab goes on to the next control
    grid_->horizontalHeader()->setStretchLastSection(true);  // the table fills its width
    grid_->setMinimumSize(720, 300);
    grid_->installEventFilter(this);
    // A grid row's index is also its index in rows_, since AddRow appends to both together and the
    // table is never sorted.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (select_ && row >= 0 && row < static_cast<int>(rows_.size()))
            select_(rows_[static_cast<std::size_t>(row)].Number);
    });
    outer->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    commandSave_ = MakeButton(QStringLiteral("CommandSave"), QStringLiteral("CSV保存(&S)..."));
    commandSave_->setEnabled(false);
    connect(commandSave_, &QPushButton::clicked, this, &SetCheckWindow::SaveCommand);
    auto* close = MakeButton(QStringLiteral("CommandClose"), QStringLiteral("閉じる"));
    connect(close, &QPushButton::clicked, this, &SetCheckWindow::reject);
    buttons->addStretch(1);
    buttons->addWidget(commandSave_);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    ShowCount();
}

// Refreshed every kClockMs and after each row. While checking, the label names the problem being
// searched now: with 3 rows done out of 10 it reads "もんだい 4 / 10" with numbers_[3].
void SetCheckWindow::ShowCount() {
    const int total = static_cast<int>(numbers_.size());
    const int done = static_cast<int>(rows_.size());
    progress_->setValue(done);
    if (checking_ && done < total) {
        labelProgress_->setText(QStringLiteral("もんだい %1 / %2（%3番）")
                                    .arg(done + 1)
                                    .arg(total)
                                    .arg(numbers_[static_cast<std::size_t>(done)]));
    } else {
        // At the end, a row counts as fully checked when it was not stopped and its seed sweep, if
        // any, left no seed unknown.
        int fully = 0;
        for (const CheckRow& row : rows_) {
            if (!CheckRowStopped(row) && !(row.Sweep && row.Sweep->Unknown > 0))
                ++fully;
        }
        labelProgress_->setText(
            QStringLiteral("%1 / %2 問をチェックしました（最後まで調べたのは%3問）")
                .arg(done)
                .arg(total)
                .arg(fully));
    }
    // Milliseconds become seconds with one decimal, e.g. 12345 ms shows as 12.3.
    labelElapsed_->setText(
        QStringLiteral("経過 %1 秒")
            .arg(static_cast<double>(clock_.isValid() ? clock_.elapsed() : 0) / 1000.0, 0, 'f', 1));
}

void SetCheckWindow::StartNext() {
    if (stopping_ || rows_.size() >= numbers_.size()) {
        EndCheck();
        return;
    }
    ShowCount();
    // The problem at index rows_.size() is the next one, as one row has been added for each
    // problem before it.
    const int number = numbers_[rows_.size()];
    job_->Start(problems_[number], rules_, base_);
}

void SetCheckWindow::OnFinished(const SolveResult& result) {
    // A result while pending_ holds a row belongs to one seed of the sweep, not to a problem.
    if (pending_) {
        OnSeedFinished(result);
        return;
    }
    const int number = numbers_[rows_.size()];
    const Problem& problem = problems_[number];
    // The row records base_.Seed, the seed of this first search.
    CheckRow row = MakeCheckRow(number, problem, result, base_.Seed);
    // After a stop, or when the problem uses no random blobs within the moves searched, the row is
    // added without a sweep.
    if (stopping_ || !UsesRandomBlobs(problem, result.MaxMoves)) {
        AddRow(row);
        StartNext();
        return;
    }
    pending_ = row;
    sweep_ = SeedSweepSummary{sweepSeeds_, 0, 0};
    sweepUnsolvable_ = 0;
    // The whole sweep shares one problem's TimeLimitMs, counted from here and separate from the
    // time the first search took.
    sweepClock_.start();
    StartSeed();
}

void SetCheckWindow::StartSeed() {
    // Seeds finished so far; the next seed is tried + 1, so the sweep runs seeds 1, 2, … whatever
    // base_.Seed is.
    const int tried = sweep_.Solvable + sweepUnsolvable_ + sweep_.Unknown;
    // Each seed gets only the time still left: with 30000 ms and 29000 ms gone, the next seed may
    // search for 1000 ms.
    const std::int64_t left = base_.TimeLimitMs - sweepClock_.elapsed();
    if (stopping_ || tried >= sweep_.Seeds || left <= 0) {
        EndSweep();
        return;
    }
    SolveOptions options = base_;
    options.Seed = static_cast<std::uint64_t>(tried) + 1;
    options.FirstOnly = true;  // only whether there is a solution and how short
    options.MaxSolutions = 1;
    options.TimeLimitMs = left;
    job_->Start(problems_[pending_->Number], rules_, options);
}

// A seed with any solution counts as solvable; only a proven Unsolvable counts as unsolvable, and
// a search stopped by time or Cancel counts as unknown.
void SetCheckWindow::OnSeedFinished(const SolveResult& result) {
    if (result.Shortest)
        ++sweep_.Solvable;
    else if (result.Status == SolveStatus::Unsolvable)
        ++sweepUnsolvable_;
    else
        ++sweep_.Unknown;
    StartSeed();
}

void SetCheckWindow::EndSweep() {
    // Seeds the time did not reach count as not known.
    sweep_.Unknown = sweep_.Seeds - sweep_.Solvable - sweepUnsolvable_;
    CheckRow row = *pending_;
    row.Sweep = sweep_;
    // Cleared before AddRow and StartNext, so the next Finished is read as a problem result again.
    pending_.reset();
    AddRow(row);
    StartNext();
}

void SetCheckWindow::AddRow(const CheckRow& row) {
    rows_.push_back(row);
    const int index = grid_->rowCount();
    grid_->insertRow(index);
    // CheckFields is expected to give one field for each of the kCheckColumns columns.
    const std::vector<std::string> fields = CheckFields(row);
    const bool marked = CheckRowMarked(row);
    const QColor colour = CheckRowStopped(row)                    ? kStoppedColour
                          : row.Status == SolveStatus::Unsolvable ? kUnsolvableColour
                                                                  : kAnotherColour;
    for (int column = 0; column < kCheckColumns; ++column) {
        auto* item =
            new QTableWidgetItem(QString::fromStdString(fields[static_cast<std::size_t>(column)]));
        if (column != kConditionColumn && column != kCheckColumns - 1)
            item->setTextAlignment(Qt::AlignCenter);
        // Unmarked rows keep the table's default background.
        if (marked)
            item->setBackground(QBrush(colour));
        grid_->setItem(index, column, item);
    }
}

void SetCheckWindow::StopCommand() {
    // Ignored once the check has ended.
    if (!checking_)
        return;
    stopping_ = true;
    // During a seed sweep the cancelled seed ends through OnSeedFinished, StartSeed sees
    // stopping_, and EndSweep adds the row with the seeds it has, before StartNext ends the check.
    job_->Cancel();  // the current problem's row comes back as stopped, then the check ends
}

// Reached from StartNext only, once every problem has a row or a stop was asked for.
void SetCheckWindow::EndCheck() {
    checking_ = false;
    if (clockTimer_ != nullptr)
        clockTimer_->stop();
    commandStop_->setEnabled(false);
    commandSave_->setEnabled(true);
    ShowCount();
    // Columns are fitted to their contents, with the last one set to stretch again so that it
    // still fills the width.
    grid_->resizeColumnsToContents();
    grid_->horizontalHeader()->setStretchLastSection(true);
    emit CheckFinished();
}

// Saves the rows listed so far, even when the check was stopped.
void SetCheckWindow::SaveCommand() {
    FileDialogRequest request;
    request.Title = QStringLiteral("CSV保存");
    request.Filter = QStringLiteral("CSVファイル(*.csv)|*.csv");
    request.ProposedName = QStringLiteral("check.csv");
    const FileDialogResult chosen = prompts_.SaveFile(request);
    // A dialog failure shows an error box; a cancelled dialog returns without a word.
    if (chosen.Outcome == FileDialogOutcome::Failed) {
        ShowErrorBox(prompts_, chosen.ErrorNumber, chosen.ErrorDescription);
        return;
    }
    if (chosen.Outcome != FileDialogOutcome::Accepted)
        return;
    const QString name = QFileInfo(chosen.Path).fileName();
    // An existing file is replaced only after a Yes.
    if (QFileInfo::exists(chosen.Path) &&
        prompts_.Message(QStringLiteral("%1 はすでにあります。置き換えますか？").arg(name),
                         QStringLiteral("CSV保存"), MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // WriteFileAtomically returns an error only when the write failed; the message uses \r between
    // its lines.
    if (const std::optional<FileError> error =
            WriteFileAtomically(chosen.Path.toStdString(), CheckTableCsv(rows_))) {
        prompts_.Message(
            QStringLiteral("%1 に保存できませんでした。\rエラーコード %2\r%3")
                .arg(chosen.Path)
                .arg(error->Number)
                .arg(ErrorDescription(error->Number, QString::fromStdString(error->Description))),
            QStringLiteral("エラー"), MessageButtons::Ok);
    }
}

// Enter or Return on the grid selects the current row's problem, like a double-click, and is
// always consumed, even with no row, so the dialog does not act on it too.
bool SetCheckWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const int row = grid_->currentRow();
            if (select_ && row >= 0 && row < static_cast<int>(rows_.size()))
                select_(rows_[static_cast<std::size_t>(row)].Number);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Closing stops the check the same way as 中止, so the cancelled job's result does not start another
// problem.
void SetCheckWindow::reject() {
    stopping_ = true;
    job_->Cancel();
    QDialog::reject();
}

}  // namespace zeka
