// The test run as a whole: restart, start, give up, the landing sequence, the two
// questions, the collapse, the fall timer and the keys.
#include "engine/testrun.h"

#include "engine/mechanics_detail.h"

namespace zeka {

using namespace detail;

namespace {

// Collapse: the step at which each column 0..7 starts to slide (columns 1..6 used).
constexpr Array<int, kFieldColumns> kCollapseStart = {0, 4, 2, 0, 1, 3, 5, 0};
constexpr int kCollapseSteps = 20;
constexpr int kCollapseSlide = 14;

}  // namespace

TestRun::TestRun(const Problem& problem, const RuleSet& rules, int fallSpeed, PlayPorts ports)
    : problem_(problem),
      rules_(rules),
      judge_(rules::MakeJudgeRules(problem, rules)),
      fallSpeed_(fallSpeed),
      ports_(ports) {}

template <typename Action>
void TestRun::Guarded(Action action) {
    if (state_ == RunState::Closed)
        return;
    ++depth_;
    try {
        action();
    } catch (const Unwind&) {
        state_ = RunState::Closed;
    }
    --depth_;
    if (state_ == RunState::Closed) {
        Started = false;
        ports_.Timer.Stop();
    }
}

void TestRun::Wait(int milliseconds) {
    ports_.View.Pause(milliseconds);
    if (aborted_)
        throw Unwind{};
}

bool TestRun::Ask(const YesNoQuestion& question) {
    const RunState previous = state_;
    state_ = RunState::Prompt;
    const bool yes = ports_.Questions.AskYesNo(question);
    if (aborted_)
        throw Unwind{};
    if (!yes) {
        ports_.View.EndTest();
        throw Unwind{};
    }
    state_ = previous;
    return yes;
}

void TestRun::Load() {
    Guarded([this] { Restart(); });
}

void TestRun::Restart() {
    MoveCount = 0;
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            PlayField[row][column] = problem_.Field[FieldIndex(row, column)];
        }
    }
    FillQueue();
    ResetStepCounters();
    Counters.Erased = {};
    Counters.ChainCount = 0;
    Verdict = Judgement::Undecided;
    DrawPlayField();
    ports_.View.DrawQueue();
    ports_.View.DrawRandomStrip();
    ports_.View.ShowMoveCount();
    RecountRemaining();
    ports_.View.ShowCounters();
}

void TestRun::Go() {
    Guarded([this] {
        if (state_ != RunState::Ready)
            return;
        state_ = RunState::Falling;
        BeginPlay();
    });
}

void TestRun::BeginPlay() {
    TakeNextPair();
    ports_.View.ShowMoveCount();
    ports_.View.ShowCounters();
    DrawPair();
    FallTick = 0;
    Started = true;
    ports_.Timer.Start();
}

void TestRun::GiveUp() {
    Guarded([this] {
        if (state_ != RunState::Falling)
            return;
        ports_.Timer.Stop();
        Collapse();
        Restart();
        BeginPlay();
    });
}

void TestRun::End() {
    state_ = RunState::Closed;
    Started = false;
    ports_.Timer.Stop();
}

void TestRun::Abort() {
    aborted_ = true;
    if (depth_ == 0)
        End();
}

void TestRun::LandingSequence() {
    state_ = RunState::Landing;
    PlacePair();
    ports_.View.ShowCounters();
    Wait(kLandingPauseMs);
    ResolvePlacement(MoveCount == 1);
    const int chain = Counters.ChainCount;
    JudgeLanding();
    const LandingOutcome outcome = Decide();
    if (ports_.Trace != nullptr)
        ports_.Trace->LandingDecided(*this, chain, outcome);
    if (outcome == LandingOutcome::Success) {
        SuccessPrompt();
    } else if (outcome == LandingOutcome::Failure) {
        Collapse();
    }
    ports_.View.ShowCounters();
    TakeNextPair();
    ports_.View.ShowMoveCount();
    DrawPair();
    FallTick = 0;
    Verdict = Judgement::Undecided;
    Started = true;
    CaptureKey = true;
    state_ = RunState::Falling;
}

void TestRun::SuccessPrompt() {
    Ask(kSuccessQuestion);
    Restart();
}

void TestRun::Collapse() {
    for (int step = 0; step < kCollapseSteps; ++step) {
        for (int row = kLastVisibleRow; row >= 1; --row) {
            for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
                const int start = kCollapseStart[column];
                if (step < start || step > start + kCollapseSlide)
                    continue;
                PlayField[row + 1][column] = PlayField[row][column];
                PlayField[row][column] = Cell::Blank;
                ports_.View.DrawCell(column, row + 1, PlayField[row + 1][column]);
                ports_.View.DrawCell(column, row, Cell::Blank);
            }
        }
        ports_.View.RefreshField();
        Wait(kCollapsePauseMs);
    }
    Restart();
    Ask(kCollapseQuestion);
}

void TestRun::DrawPlayField() {
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            ports_.View.DrawCell(column, row, PlayField[row][column]);
        }
    }
}

void TestRun::TimerTick() {
    Guarded([this] {
        if (!Started)
            return;
        ++FallTick;
        if (FallTick < fallSpeed_)
            return;
        ports_.Timer.Stop();
        MovePair(0, 1);
        FallTick = 0;
        ports_.Timer.Start();
    });
}

void TestRun::AutoFall() {
    Guarded([this] {
        if (!Started)
            return;
        ports_.Timer.Stop();
        MovePair(0, 1);
        FallTick = 0;
        ports_.Timer.Start();
    });
}

void TestRun::KeyDown(PlayKey key) {
    Guarded([this, key] {
        if (state_ == RunState::Ready) {
            // The hidden start button owns Enter and Escape until the test is started.
            if (key == PlayKey::Enter || key == PlayKey::Escape) {
                state_ = RunState::Falling;
                BeginPlay();
            }
            return;
        }
        if (CaptureKey) {
            HeldKey = static_cast<std::int16_t>(key);
            CaptureKey = false;
        }
        if (!Started)
            return;
        Handle(key);
    });
}

void TestRun::Handle(PlayKey key) {
    switch (key) {
        case PlayKey::Left:
        case PlayKey::Pad4:
            MovePair(-1, 0);
            break;
        case PlayKey::Right:
        case PlayKey::Pad6:
            MovePair(1, 0);
            break;
        case PlayKey::Down:
        case PlayKey::Pad2:
            if (static_cast<std::int16_t>(key) != HeldKey)
                MovePair(0, 1);
            break;
        case PlayKey::Enter:
        case PlayKey::X:
        case PlayKey::Pad5:
            TurnPair(1);
            break;
        case PlayKey::Space:
        case PlayKey::Z:
            TurnPair(-1);
            break;
        case PlayKey::Escape:
            ports_.Timer.Stop();
            Collapse();
            Restart();
            BeginPlay();
            break;
        default:
            break;
    }
}

void TestRun::KeyUp(PlayKey) {
    if (state_ != RunState::Closed)
        HeldKey = 0;
}

}  // namespace zeka
