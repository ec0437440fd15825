// One problem of the generator on a worker thread, reported back on the thread of the
// window that owns the job.
#pragma once

#include <QObject>
#include <atomic>
#include <thread>

#include "core/model.h"
#include "generator/generator.h"

namespace zeka {

class GenerateJob : public QObject {
    Q_OBJECT
  public:
    explicit GenerateJob(QObject* parent = nullptr);
    // Stops a run still going and waits for its thread.
    ~GenerateJob() override;

    // Starts making one problem from copies of its arguments. options.Cancel and
    // options.Progress are the job's own.
    void Start(const Problem& base, const RuleSet& rules, const GenerateRequest& request,
               GenerateOptions options);
    // Stops the run; its result (Cancelled) is delivered before Cancel returns.
    void Cancel();
    bool Running() const { return thread_.joinable() && !delivered_; }

  signals:
    void Progressed(const zeka::GenerateProgress& progress);
    void Finished(const zeka::GenerateResult& result);

  private:
    void Deliver(unsigned run);
    void Drop();

    std::atomic<bool> cancel_{false};
    std::thread thread_;
    Problem base_;
    RuleSet rules_;
    GenerateRequest request_;
    GenerateResult result_;  // written by the worker, read after the join
    unsigned run_ = 0;
    bool delivered_ = true;
};

}  // namespace zeka
