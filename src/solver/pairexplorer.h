// Where a pair can come to rest: every state the pair reaches from where it enters by the
// keys of the test run and single falls of the fall timer, played with the engine's own
// pair code (rules::MovePair, TurnPair, CanShift, PlacePair) on a scratch PlayState.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "engine/playstate.h"
#include "engine/playtypes.h"

namespace zeka::solver {

// One way a pair lands: where its fall was refused and where the blobs came to rest.
struct PairLanding {
    std::int8_t X = 0;  // pivot, where the fall was refused
    std::int8_t Y = 0;
    std::int8_t DX = 0;  // second blob's offset
    std::int8_t DY = 0;
    std::int8_t PivotRow = 0;  // after PlacePair
    std::int8_t PivotColumn = 0;
    std::int8_t SecondRow = 0;
    std::int8_t SecondColumn = 0;
    bool SecondVanished = false;  // Line14
    std::uint8_t KeyCount = 0;    // tokens of the shortest way there, the final ! included
};

// Order of the orientations: second blob above, right, below, left.
int OrientationIndex(int dx, int dy);

// A landing with the shortest key script that reaches it (ending in '!').
struct PairRoute {
    PairLanding Landing;
    std::string Keys;
};

class PairExplorer {
  public:
    PairExplorer(const Problem& problem, const RuleSet& rules);

    // Every landing reachable from the spawn with QuickTurnPending clear, one for each pair
    // of resting cells, ordered by pivot column, orientation, then row. Which landings are
    // reachable does not depend on QuickTurnPending, only the keys needed do.
    void Landings(const PlayGrid& field, std::vector<PairLanding>& out);
    // The same, read off the column tops where `field` is open (see the definition);
    // false, with `out` left alone, where it is not. Landings takes this way first.
    bool OpenFieldLandings(const PlayGrid& field, std::vector<PairLanding>& out);
    // The same as Landings, always found by exploring every state of the pair.
    void ExploredLandings(const PlayGrid& field, std::vector<PairLanding>& out);

    // Every landing state reachable with the given QuickTurnPending, with its shortest
    // script, in the same order (not merged by resting cells).
    void Routes(const PlayGrid& field, bool quickTurnPending, std::vector<PairRoute>& out);

  private:
    struct State {
        std::int8_t X, Y, DX, DY;
        bool Pending;
    };
    struct RestingState {
        State At;
        int Keys;           // tokens of the script, the final '!' included (when asked for)
        std::size_t Start;  // the state the script reaches before its '!'
    };

    static std::size_t Index(const State& state);
    void Put(const State& state);
    State Take() const;
    // `lastRow`: states with a blob below it are reached but not left.
    void Explore(const PlayGrid& field, bool quickTurnPending, bool withRoutes,
                 int lastRow = kFieldRows);
    PairLanding Rest(const State& state);
    std::string RouteTo(std::size_t index) const;
    // The resting states of the last exploration, one for each place, in order.
    void Resting(bool withKeys, std::vector<RestingState>& out) const;
    // Whether the pair reaches every column and orientation in the rows where it enters,
    // found once (see the constructor's definition).
    bool OpenBandFree();
    // Where the pair rests in each column and orientation, in that order, when `field` is
    // open; false when it is not.
    bool OpenFieldResting(const PlayGrid& field, std::vector<RestingState>& out);
    // Resting states into landings, one for each pair of resting cells.
    void LandingsOf(const std::vector<RestingState>& resting, std::vector<PairLanding>& out);

    PlayRules setup_;
    PlayState state_;
    NoFieldView view_;

    static constexpr int kStates = kFieldRows * kFieldColumns * 4 * 2;
    std::vector<std::uint32_t> seen_ = std::vector<std::uint32_t>(kStates, 0);
    std::vector<std::uint32_t> rests_ = std::vector<std::uint32_t>(kStates, 0);
    std::vector<State> stateOf_ = std::vector<State>(kStates);
    std::uint32_t stamp_ = 0;
    std::vector<int> parent_ = std::vector<int>(kStates, -1);
    std::vector<char> action_ = std::vector<char>(kStates, 0);
    std::vector<std::uint8_t> depth_ = std::vector<std::uint8_t>(kStates, 0);
    std::vector<State> queue_;
    std::vector<std::size_t> resting_;  // indexes of states whose fall is refused
    std::vector<RestingState> restingScratch_;
    std::optional<bool> openBandFree_;  // OpenBandFree, once found
};

}  // namespace zeka::solver
