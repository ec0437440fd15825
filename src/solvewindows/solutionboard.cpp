/*
 * Shows a solution as a horizontal strip of small boards, one per move, each the field as its
 * landing was judged with the two landed blobs outlined and a caption of the move and its chain.
 * SetSolution rebuilds the strip from scratch; one frame is current and has a blue border, and the
 * arrow, Home and End keys move it through SetCurrentMove, which emits CurrentMoveChanged only
 * when the current move changes. The free functions give the cell geometry, the board picture and
 * the text of placements, chains and whole solutions.
 */
#include "solvewindows/solutionboard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/conditions.h"
#include "ui/controlname.h"
#include "ui/pictures/labelfont.h"
#include "ui/pictures/pictures.h"

namespace zeka {

namespace {

constexpr int kMoveSpacing = 6;
const QString kCurrentStyle = QStringLiteral("QFrame#%1 { border: 2px solid #2050c0; }");
const QString kOtherStyle = QStringLiteral("QFrame#%1 { border: 2px solid transparent; }");

// The colour name comes from colour − 1, the row is shown through RowNumber and the column as
// given.
QString BlobText(CellCode colour, int column, int row, bool vanished) {
    QString text = QString::fromStdString(QuestColourName(colour - 1)) + QLatin1Char(' ') +
                   QStringLiteral("%1列%2段").arg(column).arg(RowNumber(row));
    if (vanished)
        text += QStringLiteral("（消えた）");
    return text;
}

// The frame's object name is also the selector in the style sheets, so the border goes to that
// frame only and not to the labels inside it, which are QFrames too.
QString FrameName(int move) {
    return ControlName(QStringLiteral("FrameMove"), move);
}

}  // namespace

// Column 1 and row kBoardFirstRow are at the origin: column 3 starts 2 * kBoardCellPixels to the
// right.
QPoint BoardCellOrigin(int column, int row) {
    return {(column - 1) * kBoardCellPixels, (row - kBoardFirstRow) * kBoardCellPixels};
}

QPixmap MoveBoard(const SolvedMove& move) {
    QPixmap board(kBoardColumns * kBoardCellPixels, kBoardRows * kBoardCellPixels);
    board.fill(Qt::white);
    QPainter painter(&board);
    for (int row = kBoardFirstRow; row <= kLastVisibleRow; ++row) {
        for (int column = 1; column <= kBoardColumns; ++column) {
            const CellCode code = move.FieldAfterChain[static_cast<std::size_t>(row)]
                                                      [static_cast<std::size_t>(column)];
            // Blank cells above the visible field take the hidden-row look.
            const QPixmap& picture = code == Cell::Blank && row < kFirstVisibleRow
                                         ? Pictures::Image1B(Cell::Blank)
                                         : Pictures::Image1(code);
            painter.drawPixmap(BoardCellOrigin(column, row), picture);
        }
    }
    QPen pen(kBoardMarkColour, kBoardMarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Half the pen width in from the cell edge, with the rectangle one pen width smaller, keeps
    // the whole stroke inside the cell.
    const int inset = kBoardMarkWidth / 2;
    for (const auto& [column, row] : {std::pair(move.PivotColumn, move.PivotRow),
                                      std::pair(move.SecondColumn, move.SecondRow)}) {
        // A landing cell outside the drawn rows or columns gets no outline.
        if (row < kBoardFirstRow || row > kLastVisibleRow || column < 1 || column > kBoardColumns)
            continue;
        const QPoint origin = BoardCellOrigin(column, row);
        painter.drawRect(origin.x() + inset, origin.y() + inset, kBoardCellPixels - kBoardMarkWidth,
                         kBoardCellPixels - kBoardMarkWidth);
    }
    return board;
}

// The second blob's text notes when it vanished.
QString PlacementText(const SolvedMove& move) {
    return BlobText(move.PivotColour, move.PivotColumn, move.PivotRow, false) +
           QStringLiteral("・") +
           BlobText(move.SecondColour, move.SecondColumn, move.SecondRow, move.SecondVanished);
}

QString PlacementsText(const Solution& solution) {
    QStringList texts;
    for (const SolvedMove& move : solution.Moves)
        texts << PlacementText(move);
    return texts.join(QStringLiteral(" → "));
}

// A chain of 0 reads "連鎖なし"; 2 reads "2連鎖".
QString ChainText(int chain) {
    return chain > 0 ? QStringLiteral("%1連鎖").arg(chain) : QStringLiteral("連鎖なし");
}

// One head line with the move count and, when asked, the seed, one line for the whole key script,
// then one line per move, ending with a newline.
QString SolutionText(const Solution& solution, std::uint64_t seed, bool withSeed) {
    QStringList lines;
    QString head = QStringLiteral("%1手").arg(solution.Moves.size());
    if (withSeed)
        head += QStringLiteral("（乱数の種 %1）").arg(seed);
    lines << head;
    lines << QStringLiteral("キー: ") + QString::fromStdString(solution.Keys);
    int number = 1;
    for (const SolvedMove& move : solution.Moves) {
        lines << QStringLiteral("%1手目: %2　%3　キー %4")
                     .arg(number++)
                     .arg(PlacementText(move), ChainText(move.Chain),
                          QString::fromStdString(move.Keys));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

SolutionBoard::SolutionBoard(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("BoardSolution"));
    setFocusPolicy(Qt::StrongFocus);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for a board, its caption and the scroll bar: the height never changes.
    const int boardHeight = kBoardRows * kBoardCellPixels;
    // Fixed height: the board, two caption lines, the frame margins, the scroll bar and a few
    // pixels of padding.
    setFixedHeight(boardHeight + 2 * QFontMetrics(LabelFont()).height() + 16 +
                   horizontalScrollBar()->sizeHint().height() + 2 * frameWidth() + 8);
    // Horizontally ignored, so a long strip scrolls instead of widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    SetSolution(nullptr);
}

void SolutionBoard::SetSolution(const Solution* solution) {
    // A new strip each time; setWidget below deletes the old one with its frames.
    row_ = new QWidget;
    auto* layout = new QHBoxLayout(row_);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(kMoveSpacing);
    // Cleared first because the old frames are deleted with the old strip; current_ goes back to 0
    // without a signal.
    moves_.clear();
    current_ = 0;
    if (solution != nullptr) {
        int index = 0;
        for (const SolvedMove& move : solution->Moves) {
            auto* frame = new QFrame;
            frame->setObjectName(FrameName(index));
            auto* column = new QVBoxLayout(frame);
            column->setContentsMargins(3, 3, 3, 3);
            column->setSpacing(2);
            auto* picture = new QLabel;
            picture->setObjectName(ControlName(QStringLiteral("PictureMove"), index));
            picture->setPixmap(MoveBoard(move));
            picture->setToolTip(PlacementText(move));
            auto* caption =
                new QLabel(QStringLiteral("%1手目\n%2").arg(index + 1).arg(ChainText(move.Chain)));
            caption->setObjectName(ControlName(QStringLiteral("LabelMove"), index));
            caption->setFont(LabelFont());
            caption->setAlignment(Qt::AlignCenter);
            column->addWidget(picture);
            column->addWidget(caption);
            layout->addWidget(frame);
            moves_.push_back(frame);
            ++index;
        }
    }
    layout->addStretch(1);
    row_->adjustSize();
    setWidget(row_);  // deletes the row before
    ShowCurrent();
}

void SolutionBoard::SetCurrentMove(int move) {
    if (moves_.empty())
        return;
    // Out-of-range moves are clamped: with 5 moves, 7 becomes 4 and -1 becomes 0.
    const int clamped = std::clamp(move, 0, Moves() - 1);
    if (clamped == current_)
        return;
    current_ = clamped;
    ShowCurrent();
    emit CurrentMoveChanged(current_);
}

void SolutionBoard::Step(int delta) {
    SetCurrentMove(current_ + delta);
}

void SolutionBoard::ShowCurrent() {
    for (int index = 0; index < Moves(); ++index) {
        QFrame* frame = moves_[static_cast<std::size_t>(index)];
        frame->setStyleSheet(
            (index == current_ ? kCurrentStyle : kOtherStyle).arg(FrameName(index)));
    }
    if (!moves_.empty())
        ensureWidgetVisible(moves_[static_cast<std::size_t>(current_)], 8, 0);
}

void SolutionBoard::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            Step(-1);
            return;
        case Qt::Key_Right:
            Step(1);
            return;
        case Qt::Key_Home:
            SetCurrentMove(0);
            return;
        case Qt::Key_End:
            SetCurrentMove(Moves() - 1);
            return;
        // Any other key goes on to QScrollArea.
        default:
            QScrollArea::keyPressEvent(event);
    }
}

}  // namespace zeka
