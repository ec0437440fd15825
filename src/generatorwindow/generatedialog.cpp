/*
 * Builds the generator dialog's controls, turns them into a GenerateRequest, and runs that request
 * over a range of problem numbers one at a time. GenerateCommand checks the request, asks before
 * replacing problems that are not blank, sets up the run's state and calls StartNext. Each
 * Finished from the GenerateJob reaches OnFinished, which stores a made problem through the hooks,
 * adds a grid row and calls StartNext again. This repeats until the numbers run out or stopping_
 * is set, and then EndRun gives the inputs back. A QTimer refreshes ShowCount's labels during a
 * run, and StopCommand and reject cancel the job, whose result returns synchronously along the
 * same path.
 */
#include "generatorwindow/generatedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

#include "core/conditions.h"
#include "core/management.h"
#include "generatorwindow/generatejob.h"
#include "ui/controlname.h"
#include "ui/pictures/labelfont.h"

namespace zeka {

namespace {

// ShowCount is refreshed this often, so the elapsed label, shown to tenths of a second, changes
// with each tick.
constexpr int kClockMs = 100;
// Upper bound of SpinGenTime, in seconds per problem.
constexpr int kLongestSeconds = 3600;
constexpr int kDefaultNumber = 3;
constexpr int kDefaultMoves = 3;
constexpr int kDefaultColours = 4;

// autoDefault is off so that a focused button does not take over Enter; only commandGenerate_,
// made default, answers it.
QPushButton* MakeButton(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QSpinBox* MakeSpin(const QString& name, int least, int most, int value) {
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(least, most);
    spin->setValue(value);
    return spin;
}

QCheckBox* MakeCheck(const QString& name, const QString& text, bool checked) {
    auto* check = new QCheckBox(text);
    check->setObjectName(name);
    check->setChecked(checked);
    return check;
}

// The trailing stretch keeps the row's widgets packed to the left of the form cell.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
    return row;
}

}  // namespace

GenerateDialog::GenerateDialog(const AppState& state, Prompts& prompts, GenerateHooks hooks,
                               QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts), hooks_(std::move(hooks)) {
    // The object names set here and on the controls are the ones the header lists.
    setObjectName(QStringLiteral("FormGenerate"));
    setWindowTitle(QStringLiteral("問題を作る"));
    setModal(true);
    // The job and the timer are children of the dialog, so the default destructor deletes the job,
    // and the job's destructor cancels and joins any worker still going.
    job_ = new GenerateJob(this);
    connect(job_, &GenerateJob::Progressed, this, &GenerateDialog::OnProgress);
    connect(job_, &GenerateJob::Finished, this, &GenerateDialog::OnFinished);
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(kClockMs);
    connect(clockTimer_, &QTimer::timeout, this, &GenerateDialog::ShowCount);
    // ApplyKind and ShowCount run after the controls exist so that the enabled state matches the
    // default kind and the labels are filled before the first run.
    BuildControls(state);
    ApplyKind();
    ShowCount();
}

GenerateDialog::~GenerateDialog() = default;

void GenerateDialog::BuildControls(const AppState& state) {
    auto* outer = new QVBoxLayout(this);
    // All input groups sit inside this one widget, so SetInputsEnabled can disable them together
    // during a run.
    inputs_ = new QWidget;
    auto* inputs = new QVBoxLayout(inputs_);
    inputs->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(inputs_);

    // The condition.
    auto* condition = new QGroupBox(QStringLiteral("クリア条件"));
    auto* conditionForm = new QFormLayout(condition);
    comboKind_ = new QComboBox;
    comboKind_->setObjectName(QStringLiteral("ComboGenKind"));
    for (int kind = 0; kind < kQuestKinds; ++kind)
        comboKind_->addItem(QString::fromStdString(QuestCaption(kind)));
    // The combo's index is the kind's code: items are added in code order 0..kQuestKinds-1, and
    // KindFromCode reads the index back.
    comboKind_->setCurrentIndex(KindCode(QuestKind::Chains));
    connect(comboKind_, &QComboBox::currentIndexChanged, this, &GenerateDialog::ApplyKind);
    conditionForm->addRow(QStringLiteral("種類"), comboKind_);
    spinNum_ = MakeSpin(QStringLiteral("SpinGenNum"), 0, 255, kDefaultNumber);
    conditionForm->addRow(QStringLiteral("数の指定"), spinNum_);
    auto* colours = new QHBoxLayout;
    for (int colour = 0; colour < kQuestColours; ++colour) {
        checkCol_[static_cast<std::size_t>(colour)] =
            MakeCheck(ControlName(QStringLiteral("CheckGenCol"), colour),
                      QString::fromStdString(QuestColourName(colour)), colour == 0);
        colours->addWidget(checkCol_[static_cast<std::size_t>(colour)]);
    }
    comboColour_ = new QComboBox;
    comboColour_->setObjectName(QStringLiteral("ComboGenColour"));
    for (int colour = 0; colour < kQuestColours; ++colour)
        comboColour_->addItem(QString::fromStdString(QuestColourName(colour)));
    colours->addWidget(comboColour_);
    colours->addStretch(1);
    conditionForm->addRow(QStringLiteral("色の指定"), colours);
    inputs->addWidget(condition);

    // How the problems are made.
    auto* making = new QGroupBox(QStringLiteral("作り方"));
    auto* makingForm = new QFormLayout(making);
    spinMoves_ = MakeSpin(QStringLiteral("SpinGenMoves"), kMinGenerateMoves, kMaxGenerateMoves,
                          kDefaultMoves);
    makingForm->addRow(QStringLiteral("手数"), Row({spinMoves_, new QLabel(QStringLiteral("手"))}));
    auto* use = new QHBoxLayout;
    for (int colour = 0; colour < kRandomColours; ++colour) {
        checkUse_[static_cast<std::size_t>(colour)] =
            MakeCheck(ControlName(QStringLiteral("CheckGenUse"), colour),
                      QString::fromStdString(QuestColourName(colour)), colour < kDefaultColours);
        use->addWidget(checkUse_[static_cast<std::size_t>(colour)]);
    }
    checkGarbage_ =
        MakeCheck(QStringLiteral("CheckGenGarbage"), QStringLiteral("おじゃまぬぺを使う"), false);
    use->addWidget(checkGarbage_);
    use->addStretch(1);
    makingForm->addRow(QStringLiteral("使う色（3～5色）"), use);
    spinHeight_ =
        MakeSpin(QStringLiteral("SpinGenHeight"), 1, kMaxGenerateHeight, kDefaultGenerateHeight);
    makingForm->addRow(QStringLiteral("フィールドの高さ"),
                       Row({spinHeight_, new QLabel(QStringLiteral("段まで"))}));
    checkUnique_ =
        MakeCheck(QStringLiteral("CheckGenUnique"), QStringLiteral("解はひとつだけ"), true);
    makingForm->addRow(QString(), checkUnique_);
    inputs->addWidget(making);

    // Which problems.
    auto* which = new QGroupBox(QStringLiteral("作るもんだい"));
    auto* whichForm = new QFormLayout(which);
    spinFirst_ =
        MakeSpin(QStringLiteral("SpinGenFirst"), kFirstProblem, kLastProblem, state.CurrentProblem);
    spinCount_ = MakeSpin(QStringLiteral("SpinGenCount"), 1, kLastProblem, 1);
    whichForm->addRow(QStringLiteral("もんだい"),
                      Row({spinFirst_, new QLabel(QStringLiteral("番から")), spinCount_,
                           new QLabel(QStringLiteral("問"))}));
    spinSeed_ = MakeSpin(QStringLiteral("SpinGenSeed"), 0, std::numeric_limits<int>::max(), 1);
    spinTime_ =
        MakeSpin(QStringLiteral("SpinGenTime"), 0, kLongestSeconds, kDefaultGenerateSeconds);
    whichForm->addRow(QStringLiteral("シード"), Row({spinSeed_}));
    whichForm->addRow(QStringLiteral("1問の制限時間"),
                      Row({spinTime_, new QLabel(QStringLiteral("秒（0で制限なし）"))}));
    inputs->addWidget(which);

    // The run.
    auto* progressRow = new QHBoxLayout;
    progressBar_ = new QProgressBar;
    progressBar_->setObjectName(QStringLiteral("ProgressGenerate"));
    // A range of 0..1 at value 0 shows an empty bar until GenerateCommand sets the range to the
    // run's problem count.
    progressBar_->setRange(0, 1);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    commandStop_ = MakeButton(QStringLiteral("CommandStop"), QStringLiteral("中止"));
    commandStop_->setEnabled(false);
    connect(commandStop_, &QPushButton::clicked, this, &GenerateDialog::StopCommand);
    progressRow->addWidget(progressBar_, 1);
    progressRow->addWidget(commandStop_);
    outer->addLayout(progressRow);
    auto* textRow = new QHBoxLayout;
    labelProgress_ = new QLabel;
    labelProgress_->setObjectName(QStringLiteral("LabelGenProgress"));
    labelElapsed_ = new QLabel;
    labelElapsed_->setObjectName(QStringLiteral("LabelElapsed"));
    for (QLabel* label : {labelProgress_, labelElapsed_})
        label->setFont(LabelFont());
    textRow->addWidget(labelProgress_, 1);
    textRow->addWidget(labelElapsed_);
    outer->addLayout(textRow);

    grid_ = new QTableWidget(0, kGenerateColumns);
    grid_->setObjectName(QStringLiteral("GridGenerate"));
    QStringList header;
    for (const std::string& text : GenerateHeader())
        header << QString::fromStdString(text);
    grid_->setHorizontalHeaderLabels(header);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setVisible(false);
    // Column 1 is the condition text; it stretches, and OnFinished leaves it uncentred while every
    // other column is centred.
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->setMinimumSize(560, 160);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // Rows of the grid and rows_ are appended together in OnFinished, so the row index maps
        // directly, and the bounds check guards any index outside rows_.
        if (row < 0 || row >= static_cast<int>(rows_.size()))
            return;
        const GenerateRow& clicked = rows_[static_cast<std::size_t>(row)];
        // Only made problems open, and only when an Open hook was given.
        if (clicked.Status == GenerateStatus::Made && hooks_.Open)
            hooks_.Open(*this, clicked.Number);
    });
    outer->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    commandGenerate_ = MakeButton(QStringLiteral("CommandGenerate"), QStringLiteral("作る(&M)"));
    commandGenerate_->setDefault(true);
    connect(commandGenerate_, &QPushButton::clicked, this, &GenerateDialog::GenerateCommand);
    auto* close = MakeButton(QStringLiteral("CommandClose"), QStringLiteral("閉じる"));
    // Close goes through reject, which cancels a running job first.
    connect(close, &QPushButton::clicked, this, &GenerateDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(commandGenerate_);
    buttons->addWidget(close);
    outer->addLayout(buttons);
}

void GenerateDialog::ApplyKind() {
    // Enables exactly the controls the chosen kind reads; Request uses the same QuestEnabling, so
    // disabled controls never feed the request.
    const QuestEnabling enabling = EnablingForKind(KindFromCode(comboKind_->currentIndex()));
    spinNum_->setEnabled(enabling.Number);
    for (QCheckBox* check : checkCol_)
        check->setEnabled(enabling.ColourChecks);
    comboColour_->setEnabled(enabling.ColourOptions);
}

GenerateRequest GenerateDialog::Request() const {
    GenerateRequest request;
    request.Kind = KindFromCode(comboKind_->currentIndex());
    const QuestEnabling enabling = EnablingForKind(request.Kind);
    // A kind that takes no number sends 0.
    request.QuestNum = static_cast<std::int16_t>(enabling.Number ? spinNum_->value() : 0);
    if (enabling.ColourChecks) {
        // Each checked colour sets its bit: checks on colours 0 and 2 give 1 | 4 = 5.
        int mask = 0;
        for (int colour = 0; colour < kQuestColours; ++colour) {
            if (checkCol_[static_cast<std::size_t>(colour)]->isChecked())
                mask |= 1 << colour;
        }
        request.QuestCol = static_cast<std::int16_t>(mask);
    } else if (enabling.ColourOptions) {
        // The combo's index is shifted by one, so its first colour is sent as 1; when neither
        // colour control applies, QuestCol keeps its default from GenerateRequest.
        request.QuestCol = static_cast<std::int16_t>(comboColour_->currentIndex() + 1);
    }
    request.Moves = spinMoves_->value();
    for (int colour = 0; colour < kRandomColours; ++colour)
        request.Colours[colour] = checkUse_[static_cast<std::size_t>(colour)]->isChecked();
    request.Garbage = checkGarbage_->isChecked();
    request.Height = spinHeight_->value();
    request.Unique = checkUnique_->isChecked();
    // SpinGenSeed is never negative (range 0..INT_MAX), so the cast keeps the value.
    request.Seed = static_cast<std::uint64_t>(spinSeed_->value());
    return request;
}

void GenerateDialog::SetInputsEnabled(bool enabled) {
    inputs_->setEnabled(enabled);
    commandGenerate_->setEnabled(enabled);
    // Stop is enabled exactly when the inputs are not, which is during a run.
    commandStop_->setEnabled(!enabled);
}

void GenerateDialog::GenerateCommand() {
    // Also ignores a Generate click that arrives while a run is already going.
    if (running_)
        return;
    const GenerateRequest request = Request();
    const GenerateRefusal refusal = CheckRequest(request);
    if (refusal != GenerateRefusal::None) {
        prompts_.Message(QString::fromStdString(RefusalMessage(refusal)),
                         QStringLiteral("問題を作る"), MessageButtons::Ok);
        return;
    }
    std::vector<int> numbers;
    int filled = 0;
    // Collects up to spinCount_ numbers from spinFirst_ on, but never past kLastProblem, so a
    // start near the end yields fewer than asked; since spinFirst_ and spinCount_ are at least
    // kFirstProblem and 1, numbers is never empty.
    for (int number = spinFirst_->value();
         number <= kLastProblem && static_cast<int>(numbers.size()) < spinCount_->value();
         ++number) {
        numbers.push_back(number);
        if (!IsBlankProblem(state_.Problems[number]))
            ++filled;
    }
    // The question names the first and last numbers of the run and how many of them already hold a
    // problem; any answer but Yes leaves everything unchanged.
    if (filled > 0) {
        const QString text =
            QStringLiteral(
                "もんだい %1～%2 のうち %3 問は空ではありません。作った問題で置き換えますか？")
                .arg(numbers.front())
                .arg(numbers.back())
                .arg(filled);
        if (prompts_.Message(text, QStringLiteral("問題を作る"), MessageButtons::YesNo) !=
            MessageAnswer::Yes)
            return;
    }
    // The run keeps its own copy of the request and time limit, so edits to the controls during a
    // run do not affect it.
    request_ = request;
    // Seconds to milliseconds, e.g. 60 becomes 60000; 0 is shown to the user as no limit.
    timeLimitMs_ = static_cast<std::int64_t>(spinTime_->value()) * 1000;
    numbers_ = std::move(numbers);
    done_ = 0;
    running_ = true;
    stopping_ = false;
    // Clearing both rows_ and the grid keeps their indices aligned for the double-click handler.
    rows_.clear();
    grid_->setRowCount(0);
    progressBar_->setRange(0, static_cast<int>(numbers_.size()));
    SetInputsEnabled(false);
    // Begin comes before any Store, so the run's changes form one step between Begin and End.
    if (hooks_.Begin)
        hooks_.Begin();
    clock_.start();
    clockTimer_->start();
    StartNext();
}

void GenerateDialog::StartNext() {
    // Ends the run when a stop was asked for or every number is done; EndRun ignores a second
    // call.
    if (stopping_ || done_ >= numbers_.size()) {
        EndRun();
        return;
    }
    // Clears the previous problem's counts so the label does not show them for the new one.
    progress_ = {};
    ShowCount();
    GenerateRequest request = request_;
    // Each problem gets its own seed derived from the run's seed and its position in the run.
    request.Seed = ProblemSeed(request_.Seed, static_cast<int>(done_));
    GenerateOptions options;
    options.TimeLimitMs = timeLimitMs_;
    options.LowPriority = true;  // the window stays responsive
    const int number = numbers_[done_];
    // The job copies its arguments, so the problem is read from state_ at the moment it starts.
    job_->Start(state_.Problems[number], state_.Rules, request, options);
}

void GenerateDialog::OnProgress(const GenerateProgress& progress) {
    progress_ = progress;
    ShowCount();
}

void GenerateDialog::OnFinished(const GenerateResult& result) {
    // done_ still indexes the problem that just finished; it is advanced before StartNext picks
    // the next one.
    const int number = numbers_[done_];
    ++done_;
    // Only made problems are stored; time-outs, stops and refusals just get a row.
    if (result.Status == GenerateStatus::Made && hooks_.Store)
        hooks_.Store(number, result.Made);
    // A Problem carrying only the request's condition fields, so DescribeQuest gives the condition
    // text for the row.
    Problem described;
    described.QuestType = request_.Kind;
    described.QuestCol = request_.QuestCol;
    described.QuestNum = request_.QuestNum;
    GenerateRow row{number,          DescribeQuest(described), result.Status, result.Candidates,
                    result.Searched, result.ElapsedMs};
    rows_.push_back(row);
    const int index = grid_->rowCount();
    grid_->insertRow(index);
    const std::vector<std::string> fields = GenerateFields(row);
    for (int column = 0; column < kGenerateColumns; ++column) {
        auto* item =
            new QTableWidgetItem(QString::fromStdString(fields[static_cast<std::size_t>(column)]));
        if (column != 1)
            item->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(index, column, item);
    }
    // Called from inside the job's Finished signal, so the next problem's Start happens while
    // Deliver is still on the stack; after a stop, StartNext ends the run instead.
    StartNext();
}

void GenerateDialog::EndRun() {
    // EndRun is reached both from StartNext and from reject, and this guard makes the later call
    // do nothing.
    if (!running_)
        return;
    running_ = false;
    clockTimer_->stop();
    if (hooks_.End)
        hooks_.End();
    SetInputsEnabled(true);
    // Columns are fitted to the run's results once, at the end, rather than after every row.
    grid_->resizeColumnsToContents();
    ShowCount();
    emit RunFinished();
}

void GenerateDialog::StopCommand() {
    if (!running_)
        return;
    stopping_ = true;
    // Cancel delivers the result synchronously, so OnFinished and then StartNext run before this
    // returns, and stopping_ makes StartNext end the run.
    job_->Cancel();  // the problem being made comes back as stopped, then the run ends
}

void GenerateDialog::ShowCount() {
    const int total = static_cast<int>(numbers_.size());
    const int done = static_cast<int>(done_);
    progressBar_->setValue(done);
    // During a run done_ is the index of the problem being made, so the label counts from one:
    // with 3 numbers and done_ at 1 it reads 2 / 3.
    if (running_ && done < total) {
        labelProgress_->setText(QStringLiteral("もんだい %1 / %2（%3番） 候補 %4 個 局面 %5")
                                    .arg(done + 1)
                                    .arg(total)
                                    .arg(numbers_[done_])
                                    .arg(progress_.Candidates)
                                    .arg(progress_.Searched));
    } else {
        // Outside a run, the label counts the made rows of the last run.
        const auto made = std::count_if(rows_.begin(), rows_.end(), [](const GenerateRow& row) {
            return row.Status == GenerateStatus::Made;
        });
        labelProgress_->setText(QStringLiteral("%1 問を作りました").arg(made));
    }
    labelElapsed_->setText(
        QStringLiteral("経過 %1 秒")
            .arg(static_cast<double>(clock_.isValid() ? clock_.elapsed() : 0) / 1000.0, 0, 'f', 1));
}

void GenerateDialog::reject() {
    if (running_) {
        stopping_ = true;
        // Cancel's synchronous delivery already ends the run through OnFinished and StartNext; the
        // EndRun that follows then returns at once because running_ is false.
        job_->Cancel();
        EndRun();
    }
    QDialog::reject();
}

}  // namespace zeka
