// The mechanics of the game as plain functions over a PlayState: counting, gravity, the
// group scan, erase steps and the chain loop; the falling pair; the next queue; the
// judgement of a state. They draw and pause through a FieldView only where the play window
// animates them, exactly as it shows them; the pair's moves and turns draw nothing (the
// test run wipes and draws the pair around them).
#pragma once

#include <string>

#include "core/model.h"
#include "engine/playports.h"
#include "engine/playstate.h"

namespace zeka::rules {

// ---- Field ----
void ResetStepCounters(PlayCounters& counters);
// Counters.Remaining from the counted rows (the hidden rows too with InvCount).
void RecountRemaining(PlayState& state, const PlayRules& rules);
// Lets everything fall one row per pass until nothing moves.
void ApplyGravity(PlayState& state, FieldView& view);
// Sizes every group; marks those of four or more for EraseStep. True when there is one.
bool ScanGroups(PlayState& state, const PlayRules& rules);
// Erases the groups ScanGroups found, lets the rest fall and judges the step.
void EraseStep(PlayState& state, const PlayRules& rules, FieldView& view);
// The chain after a placement; `first` for the first pair (Float, and the problem's own
// floating blobs fall).
void ResolvePlacement(PlayState& state, const PlayRules& rules, FieldView& view, bool first);

// ---- Judgement of the state (engine/judgement.h) ----
void JudgeStep(PlayState& state, const PlayRules& rules);
// Judges the landing and sets ChainCount to 0.
void JudgeLanding(PlayState& state, const PlayRules& rules);
bool SpawnBlocked(const PlayState& state);
LandingOutcome Decide(const PlayState& state, const PlayRules& rules);

// ---- Falling pair ----
// The next pair enters (MoveCount counts it).
void SpawnPair(PlayState& state, CellCode upper, CellCode lower);
bool CanShift(const PlayState& state, int dx, int dy);
// Moves the pair when the way is free; false when it is blocked (the test run lands the
// pair when a fall is refused).
bool MovePair(PlayState& state, int dx, int dy);
// 1 clockwise, -1 counter-clockwise; with push-away and, under QTurn, the quick turn.
void TurnPair(PlayState& state, const PlayRules& rules, int dir);
// Splits the pair, lets each blob fall to rest and writes them into the field (Line14 may
// make the second vanish). Returns the row where the second blob came to rest.
int PlacePair(PlayState& state, const PlayRules& rules, FieldView& view);

// ---- Next queue ----
// The start of a run: the problem's field, a full queue, the counters cleared (Remaining
// is left for RecountRemaining).
void ResetPlay(PlayState& state, const PlayRules& rules, RandomSource& random);
void FillQueue(PlayState& state, const PlayRules& rules, RandomSource& random);
// The pair at the head of the queue enters; the queue moves up.
void TakeNextPair(PlayState& state, const PlayRules& rules, RandomSource& random);
// Gives the random blobs of one queue position their colours.
void RevealPair(PlayState& state, const PlayRules& rules, RandomSource& random, int position);
// How many queue positions are shown with their codes (the rest as Blank).
int QueueShownPairs(const PlayState& state, const PlayRules& rules);
// Text of LabelNext(0) (box 0) or LabelNext(1) (box 1): eight 3-character move numbers.
std::string MoveNumberLabel(const PlayState& state, const PlayRules& rules, int box);

}  // namespace zeka::rules
