/*
 * Translates between one-character picture symbols and cell codes, and fills a problem's field and
 * next pairs from text pictures. PictureCode and PictureSymbol scan the same table in opposite
 * directions, and every painter turns each character into a code through PictureCode, so an
 * unknown symbol throws while painting. A code missing from the table prints as '$' instead of
 * failing.
 */
#include "fieldpicture.h"

#include <stdexcept>
#include <utility>

namespace zeka::test {
namespace {

// A code that has no named cell; pictures write it as '!'.
constexpr CellCode kDamagedCode = 99;
// Codes without a name that a file may still hold.
constexpr CellCode kFileOnlyCode7 = 7;
constexpr CellCode kFileOnlyCode11 = 11;

// Both lookups return the first matching entry. '$' is not in the table, so PictureCode('$')
// throws, while PictureSymbol yields it for any unlisted code.
constexpr std::pair<char, CellCode> kAlphabet[] = {
    {'.', Cell::Blank},     {'R', Cell::Red},    {'B', Cell::Blue},     {'Y', Cell::Yellow},
    {'G', Cell::Green},     {'P', Cell::Purple}, {'?', Cell::Random},   {'o', Cell::Garbage},
    {'H', Cell::Hard},      {'I', Cell::Iron},   {'h', Cell::HardHit},  {'=', Cell::WallOuter},
    {'#', Cell::WallInner}, {'!', kDamagedCode}, {'7', kFileOnlyCode7}, {'k', kFileOnlyCode11},
    {'x', Cell::Erasing},
};
constexpr char kUnknownSymbol = '$';

void PaintRow(Problem& problem, int row, int firstColumn, std::string_view cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = firstColumn + static_cast<int>(i);
        problem.Field[static_cast<std::size_t>(FieldIndex(row, column))] = PictureCode(cells[i]);
    }
}

}  // namespace

CellCode PictureCode(char symbol) {
    for (const auto& [character, code] : kAlphabet) {
        if (character == symbol)
            return code;
    }
    throw std::invalid_argument(std::string("unknown picture symbol ") + symbol);
}

char PictureSymbol(CellCode code) {
    for (const auto& [character, pictureCode] : kAlphabet) {
        if (pictureCode == code)
            return character;
    }
    return kUnknownSymbol;
}

void PaintField(Problem& problem, const Picture& picture) {
    constexpr std::size_t kWidth = kLastPlayColumn - kFirstPlayColumn + 1;
    if (picture.size() > kLastVisibleRow + 1)
        throw std::invalid_argument("a picture reaches row 0 at the most");
    // Pictures are bottom-aligned: n lines start at row kLastVisibleRow + 1 - n, so the last line
    // lands on kLastVisibleRow and a full-height picture starts at row 0.
    int row = kLastVisibleRow + 1 - static_cast<int>(picture.size());
    for (const std::string& line : picture) {
        if (line.size() != kWidth)
            throw std::invalid_argument("picture rows have six cells: " + line);
        PaintRow(problem, row++, kFirstPlayColumn, line);
    }
}

void PaintWholeField(Problem& problem, const WholePicture& picture) {
    for (int row = 0; row < kFieldRows; ++row) {
        // Unlike PaintField, this covers every row and column, walls included, from row 0 down.
        const std::string_view line = picture[static_cast<std::size_t>(row)];
        if (line.size() != kFieldColumns)
            throw std::invalid_argument("whole-field rows have eight cells: " + std::string(line));
        PaintRow(problem, row, 0, line);
    }
}

void SetNextPairs(Problem& problem, const std::vector<std::string>& pairs) {
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        if (pairs[pair].size() != 2)
            throw std::invalid_argument("a next pair is two cells: " + pairs[pair]);
        // Next holds all first blobs, then all second blobs offset by kNextPairs. Pairs past the
        // vector's end keep their codes.
        problem.Next[pair] = PictureCode(pairs[pair][0]);
        problem.Next[pair + kNextPairs] = PictureCode(pairs[pair][1]);
    }
}

}  // namespace zeka::test
