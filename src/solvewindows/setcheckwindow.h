// The whole-set check FormCheck: solves every problem of the set that is not blank, one
// after the other on a worker thread, and shows a table of the answers.
//
// Controls (objectName): ProgressCheck, LabelCheckProgress ("もんだい n / m"),
// LabelElapsed, GridCheck (number, condition, limit, solvable, shortest, solution count,
// time, mark; rows without a solution or with another shortest solution marked), and the
// buttons CommandStop ("中止"), CommandSave ("CSV保存...") and CommandClose ("閉じる").
// Double-clicking a row makes that problem current through `select`.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <functional>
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

class SetCheckWindow : public QDialog {
    Q_OBJECT
  public:
    using SelectFunction = std::function<void(int number)>;

    // Starts the check at once. `base` gives each search's limits (its Cancel and
    // Progress are the window's own; a TimeLimitMs of 0 becomes kCheckTimeLimitMs).
    SetCheckWindow(const ProblemSet& problems, const RuleSet& rules, Prompts& prompts,
                   SelectFunction select, QWidget* parent = nullptr, SolveOptions base = {});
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

  private:
    void BuildControls();
    void StartNext();
    void OnFinished(const SolveResult& result);
    void AddRow(const CheckRow& row);
    void EndCheck();
    void ShowCount();

    ProblemSet problems_;
    RuleSet rules_;
    Prompts& prompts_;
    SelectFunction select_;
    SolveOptions base_;
    std::vector<int> numbers_;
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
