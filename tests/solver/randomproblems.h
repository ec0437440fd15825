// Random problems and rules for the tests that compare the solver with the engine: fields
// with every cell code, holes in the walls, odd pair codes, every condition kind.
#pragma once

#include <cstdint>
#include <random>

#include "core/model.h"
#include "engine/playtypes.h"

namespace zeka::solver {

class Chance {
  public:
    explicit Chance(std::uint64_t seed) : engine_(seed) {}
    int Upto(int last) { return std::uniform_int_distribution<int>(0, last)(engine_); }
    bool OneIn(int n) { return Upto(n - 1) == 0; }
    bool Flag() { return OneIn(2); }

  private:
    std::mt19937_64 engine_;
};

// A cell: half of the fields take every code 0..15 alike; the others mostly colours, with
// some garbage, hard and iron blobs and the odd wall, so that chains happen.
inline CellCode RandomCell(Chance& chance, bool anyCode) {
    if (anyCode)
        return static_cast<CellCode>(chance.Upto(15));
    const int roll = chance.Upto(99);
    if (roll < 70)
        return static_cast<CellCode>(Cell::Red + chance.Upto(3));
    if (roll < 80)
        return Cell::Garbage;
    if (roll < 88)
        return Cell::Hard;
    if (roll < 93)
        return Cell::Iron;
    if (roll < 96)
        return Cell::WallInner;
    return static_cast<CellCode>(chance.Upto(15));
}

// Columns of random height over the floor; sometimes a hole in a wall or a next blob with
// a code no pair should hold.
inline Problem RandomProblem(Chance& chance) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[kFirstProblem];
    const bool anyCode = chance.OneIn(2);
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
        // Columns of random height, sometimes with holes, so that pairs can be placed.
        const int top = kFirstEditableRow + chance.Upto(kLastVisibleRow - kFirstEditableRow + 1);
        for (int row = top; row <= kLastVisibleRow; ++row) {
            if (!chance.OneIn(8))
                problem.Field[static_cast<std::size_t>(FieldIndex(row, column))] =
                    RandomCell(chance, anyCode);
        }
    }
    problem.QuestType = KindFromCode(chance.Upto(kQuestKinds));  // one beyond the kinds too
    problem.QuestNum =
        static_cast<std::int16_t>(chance.OneIn(4) ? chance.Upto(255) : chance.Upto(12));
    problem.QuestCol =
        static_cast<std::int16_t>(chance.OneIn(2) ? chance.Upto(7) : chance.Upto(63));
    if (chance.OneIn(8)) {
        const int column = chance.OneIn(2) ? kLeftWallColumn : kRightWallColumn;
        const int row = kFirstEditableRow + chance.Upto(kLastVisibleRow - kFirstEditableRow);
        problem.Field[static_cast<std::size_t>(FieldIndex(row, column))] = Cell::Blank;
    }
    for (std::size_t pair = 0; pair < 6; ++pair) {
        for (std::size_t blob : {pair, pair + kNextPairs}) {
            if (chance.OneIn(20))
                problem.Next[blob] = static_cast<CellCode>(chance.Upto(15));
            else if (chance.OneIn(2))
                problem.Next[blob] = static_cast<CellCode>(Cell::Red + chance.Upto(3));
        }
    }
    problem.Limit = static_cast<std::int16_t>(chance.Upto(6));
    return problem;
}

// A problem's field as the play field a run starts from.
inline PlayGrid GridOf(const Problem& problem) {
    PlayGrid grid{};
    for (std::size_t cell = 0; cell < problem.Field.size(); ++cell)
        grid[cell / kFieldColumns][cell % kFieldColumns] = problem.Field[cell];
    return grid;
}

inline RuleSet RandomRules(Chance& chance) {
    RuleSet rules;
    rules.Over = chance.Flag();
    rules.InvErase = chance.Flag();
    rules.Float = chance.Flag();
    rules.BatanQ = chance.Flag();
    rules.NextLimit = chance.Flag();
    rules.InvCount = chance.Flag();
    rules.Line14 = static_cast<Line14Rule>(chance.Upto(3));  // 3 can come from a file
    rules.QTurn = chance.Flag();
    return rules;
}

}  // namespace zeka::solver
