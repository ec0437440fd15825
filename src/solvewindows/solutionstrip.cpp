/*
 * Draws each solved move as a strip two cells high across the six playing columns: blank
 * hidden-row cells, with the pair's two blob pictures painted over them. MoveStrip paints one move
 * at the origin. SolutionStrip puts every move side by side, kStripGap pixels apart, on one
 * pixmap. Both go through DrawMove, which places cells with StripCell, so field column 1 is the
 * strip's left edge.
 */
#include "solvewindows/solutionstrip.h"

#include <QPainter>

#include "ui/pictures/pictures.h"

namespace zeka {

namespace {

constexpr int kPlayingColumns = kFieldColumns - 2;  // columns 1..6
constexpr int kStripRows = 2;
constexpr QSize kMoveSize{kPlayingColumns * kStripCellPixels, kStripRows* kStripCellPixels};

// Column 1 maps to origin.x(), so column 3, row 1 is at (origin.x() + 32, origin.y() + 16).
QPoint StripCell(QPoint origin, int column, int row) {
    return {origin.x() + (column - 1) * kStripCellPixels, origin.y() + row * kStripCellPixels};
}

void DrawMove(QPainter& painter, QPoint origin, const SolvedMove& move) {
    // The hidden-row look marks the strip as the field's top.
    for (int row = 0; row < kStripRows; ++row) {
        for (int column = 1; column <= kPlayingColumns; ++column)
            painter.drawPixmap(StripCell(origin, column, row), Pictures::Image1B(Cell::Blank));
    }
    // An upright pair takes both rows (its second blob above or below the pivot), a lying
    // pair the lower row.
    const int pivotRow = move.DY == 1 ? 0 : 1;
    // A DY of 1 puts the pivot on the top row and the second blob under it. A DY of -1 puts the
    // pivot on the lower row with the second blob above it. A DY of 0 leaves both on the lower
    // row, the second one at Column + DX.
    const int secondRow = pivotRow + move.DY;
    painter.drawPixmap(StripCell(origin, move.Column, pivotRow),
                       Pictures::Image1(move.PivotColour));
    painter.drawPixmap(StripCell(origin, move.Column + move.DX, secondRow),
                       Pictures::Image1(move.SecondColour));
}

}  // namespace

QPixmap MoveStrip(const SolvedMove& move) {
    QPixmap strip(kMoveSize);
    // A new QPixmap's contents are undefined, so it is filled before painting.
    strip.fill(Qt::white);
    QPainter painter(&strip);
    DrawMove(painter, {0, 0}, move);
    return strip;
}

QPixmap SolutionStrip(const Solution& solution) {
    const int moves = static_cast<int>(solution.Moves.size());
    // Three moves give 3 * 96 + 2 * 6 = 300 pixels. With no moves, the max with 1 keeps the pixmap
    // from having zero width.
    const int width = std::max(1, moves * kMoveSize.width() + std::max(0, moves - 1) * kStripGap);
    QPixmap strip(width, kMoveSize.height());
    strip.fill(Qt::white);
    QPainter painter(&strip);
    int x = 0;
    for (const SolvedMove& move : solution.Moves) {
        DrawMove(painter, {x, 0}, move);
        x += kMoveSize.width() + kStripGap;
    }
    return strip;
}

}  // namespace zeka
