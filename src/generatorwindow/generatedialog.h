// The generator dialog FormGenerate ("問題を作る"): the choices of the generator, how many
// problems to make from which number on, the run on a worker thread and its results.
//
// Controls (objectName): ComboGenKind (the twelve kinds), SpinGenNum, CheckGenCol_0..5
// (kind 1's colours), ComboGenColour (kinds 7 and 9), SpinGenMoves, CheckGenUse_0..4 (the
// colours used), CheckGenGarbage, SpinGenHeight, CheckGenUnique, SpinGenFirst,
// SpinGenCount, SpinGenSeed, SpinGenTime (seconds per problem), ProgressGenerate,
// LabelGenProgress ("もんだい n / m"), LabelElapsed, GridGenerate (number, condition,
// result, candidates, positions searched, time), and the buttons CommandGenerate,
// CommandStop ("中止") and CommandClose ("閉じる").
//
// Every finished problem goes into the set at once through the hooks; a whole run is one
// step of the editor's history (Begin ... End). Double-clicking a row of a made problem
// opens it in the solve window.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <functional>
#include <vector>

#include "core/appstate.h"
#include "generator/generator.h"
#include "generatorwindow/generatetexts.h"
#include "ui/prompts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace zeka {

class GenerateJob;

inline constexpr int kDefaultGenerateSeconds = 60;

struct GenerateHooks {
    std::function<void()> Begin;                                 // before a run changes the set
    std::function<void(int number, const Problem& made)> Store;  // puts one problem in
    std::function<void()> End;                                   // after the run
    std::function<void(QWidget& over, int number)> Open;         // the solve window
};

class GenerateDialog : public QDialog {
    Q_OBJECT
  public:
    GenerateDialog(const AppState& state, Prompts& prompts, GenerateHooks hooks,
                   QWidget* parent = nullptr);
    ~GenerateDialog() override;

    // The request the controls describe (its seed is the first problem's).
    GenerateRequest Request() const;
    void GenerateCommand();  // 作る: asks about problems that are not blank, then runs
    void StopCommand();      // 中止: ends the problem being made and the run

    bool Running() const { return running_; }
    const std::vector<GenerateRow>& Rows() const { return rows_; }

  public slots:
    void reject() override;

  signals:
    void RunFinished();

  private:
    void BuildControls(const AppState& state);
    void ApplyKind();
    void SetInputsEnabled(bool enabled);
    void StartNext();
    void OnProgress(const GenerateProgress& progress);
    void OnFinished(const GenerateResult& result);
    void EndRun();
    void ShowCount();

    const AppState& state_;
    Prompts& prompts_;
    GenerateHooks hooks_;
    GenerateJob* job_ = nullptr;
    GenerateRequest request_;  // of the run
    std::int64_t timeLimitMs_ = 0;
    std::vector<int> numbers_;  // the run's problems
    std::vector<GenerateRow> rows_;
    std::size_t done_ = 0;  // problems of the run finished
    GenerateProgress progress_{};
    bool running_ = false;
    bool stopping_ = false;
    QElapsedTimer clock_;
    QTimer* clockTimer_ = nullptr;

    QComboBox* comboKind_ = nullptr;
    QSpinBox* spinNum_ = nullptr;
    std::array<QCheckBox*, 6> checkCol_{};
    QComboBox* comboColour_ = nullptr;
    QSpinBox* spinMoves_ = nullptr;
    std::array<QCheckBox*, kRandomColours> checkUse_{};
    QCheckBox* checkGarbage_ = nullptr;
    QSpinBox* spinHeight_ = nullptr;
    QCheckBox* checkUnique_ = nullptr;
    QSpinBox* spinFirst_ = nullptr;
    QSpinBox* spinCount_ = nullptr;
    QSpinBox* spinSeed_ = nullptr;
    QSpinBox* spinTime_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* labelProgress_ = nullptr;
    QLabel* labelElapsed_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* commandGenerate_ = nullptr;
    QPushButton* commandStop_ = nullptr;
    QWidget* inputs_ = nullptr;
};

}  // namespace zeka
