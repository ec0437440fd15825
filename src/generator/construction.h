// Building one candidate: the groups of each erase step laid backwards from what the chain
// leaves, the pairs taken off the column tops of the finished setup, and the intended play.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/model.h"
#include "generator/generator.h"
#include "generator/random.h"

namespace zeka::generator {

inline constexpr int kColumns = kLastPlayColumn - kFirstPlayColumn + 1;  // 6

// A blob of the layout: its code and the erase step that takes it (0: none).
struct Blob {
    CellCode Code = Cell::Blank;
    int Step = 0;
};
// Column x (0..5 for field columns 1..6), bottom blob first.
using Layout = std::array<std::vector<Blob>, kColumns>;

// What one erase step takes: groups (colour and size) and garbage beside them.
struct GroupPlan {
    CellCode Colour = Cell::Red;
    int Size = 4;
};
struct StepPlan {
    std::vector<GroupPlan> Groups;
    int Garbage = 0;
};
// What the chain leaves behind, laid first.
struct RestPlan {
    int Blobs = 0;  // colour blobs
    Array<bool, kRandomColours> Allowed{};
    CellCode Exact = Cell::Blank;  // when a colour: exactly ExactCount blobs of it
    int ExactCount = 0;
    int Garbage = 0;
};
struct Blueprint {
    std::vector<StepPlan> Steps;  // erase step 1 first
    RestPlan Rest;
};

// One pair of the intended play: the blobs as stored (upper becomes the second blob) and
// where the pair lands: pivot cell and the second blob's offset.
struct PlannedPair {
    CellCode Upper = Cell::Red;
    CellCode Lower = Cell::Red;
    int Column = 0;  // field column of the pivot, 1..6
    int Row = 0;     // field row where the pair rests before splitting
    int DX = 0;
    int DY = -1;
};

struct Candidate {
    Layout Start;
    std::vector<PlannedPair> Pairs;  // move 1 first
};

// The blueprint for a request (its kind, number and colours), drawn with `random`.
Blueprint MakeBlueprint(const GenerateRequest& request, Random& random);

// Lays the blueprint and takes off the pairs; nothing when this draw did not work out.
std::optional<Candidate> Construct(const GenerateRequest& request, const Blueprint& blueprint,
                                   Random& random);

// A candidate with random pairs and no chain (kind 0).
Candidate ConstructDrops(const GenerateRequest& request, Random& random);

// The cells the engine would erase in the first step on this layout (groups of four or
// more colour blobs and the garbage beside them), as a mask per column.
std::array<std::vector<bool>, kColumns> EraseSet(const Layout& layout);
bool AnyErase(const Layout& layout);

}  // namespace zeka::generator
