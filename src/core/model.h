// Cell codes, field geometry, problems, the problem set and the game rules.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/array.h"

namespace zeka {

// Content of one field cell or one blob of a next pair.
using CellCode = std::int16_t;

namespace Cell {
inline constexpr CellCode Blank = 0;
inline constexpr CellCode Red = 1;
inline constexpr CellCode Blue = 2;
inline constexpr CellCode Yellow = 3;
inline constexpr CellCode Green = 4;
inline constexpr CellCode Purple = 5;
inline constexpr CellCode Random = 6;
inline constexpr CellCode Garbage = 8;
inline constexpr CellCode Hard = 9;
inline constexpr CellCode Iron = 10;
inline constexpr CellCode Erasing = 12;
inline constexpr CellCode HardHit = 13;
inline constexpr CellCode WallOuter = 14;
inline constexpr CellCode WallInner = 15;
inline constexpr CellCode RandomOn = 16;
inline constexpr CellCode RandomOff = 17;
}  // namespace Cell

// Field geometry: 8 columns by 16 rows, index row * 8 + column, row 0 at the top.
inline constexpr int kFieldColumns = 8;
inline constexpr int kFieldRows = 16;
inline constexpr int kFieldCells = kFieldColumns * kFieldRows;
inline constexpr int kLeftWallColumn = 0;
inline constexpr int kRightWallColumn = 7;
inline constexpr int kFirstPlayColumn = 1;
inline constexpr int kLastPlayColumn = 6;
inline constexpr int kFirstVisibleRow = 3;
inline constexpr int kLastVisibleRow = 14;
inline constexpr int kFloorRow = 15;
inline constexpr int kFirstEditableRow = 2;  // rows 2..14 are editable and stored in files

inline constexpr int FieldIndex(int row, int column) {
    return row * kFieldColumns + column;
}
// Users count rows from the bottom: row r is row number 15 - r.
inline constexpr int RowNumber(int row) {
    return kFloorRow - row;
}

inline constexpr int kNextPairs = 16;
inline constexpr int kNextBlobs = 2 * kNextPairs;  // element i upper, i + 16 lower blob of pair i
inline constexpr int kRandomColours = 5;           // red, blue, yellow, green, purple
inline constexpr int kHintBytes = 48;

// The kind of a problem's clear condition. A file may bring any byte: values outside
// 0..11 name no kind, have the empty description, are never met, and are written back
// as they were read.
enum class QuestKind : std::int16_t {
    DropCount = 0,         // drop N blobs
    EraseColours = 1,      // erase every blob of the colours in the mask
    EraseAtOnce = 2,       // erase N blobs in one step
    Chains = 3,            // make N chains
    EraseCount = 4,        // erase N blobs in all
    ColoursAtOnce = 5,     // erase N colours in one step
    EraseAll = 6,          // erase every blob
    EraseColourCount = 7,  // erase N blobs of one colour
    LeaveCount = 8,        // leave N blobs
    LeaveColourCount = 9,  // leave N blobs of one colour
    PlacesAtOnce = 10,     // erase in N places in one step
    Connect = 11,          // connect N blobs
};
inline constexpr int kQuestKinds = 12;

// The number that a file and the dialog's option buttons use for a kind.
inline constexpr int KindCode(QuestKind kind) {
    return static_cast<int>(kind);
}
inline constexpr QuestKind KindFromCode(int code) {
    return static_cast<QuestKind>(code);
}

struct Problem {
    QuestKind QuestType = QuestKind::DropCount;
    std::int16_t QuestCol = 0;
    std::int16_t QuestNum = 0;
    Array<std::uint8_t, kHintBytes> Hint{};
    Array<CellCode, kFieldCells> Field{};
    Array<CellCode, kNextBlobs> Next{};
    Array<bool, kRandomColours> RandomCol{};  // red, blue, yellow, green, purple
    std::int16_t Best = 0;
    std::int16_t Limit = 0;

    bool operator==(const Problem&) const = default;
};

inline constexpr int kProblemSlots = 101;  // slot 0 is the scratch slot, 1..100 the problems
inline constexpr int kFirstProblem = 1;
inline constexpr int kLastProblem = 100;

struct ProblemSet {
    std::array<Problem, kProblemSlots> Slots{};

    Problem& operator[](int slot) { return Slots.at(static_cast<std::size_t>(slot)); }
    const Problem& operator[](int slot) const { return Slots.at(static_cast<std::size_t>(slot)); }
    bool operator==(const ProblemSet&) const = default;
};

// How a pair's second blob resting in the top rows is treated on placement. The two bits
// of the rule byte can also hold 3, which names no choice and is kept as it is.
enum class Line14Rule : std::int16_t {
    Ceiling = 0,  // nothing vanishes
    Erase = 1,    // a blob in rows 0 and 1 vanishes
    Keep = 2,     // only a blob in row 0 vanishes
};

struct RuleSet {
    bool Over = false;
    bool InvErase = false;
    bool Float = false;
    bool BatanQ = false;
    bool NextLimit = true;
    bool InvCount = true;
    Line14Rule Line14 = Line14Rule::Erase;
    bool QTurn = true;
    std::int16_t NextView = 16;

    bool operator==(const RuleSet&) const = default;
};

using RuleBytes = Array<std::uint8_t, 3>;

// Writes the blank problem into slot 0 (QuestCol and QuestNum untouched).
void BlankProblem(ProblemSet& set);
// Slot 0: BlankProblem; any other slot: a copy of slot 0.
void InitProblem(ProblemSet& set, int slot);
// Start-up initialisation: slot 0 blank, copied into 1..100 in order.
void InitProblemSet(ProblemSet& set);

void DefaultRules(RuleSet& rules);
RuleBytes EncodeRules(const RuleSet& rules);
void DecodeRules(RuleSet& rules, const RuleBytes& bytes);

// Shift-JIS bytes up to the first zero byte, trailing blanks dropped, as UTF-8 text.
std::string BytesToText(std::span<const std::uint8_t> bytes);
// Right-aligned decimal number of exactly `width` characters.
std::string PadNumber(std::int16_t value, int width, char fill = ' ');

}  // namespace zeka
