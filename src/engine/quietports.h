// Implementations of the play interfaces that draw nothing and never wait, for tests,
// zeka-cli and the benchmark.
#pragma once

#include <cstdint>
#include <random>

#include "engine/playports.h"

namespace zeka {

class QuietView : public PlayView {
  public:
    void DrawCell(int, int, CellCode) override {}
    void RefreshField() override {}
    void ShowCounters() override {}
    void Pause(int) override {}
    void ShowMoveCount() override {}
    void DrawQueue() override {}
    void ShowMoveNumbers() override {}
    void DrawRandomStrip() override {}
    void EndTest() override { Ended = true; }
    bool Ended = false;
};

// Answers every question the same way and counts them.
class FixedAnswers : public PlayQuestions {
  public:
    explicit FixedAnswers(bool yes) : Yes(yes) {}
    bool AskYesNo(const YesNoQuestion&) override {
        ++Asked;
        return Yes;
    }
    bool Yes;
    int Asked = 0;
};

// A timer that only remembers whether it runs; the caller ticks the run itself.
class ManualTimer : public FallTimer {
  public:
    void Start() override { Running = true; }
    void Stop() override { Running = false; }
    bool Running = false;
};

// Reproducible generator: the 64-bit Mersenne Twister, 53 bits per number.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double NextUniform() override {
        return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace zeka
