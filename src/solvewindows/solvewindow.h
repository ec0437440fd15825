// The solve window FormSolve: searches the solutions of one problem on a worker thread,
// lists them as they are found, shows the selected one move by move on small boards, and
// for a problem with random blobs tries many seeds.
//
// Controls (objectName): LabelQuest (the problem as the editor shows it); SpinMoves
// (moves searched, 1..16) with LabelMovesCap (the problem's limit and the cap of 16),
// SpinTimeLimit (seconds, 0: none), CheckFirstOnly ("最短だけ"), CommandSearch ("探す");
// only when the problem has random blobs: LabelSeed and TextSeed (the seed), SpinSeedCount
// and CommandSeeds ("乱数を変えて調べる"), LabelSeeds ("100通り中 x通りで解あり") and
// GridSeeds (seed, answer, shortest, count; a row loads its seed); ProgressSolve,
// LabelProgress, LabelElapsed, LabelVerdict, LabelShortest, LabelCount, LabelAnother
// ("別解あり"), GridSolutions (moves, placements, chain), BoardSolution (see
// solutionboard.h), and the buttons CommandStop ("中止"), CommandSetBest ("最短手数に設定"),
// CommandCopy ("コピー"), CommandPlay ("再生") and CommandClose ("閉じる").
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/model.h"
#include "solver/solver.h"
#include "ui/editorheading.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace zeka {

class SolutionBoard;
class SolveJob;

inline constexpr int kDefaultSweepSeeds = 100;
inline constexpr int kMaxSweepSeeds = 10000;
inline constexpr int kDefaultSolveSeconds = 60;  // as zeka-cli solve

// One seed of a sweep.
struct SeedOutcome {
    std::uint64_t Seed = 0;
    SolveStatus Status = SolveStatus::Unsolvable;
    SolveStop Stopped = SolveStop::None;
    std::optional<int> Shortest;
    std::uint64_t Count = 0;
    int Depth = 0;
};

class SolveWindow : public QDialog {
    Q_OBJECT
  public:
    // Plays a solution in the play window over `over`, from a run with the given seed.
    using ReplayFunction =
        std::function<void(QWidget& over, const Solution& solution, std::uint64_t seed)>;
    // Writes `best` into the problem's Best as one step of the editor's undo history;
    // false when it could not (read-only mode).
    using SetBestFunction = std::function<bool(int best)>;

    // Starts the search of `problem` under `rules` at once. `base` gives the search's
    // limits (its Cancel, Progress and Found are the window's own); its MaxMoves,
    // TimeLimitMs and FirstOnly are the controls' first values (a TimeLimitMs of 0 there
    // becomes kDefaultSolveSeconds).
    SolveWindow(const Problem& problem, const RuleSet& rules, const EditorHeading& heading,
                ReplayFunction replay, QWidget* parent = nullptr, SolveOptions base = {},
                SetBestFunction setBest = {});
    ~SolveWindow() override;

    void SearchCommand();   // 探す: searches again with the controls' values
    void StopCommand();     // 中止: the search or the sweep ends at once, keeping what it found
    void PlayCommand();     // 再生: the selected solution (the first when none is selected)
    void CopyCommand();     // コピー: the selected solution as text to the clipboard
    void SetBestCommand();  // 最短手数に設定
    void SweepCommand();    // 乱数を変えて調べる: seeds 1..N one after the other
    // Searches again with another seed.
    void SetSeed(std::uint64_t seed);

    bool Searching() const;
    bool Sweeping() const { return sweeping_; }
    // The last search's result; empty while a search runs.
    const std::optional<SolveResult>& Result() const { return result_; }
    // The solutions listed now: while a search runs, those found so far.
    const std::vector<Solution>& Listed() const { return listed_; }
    const std::vector<SeedOutcome>& SeedOutcomes() const { return outcomes_; }
    bool HasRandomBlobs() const { return hasRandom_; }
    std::uint64_t Seed() const { return seed_; }

  public slots:
    // Closing stops a search that still runs.
    void reject() override;

  signals:
    void SearchFinished();
    void SweepFinished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls(const EditorHeading& heading);
    SolveOptions Options() const;
    void StartSearch();
    void ShowProgress(const SolveProgress& progress);
    void ShowElapsed(std::int64_t milliseconds);
    void ShowFound(const Solution& solution);
    void ShowResult(const SolveResult& result);
    void FillSolutions(const std::vector<Solution>& solutions, const std::string& keep);
    void ShowSelected();
    void UpdateCommands();
    void OnSeedEdited();
    void NextSeed();
    void OnSeedFinished(const SolveResult& result);
    void ShowSweep();
    const Solution* Selected() const;

    Problem problem_;
    RuleSet rules_;
    ReplayFunction replay_;
    SetBestFunction setBest_;
    SolveOptions base_;
    std::uint64_t seed_;
    bool hasRandom_ = false;
    std::optional<SolveResult> result_;
    std::vector<Solution> listed_;
    SolveJob* job_ = nullptr;
    QElapsedTimer clock_;
    QTimer* clockTimer_ = nullptr;
    bool sweeping_ = false;
    bool stopSweep_ = false;
    int sweepSeeds_ = 0;
    std::vector<SeedOutcome> outcomes_;

    QSpinBox* spinMoves_ = nullptr;
    QLabel* labelMovesCap_ = nullptr;
    QSpinBox* spinTime_ = nullptr;
    QCheckBox* checkFirst_ = nullptr;
    QPushButton* commandSearch_ = nullptr;
    QLineEdit* textSeed_ = nullptr;
    QSpinBox* spinSeedCount_ = nullptr;
    QPushButton* commandSeeds_ = nullptr;
    QLabel* labelSeeds_ = nullptr;
    QTableWidget* gridSeeds_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* labelProgress_ = nullptr;
    QLabel* labelElapsed_ = nullptr;
    QLabel* labelVerdict_ = nullptr;
    QLabel* labelShortest_ = nullptr;
    QLabel* labelCount_ = nullptr;
    QLabel* labelAnother_ = nullptr;
    QTableWidget* grid_ = nullptr;
    SolutionBoard* board_ = nullptr;
    QPushButton* commandStop_ = nullptr;
    QPushButton* commandSetBest_ = nullptr;
    QPushButton* commandCopy_ = nullptr;
    QPushButton* commandPlay_ = nullptr;
};

// Whether any of the first `moves` pairs of `problem` has a random blob.
bool UsesRandomBlobs(const Problem& problem, int moves);

}  // namespace zeka
