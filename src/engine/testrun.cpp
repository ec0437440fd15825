// The test run as a whole: restart, start, give up, the landing sequence, the two
// questions, the collapse, the fall timer and the keys.
#include "engine/testrun.h"

#include "engine/mechanics.h"
#include "engine/mechanics_detail.h"

namespace zeka {

using namespace detail;

namespace {

// Collapse: the step at which each column 0..7 starts to slide (columns 1..6 used).
constexpr Array<int, kFieldColumns> kCollapseStart = {0, 4, 2, 0, 1, 3, 5, 0};
// Each column slides while step is between its start and start + 14. That is 15 steps, so the
// latest start, 5, ends on step 19, the last of the 20 steps.
constexpr int kCollapseSteps = 20;
constexpr int kCollapseSlide = 14;

}  // namespace

TestRun::TestRun(const Problem& problem, const RuleSet& rules, int fallSpeed, PlayPorts ports)
    : setup_(problem, rules), fallSpeed_(fallSpeed), ports_(ports) {}

// Every entry point runs through this. A Closed run ignores the call. depth_ tells Abort whether a
// call is running, and an Unwind thrown by Wait or Ask ends the run Closed. Clearing Started and
// stopping the timer once Closed makes later ticks and keys do nothing.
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
        play_.Started = false;
        ports_.Timer.Stop();
    }
}

void TestRun::Wait(int milliseconds) {
    // The pause runs first, so an Abort that arrives during it is seen right afterwards and
    // unwinds the landing or collapse that is running.
    ports_.View.Pause(milliseconds);
    if (aborted_)
        throw Unwind{};
}

// State() reports Prompt while the question is open. A No answer ends the test and unwinds instead
// of returning, so a return always means Yes and the earlier state is restored.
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
    rules::ResetPlay(play_, setup_, ports_.Random);
    DrawPlayField();
    ports_.View.DrawQueue();
    ports_.View.DrawRandomStrip();
    ports_.View.ShowMoveCount();
    // The remaining counts are taken from the field that ResetPlay has just restored.
    rules::RecountRemaining(play_, setup_);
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
    // The first fall after a spawn waits the full fallSpeed_ ticks.
    play_.FallTick = 0;
    play_.Started = true;
    ports_.Timer.Start();
}

void TestRun::GiveUp() {
    Guarded([this] {
        // Only while Falling. Collapse restarts and asks its question, and a No answer unwinds
        // before the restart and first pair below.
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
    play_.Started = false;
    ports_.Timer.Stop();
}

// Inside an entry point only the flag is set, and that call unwinds at its next Wait or Ask.
// Otherwise the run ends at once.
void TestRun::Abort() {
    aborted_ = true;
    if (depth_ == 0)
        End();
}

void TestRun::LandingSequence() {
    state_ = RunState::Landing;
    rules::PlacePair(play_, setup_, *this);
    ports_.View.ShowCounters();
    Wait(kLandingPauseMs);
    // The last argument tells ResolvePlacement that this is the first pair of the run.
    rules::ResolvePlacement(play_, setup_, *this, play_.MoveCount == 1);
    // The chain is read before judging, so the trace gets the count the erase steps left.
    const int chain = play_.Counters.ChainCount;
    rules::JudgeLanding(play_, setup_);
    const LandingOutcome outcome = rules::Decide(play_, setup_);
    if (ports_.Trace != nullptr)
        ports_.Trace->LandingDecided(play_, chain, outcome);
    // A success asks and restarts, and a failure collapses, which also restarts and asks. After
    // either, and after a plain Continue, the next pair enters below.
    if (outcome == LandingOutcome::Success) {
        SuccessPrompt();
    } else if (outcome == LandingOutcome::Failure) {
        Collapse();
    }
    ports_.View.ShowCounters();
    TakeNextPair();
    ports_.View.ShowMoveCount();
    DrawPair();
    play_.FallTick = 0;
    play_.Verdict = Judgement::Undecided;
    play_.Started = true;
    // The next key press is captured as HeldKey, so a Down key still held from before the landing
    // does not push the new pair.
    play_.CaptureKey = true;
    state_ = RunState::Falling;
}

void TestRun::SuccessPrompt() {
    Ask(kSuccessQuestion);
    Restart();
}

void TestRun::Collapse() {
    PlayGrid& field = play_.PlayField;
    for (int step = 0; step < kCollapseSteps; ++step) {
        // Rows are walked from the bottom up, so a blob moved down this step is not moved again in
        // the same step.
        for (int row = kLastVisibleRow; row >= 1; --row) {
            for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
                const int start = kCollapseStart[column];
                if (step < start || step > start + kCollapseSlide)
                    continue;
                field[row + 1][column] = field[row][column];
                field[row][column] = Cell::Blank;
                ports_.View.DrawCell(column, row + 1, field[row + 1][column]);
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
            ports_.View.DrawCell(column, row, play_.PlayField[row][column]);
        }
    }
}

void TestRun::TimerTick() {
    Guarded([this] {
        if (!play_.Started)
            return;
        ++play_.FallTick;
        // For fallSpeed_ 3, ticks 1 and 2 return here and tick 3 moves the pair. With 0 or 1,
        // every tick moves it.
        if (play_.FallTick < fallSpeed_)
            return;
        // The timer is stopped around the move because it may become a landing with pauses and
        // questions.
        ports_.Timer.Stop();
        MovePair(0, 1);
        play_.FallTick = 0;
        ports_.Timer.Start();
    });
}

void TestRun::AutoFall() {
    Guarded([this] {
        if (!play_.Started)
            return;
        ports_.Timer.Stop();
        MovePair(0, 1);
        play_.FallTick = 0;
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
        // Only the first key after a landing is captured, before the Started check.
        if (play_.CaptureKey) {
            play_.HeldKey = static_cast<std::int16_t>(key);
            play_.CaptureKey = false;
        }
        if (!play_.Started)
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
            // A Down still held from before the landing repeats as the captured key and is ignored
            // until KeyUp clears HeldKey.
            if (static_cast<std::int16_t>(key) != play_.HeldKey)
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
        // Escape while falling does what GiveUp does.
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
    // Releasing any key clears HeldKey, so the next Down press moves the pair again.
    if (state_ != RunState::Closed)
        play_.HeldKey = 0;
}

// ---- The falling pair and the queue, drawn ----

void TestRun::TakeNextPair() {
    rules::TakeNextPair(play_, setup_, ports_.Random);
    ports_.View.DrawQueue();
    ports_.View.ShowMoveNumbers();
}

int TestRun::QueueShownPairs() const {
    return rules::QueueShownPairs(play_, setup_);
}

std::string TestRun::MoveNumberLabel(int box) const {
    return rules::MoveNumberLabel(play_, setup_, box);
}

void TestRun::DrawPair() {
    const ActivePair& pair = play_.Pair;
    ports_.View.DrawCell(pair.X, pair.Y, pair.PivotColour);
    ports_.View.DrawCell(pair.X + pair.DX, pair.Y + pair.DY, pair.SecondColour);
}

void TestRun::WipePair() {
    const ActivePair& pair = play_.Pair;
    ports_.View.DrawCell(pair.X, pair.Y, Cell::Blank);
    ports_.View.DrawCell(pair.X + pair.DX, pair.Y + pair.DY, Cell::Blank);
}

void TestRun::MovePair(int dx, int dy) {
    ports_.Timer.Stop();
    // A blocked move sideways does nothing, and a blocked move down lands the pair.
    if (rules::CanShift(play_, dx, dy)) {
        WipePair();
        rules::MovePair(play_, dx, dy);
        DrawPair();
    } else if (dy == 1) {
        LandingSequence();
    }
    ports_.Timer.Start();
}

void TestRun::TurnPair(int dir) {
    ports_.Timer.Stop();
    // The pair is wiped before turning, since the second blob may move to another cell.
    WipePair();
    rules::TurnPair(play_, setup_, dir);
    DrawPair();
    ports_.Timer.Start();
}

// ---- FieldView ----

void TestRun::DrawCell(int column, int row, CellCode code) {
    ports_.View.DrawCell(column, row, code);
}

void TestRun::RefreshField() {
    ports_.View.RefreshField();
}

void TestRun::ShowCounters() {
    ports_.View.ShowCounters();
}

void TestRun::Pause(int milliseconds) {
    // The mechanics' pauses go through Wait, so an Abort unwinds them as well.
    Wait(milliseconds);
}

void TestRun::StepJudged(const PlayState& state) {
    if (ports_.Trace != nullptr)
        ports_.Trace->StepJudged(state);
}

}  // namespace zeka
