// The whole-set check FormCheck: solves every problem of the set that is not blank, one
// after the other on a worker thread, and shows a table of the answers.
//
// A problem with random blobs is also tried with the seeds 1..N (each up to its first
// shortest solution, all of them within one problem's time): the table says with how many
// it has a solution.
//
// Controls (objectName): ProgressCheck, LabelCheckProgress ("もんだい n / m", at the end
// how many were checked and how many of them fully), LabelElapsed, GridCheck (the columns
// of CheckHeader; rows without a solution, with another shortest solution, stopped, or
// unsolvable with some seed marked), and the buttons CommandStop ("中止"), CommandSave
// ("CSV保存...") and CommandClose ("閉じる"). Double-clicking a row or Enter on it makes
// that problem current through `select`.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <optional>
#include <vector>

#include "core/model.h"
#include "solver/checktable.h"
#include "solver/solver.h"
#include "ui/prompts.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace zeka {

class SolveJob;

// How long the check searches one problem before it moves on ("打ち切り").
inline constexpr std::int64_t kCheckTimeLimitMs = 30000;
// Seeds tried for a problem with random blobs.
inline constexpr int kCheckSweepSeeds = 100;

class SetCheckWindow : public QDialog {
    Q_OBJECT
  public:
    using SelectFunction = std::function<void(int number)>;

    // Starts the check at once. `base` gives each search's limits (its Cancel and
    // Progress are the window's own; a TimeLimitMs of 0 becomes kCheckTimeLimitMs).
    SetCheckWindow(const ProblemSet& problems, const RuleSet& rules, Prompts& prompts,
                   SelectFunction select, QWidget* parent = nullptr, SolveOptions base = {},
                   int sweepSeeds = kCheckSweepSeeds);
    ~SetCheckWindow() override;

    void StopCommand();  // 中止: ends the current search and the check
    void SaveCommand();  // CSV保存: the table as CSV through the save dialog

    bool Checking() const { return checking_; }
    const std::vector<CheckRow>& Rows() const { return rows_; }
    // The problem numbers the check goes through.
    const std::vector<int>& Numbers() const { return numbers_; }

  public slots:
    void reject() override;

  signals:
    void CheckFinished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void StartNext();
    void OnFinished(const SolveResult& result);
    void OnSeedFinished(const SolveResult& result);
    void StartSeed();
    void EndSweep();
    void AddRow(const CheckRow& row);
    void EndCheck();
    void ShowCount();

    ProblemSet problems_;
    RuleSet rules_;
    Prompts& prompts_;
    SelectFunction select_;
    SolveOptions base_;
    int sweepSeeds_ = kCheckSweepSeeds;
    std::vector<int> numbers_;
    // The sweep of the current problem's seeds: its row waits for it.
    std::optional<CheckRow> pending_;
    SeedSweepSummary sweep_;
    int sweepUnsolvable_ = 0;
    QElapsedTimer sweepClock_;
    std::vector<CheckRow> rows_;
    bool checking_ = false;
    bool stopping_ = false;
    SolveJob* job_ = nullptr;
    QElapsedTimer clock_;
    QTimer* clockTimer_ = nullptr;

    QProgressBar* progress_ = nullptr;
    QLabel* labelProgress_ = nullptr;
    QLabel* labelElapsed_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* commandStop_ = nullptr;
    QPushButton* commandSave_ = nullptr;
};

}  // namespace zeka
