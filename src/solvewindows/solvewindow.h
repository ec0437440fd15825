// The solve window FormSolve: searches every solution of one problem on a worker thread
// and lists them; a listed solution can be watched in the play window.
//
// Controls (objectName): LabelQuest (the problem as the editor shows it), LabelSeed and
// TextSeed (the seed of random blobs; only when the problem has random blobs),
// ProgressSolve, LabelProgress, LabelElapsed, LabelVerdict, LabelShortest, LabelCount,
// LabelAnother ("別解あり"), GridSolutions (moves, placements, chain) and the buttons
// CommandStop ("中止"), CommandPlay ("再生") and CommandClose ("閉じる").
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/model.h"
#include "solver/solver.h"
#include "ui/editorheading.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace zeka {

class SolveJob;

class SolveWindow : public QDialog {
    Q_OBJECT
  public:
    // Plays a solution in the play window over `over`, from a run with the given seed.
    using ReplayFunction =
        std::function<void(QWidget& over, const Solution& solution, std::uint64_t seed)>;

    // Starts the search of `problem` under `rules` at once. `base` gives the search's
    // limits (its Cancel and Progress are the window's own).
    SolveWindow(const Problem& problem, const RuleSet& rules, const EditorHeading& heading,
                ReplayFunction replay, QWidget* parent = nullptr, SolveOptions base = {});
    ~SolveWindow() override;

    void StopCommand();  // 中止: the search ends at once, keeping what it found
    void PlayCommand();  // 再生: the selected solution (the first when none is selected)
    // Searches again with another seed.
    void SetSeed(std::uint64_t seed);

    bool Searching() const;
    // The last search's result; empty while the first search runs.
    const std::optional<SolveResult>& Result() const { return result_; }
    bool HasRandomBlobs() const { return hasRandom_; }

  public slots:
    // Closing stops a search that still runs.
    void reject() override;

  signals:
    void SearchFinished();

  private:
    void BuildControls(const EditorHeading& heading);
    void StartSearch();
    void ShowProgress(const SolveProgress& progress);
    void ShowElapsed(std::int64_t milliseconds);
    void ShowResult(const SolveResult& result);
    void FillSolutions(const SolveResult& result);
    void OnSeedEdited();

    Problem problem_;
    RuleSet rules_;
    ReplayFunction replay_;
    SolveOptions base_;
    std::uint64_t seed_;
    bool hasRandom_ = false;
    std::optional<SolveResult> result_;
    SolveJob* job_ = nullptr;
    QElapsedTimer clock_;
    QTimer* clockTimer_ = nullptr;

    QLineEdit* textSeed_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* labelProgress_ = nullptr;
    QLabel* labelElapsed_ = nullptr;
    QLabel* labelVerdict_ = nullptr;
    QLabel* labelShortest_ = nullptr;
    QLabel* labelCount_ = nullptr;
    QLabel* labelAnother_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* commandStop_ = nullptr;
    QPushButton* commandPlay_ = nullptr;
};

}  // namespace zeka
