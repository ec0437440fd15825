/*
 * Builds the blank problem and the problem set from it, and converts rules and text to and from
 * their stored byte forms. The blank problem is written into slot 0, and each other slot is
 * initialised as a copy of slot 0. InitProblem for a nonzero slot therefore needs slot 0 already
 * blank, which InitProblemSet ensures by starting at 0.
 */
#include "core/model.h"

#include "core/sjis.h"

namespace zeka {

void BlankProblem(ProblemSet& set) {
    Problem& p = set[0];
    p.QuestType = QuestKind::EraseAll;
    p.Hint.fill(0);
    for (int row = 0; row < kFloorRow; ++row) {
        // Rows 0..2, above the visible area, get the outer wall in both wall columns, and rows
        // 3..14 the inner wall; row 15 then becomes inner wall across all eight columns as the
        // floor.
        const CellCode wall = row < kFirstVisibleRow ? Cell::WallOuter : Cell::WallInner;
        p.Field[FieldIndex(row, kLeftWallColumn)] = wall;
        p.Field[FieldIndex(row, kRightWallColumn)] = wall;
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            p.Field[FieldIndex(row, column)] = Cell::Blank;
        }
    }
    for (int column = 0; column < kFieldColumns; ++column) {
        p.Field[FieldIndex(kFloorRow, column)] = Cell::WallInner;
    }
    p.Next.fill(Cell::Random);
    p.RandomCol.fill(true);
    p.Best = 255;
    p.Limit = 255;
}

void InitProblem(ProblemSet& set, int slot) {
    if (slot == 0) {
        BlankProblem(set);
    } else {
        set[slot] = set[0];
    }
}

void InitProblemSet(ProblemSet& set) {
    for (int slot = 0; slot <= kLastProblem; ++slot) {
        InitProblem(set, slot);
    }
}

void DefaultRules(RuleSet& rules) {
    rules = RuleSet{};
}

RuleBytes EncodeRules(const RuleSet& rules) {
    RuleBytes bytes{};
    bytes[0] = static_cast<std::uint8_t>(rules.NextView);
    unsigned flags = 0;
    if (rules.Over)
        flags |= 1;
    if (rules.InvErase)
        flags |= 2;
    if (rules.Float)
        flags |= 4;
    if (rules.BatanQ)
        flags |= 8;
    if (rules.NextLimit)
        flags |= 16;
    if (rules.InvCount)
        flags |= 32;
    // Line14 fills the top two bits: Keep (2) gives 128, and the unnamed value 3 gives 192, which
    // DecodeRules reads back as 3.
    flags |= static_cast<unsigned>(rules.Line14) * 64u;
    bytes[1] = static_cast<std::uint8_t>(flags);
    bytes[2] = rules.QTurn ? 1 : 0;
    return bytes;
}

void DecodeRules(RuleSet& rules, const RuleBytes& bytes) {
    rules.NextView = bytes[0];
    rules.Line14 = static_cast<Line14Rule>((bytes[1] & 0xC0) / 64);
    rules.Over = (bytes[1] & 1) != 0;
    rules.InvErase = (bytes[1] & 2) != 0;
    rules.Float = (bytes[1] & 4) != 0;
    rules.BatanQ = (bytes[1] & 8) != 0;
    rules.NextLimit = (bytes[1] & 16) != 0;
    rules.InvCount = (bytes[1] & 32) != 0;
    // Only bit 0 of byte 2 is read, so any other bits set there are lost on a re-encode.
    rules.QTurn = (bytes[2] & 1) != 0;
}

std::string BytesToText(std::span<const std::uint8_t> bytes) {
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != 0)
        ++end;
    while (end > 0 && bytes[end - 1] == ' ')
        --end;
    return FromShiftJis(bytes.first(end));
}

std::string PadNumber(std::int16_t value, int width, char fill) {
    if (width <= 0)
        return {};
    // Filling in front and keeping the last width characters right-aligns the number: 7 in width 3
    // gives "  7", while 1234 in width 2 loses its leading digits and gives "34".
    std::string text = std::string(static_cast<std::size_t>(width), fill) + std::to_string(value);
    return text.substr(text.size() - static_cast<std::size_t>(width));
}

}  // namespace zeka
