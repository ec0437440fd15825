/*
 * Builds the test rig: a problem copied from the first entry of a freshly initialised problem set,
 * with default rules, and optionally painted from a picture. Make rebuilds the view, trace and run
 * over the rig's ports. Load then copies the loaded state and sets up rules and a cleared field
 * for direct mechanics calls.
 */
#include "rig.h"

#include <gtest/gtest.h>

namespace zeka::test {

Picture FieldPicture(const PlayGrid& field, int firstRow) {
    Picture picture;
    for (int row = firstRow; row <= kLastVisibleRow; ++row) {
        std::string line;
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            line += PictureSymbol(field[row][column]);
        }
        picture.push_back(line);
    }
    return picture;
}

void Press(TestRun& run, PlayKey key, int times) {
    for (int i = 0; i < times; ++i) {
        run.KeyDown(key);
        run.KeyUp(key);
    }
}

Rig::Rig() {
    ProblemSet set;
    InitProblemSet(set);
    Problem = set[kFirstProblem];
    DefaultRules(Rules);
}

Rig::Rig(const Picture& picture) : Rig() {
    PaintField(Problem, picture);
}

TestRun& Rig::Make(int fallSpeed) {
    View = CountingView{};
    Trace = RecordingTrace{};
    Run = std::make_unique<TestRun>(Problem, Rules, fallSpeed,
                                    PlayPorts{View, Answers, Timer, Random, &Trace});
    // Set after the run is built so that CountingView::Pause can abort this run.
    View.Run = Run.get();
    Run->Load();
    return *Run;
}

PlayState& Rig::Load() {
    State = Make().Play();
    Setup.emplace(Problem, Rules);
    Field = RecordingField{};
    return State;
}

void Rig::FallUntilLanded() {
    const std::size_t landings = Trace.Landings.size();
    // At most 20 falls, stopping at the first new landing.
    for (int i = 0; i < 20 && Trace.Landings.size() == landings; ++i)
        Run->AutoFall();
    ASSERT_EQ(Trace.Landings.size(), landings + 1);
}

}  // namespace zeka::test
