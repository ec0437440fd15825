// The deadlines of the pauses of one landing. Each pause ends at the previous pause's
// deadline plus its own length, so that the time spent drawing between pauses is taken
// out of the pause that follows instead of adding up; a pause whose deadline has already
// passed is not waited at all, and the pauses after it keep their own deadlines.
//
// Plain C++ on a steady clock that the caller reads: the engine asks for pauses, the
// window keeps time.
#pragma once

#include <algorithm>
#include <chrono>

namespace zeka {

class PauseSchedule {
  public:
    using Clock = std::chrono::steady_clock;

    // A new chain of deadlines from `now`: a landing (or any other call into the run)
    // begins, or the user has answered a question.
    void Restart(Clock::time_point now) { deadline_ = now; }

    // The next pause, `length` long: how long to wait from `now` until its deadline,
    // never less than zero.
    Clock::duration Next(Clock::duration length, Clock::time_point now) {
        deadline_ += length;
        return std::max(deadline_ - now, Clock::duration::zero());
    }

    Clock::time_point Deadline() const { return deadline_; }

  private:
    Clock::time_point deadline_{};
};

}  // namespace zeka
