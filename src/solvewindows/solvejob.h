// One search of the solver on a worker thread, reported back on the thread of the window
// that owns the job.
#pragma once

#include <QObject>
#include <atomic>
#include <thread>

#include "core/model.h"
#include "solver/solver.h"

namespace zeka {

class SolveJob : public QObject {
    Q_OBJECT
  public:
    explicit SolveJob(QObject* parent = nullptr);
    // Stops a search still running and waits for its thread.
    ~SolveJob() override;

    // Starts a search of copies of `problem` and `rules`. A search still running is
    // stopped first and its result dropped. options.Cancel and options.Progress are the
    // job's own, and so is options.Found when `reportFound` is true.
    void Start(const Problem& problem, const RuleSet& rules, SolveOptions options,
               bool reportFound = false);
    // Stops the search and delivers what it found at once (Finished is emitted before
    // Cancel returns). Nothing when no search runs.
    void Cancel();
    bool Running() const { return thread_.joinable() && !delivered_; }

  signals:
    // On the owner's thread, while the search runs.
    void Progressed(const zeka::SolveProgress& progress);
    // On the owner's thread, while the search runs: a solution just found.
    void SolutionFound(const zeka::Solution& solution);
    // On the owner's thread, once per Start unless a later Start dropped it.
    void Finished(const zeka::SolveResult& result);

  private:
    void Deliver(unsigned search);
    void Drop();

    std::atomic<bool> cancel_{false};
    std::thread thread_;
    Problem problem_;
    RuleSet rules_;
    SolveResult result_;     // written by the worker, read after the join
    unsigned search_ = 0;    // the current Start; reports of earlier ones are dropped
    bool delivered_ = true;  // the current search's result went out (or was dropped)
};

}  // namespace zeka
