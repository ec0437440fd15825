/*
 * Runs Solve on a std::thread and posts progress, found solutions and the final result back to the
 * job's own thread as queued calls. Each Start increments search_, and every queued report
 * compares its captured number with search_ and checks delivered_, so reports from a dropped or
 * already delivered search are discarded. Drop and Cancel both raise the shared atomic cancel flag
 * and join the thread. Deliver emits Finished at most once per search.
 */
#include "solvewindows/solvejob.h"

namespace zeka {

SolveJob::SolveJob(QObject* parent) : QObject(parent) {}

// Joining here keeps the worker from writing result_ or reading problem_ after the job is
// destroyed.
SolveJob::~SolveJob() {
    Drop();
}

void SolveJob::Start(const Problem& problem, const RuleSet& rules, SolveOptions options,
                     bool reportFound) {
    // The previous worker reads problem_ and rules_ through this, so it must be stopped and joined
    // before they are overwritten.
    Drop();
    problem_ = problem;
    rules_ = rules;
    cancel_ = false;
    delivered_ = false;
    const unsigned search = ++search_;
    // Any cancel flag the caller set in options is replaced by the job's own.
    options.Cancel = &cancel_;
    // The callbacks run on a search thread: they only post to this object's thread, where
    // a report of a search that was dropped meanwhile is left out.
    options.Progress = [this, search](const SolveProgress& progress) {
        QMetaObject::invokeMethod(
            this,
            [this, search, progress] {
                if (search == search_ && !delivered_)
                    emit Progressed(progress);
            },
            Qt::QueuedConnection);
    };
    if (reportFound) {
        options.Found = [this, search](const Solution& solution) {
            QMetaObject::invokeMethod(
                this,
                [this, search, solution] {
                    if (search == search_ && !delivered_)
                        emit SolutionFound(solution);
                },
                Qt::QueuedConnection);
        };
    }
    // The worker reads problem_ and rules_ and writes result_ without a lock. The owner reads
    // result_ only after the join in Deliver.
    thread_ = std::thread([this, search, options = std::move(options)] {
        result_ = Solve(problem_, rules_, options);
        // If Cancel already delivered this search, delivered_ is set and this queued call returns
        // without emitting anything.
        QMetaObject::invokeMethod(
            this, [this, search] { Deliver(search); }, Qt::QueuedConnection);
    });
}

void SolveJob::Cancel() {
    if (!Running())
        return;
    cancel_ = true;
    // Deliver joins the thread, so Cancel blocks until Solve notices cancel_ and returns. Its
    // partial result is then emitted synchronously.
    Deliver(search_);
}

void SolveJob::Deliver(unsigned search) {
    if (search != search_ || delivered_)
        return;
    if (thread_.joinable())
        thread_.join();
    delivered_ = true;
    emit Finished(result_);
}

void SolveJob::Drop() {
    cancel_ = true;
    if (thread_.joinable())
        thread_.join();
    // Marking the search delivered makes Running false and silences any reports of it still
    // queued.
    delivered_ = true;
}

}  // namespace zeka
