/*
 * Runs one Generate call on a std::thread and hands its progress and result back to the object's
 * own thread through queued calls. Each Start bumps run_, so posts from an earlier run are
 * recognised and ignored, and delivered_ makes sure Finished is emitted once per run, whether
 * through the worker's post or through Cancel.
 */
#include "generatorwindow/generatejob.h"

namespace zeka {

GenerateJob::GenerateJob(QObject* parent) : QObject(parent) {}

GenerateJob::~GenerateJob() {
    Drop();
}

void GenerateJob::Start(const Problem& base, const RuleSet& rules, const GenerateRequest& request,
                        GenerateOptions options) {
    // Joins any earlier worker before its members are overwritten; Drop sets cancel_ and
    // delivered_, which are reset just below.
    Drop();
    base_ = base;
    rules_ = rules;
    request_ = request;
    cancel_ = false;
    delivered_ = false;
    // Stamps this run so that queued progress and results from earlier runs are ignored.
    const unsigned run = ++run_;
    options.Cancel = &cancel_;
    // The progress comes from the worker: it only posts to this object's thread, where a
    // report of a run that was dropped meanwhile is left out.
    options.Progress = [this, run](const GenerateProgress& progress) {
        QMetaObject::invokeMethod(
            this,
            [this, run, progress] {
                if (run == run_ && !delivered_)
                    emit Progressed(progress);
            },
            Qt::QueuedConnection);
    };
    thread_ = std::thread([this, run, options = std::move(options)] {
        result_ = Generate(base_, rules_, request_, options);
        QMetaObject::invokeMethod(
            this, [this, run] { Deliver(run); }, Qt::QueuedConnection);
    });
}

void GenerateJob::Cancel() {
    if (!Running())
        return;
    cancel_ = true;
    // Joins the worker, which has to notice cancel_ and return, and then emits Finished at once;
    // the worker's own queued Deliver later finds delivered_ set and does nothing.
    Deliver(run_);
}

void GenerateJob::Deliver(unsigned run) {
    if (run != run_ || delivered_)
        return;
    if (thread_.joinable())
        thread_.join();
    // Set before the emit, because a Finished handler may call Start for the next run, and Start's
    // reset of delivered_ must be what remains afterwards.
    delivered_ = true;
    emit Finished(result_);
}

void GenerateJob::Drop() {
    cancel_ = true;
    if (thread_.joinable())
        thread_.join();
    delivered_ = true;
}

}  // namespace zeka
