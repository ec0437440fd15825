// The board view of the main window: what each surface and label shows.
#include <QLabel>
#include <algorithm>

#include "core/blobcount.h"
#include "core/conditions.h"
#include "editor/mainwindow.h"
#include "ui/clickablelabel.h"
#include "ui/pictures/pictures.h"
#include "ui/picturesurface.h"

namespace zeka {

namespace {

// Horizontal pixel step between pairs inside one next box; the blob index (0 or 1) picks the
// vertical cell.
constexpr int kNextPairPitch = 24;
// Pairs below 8 go to pictureNext_[0] and the rest to pictureNext_[1]; pair 10 lands in the second
// box at x = 24 * (10 % 8) = 48.
constexpr int kPairsPerBox = 8;
constexpr int kRandomPitch = 24;
// Stride of labelStatus_: a label's index is row * 7 + column.
constexpr int kStatusColumns = 7;      // the six counts and the row total
// Index 12 is row 1 (next counts), column 5 under that stride.
constexpr int kNextGarbageLabel = 12;  // next pairs never hold garbage

QString Padded(std::int16_t value) {
    return QString::fromStdString(PadNumber(value, 3));
}

}  // namespace

// Redraws everything that depends on the current problem; PutQNum is not part of it.
void MainWindow::PutQuest() {
    PutQuestLabel();
    PutHint();
    PutField();
    PutNext();
    PutRandom();
    PutTe();
    PutStatus();
}

void MainWindow::PutQuestLabel() {
    labelQuest_->setText(QString::fromStdString(DescribeQuest(state_.Current())));
}

void MainWindow::PutQNum() {
    labelQNum_->setText(QStringLiteral("もんだい") + Padded(state_.CurrentProblem));
}

void MainWindow::PutHint() {
    labelHint_->setText(QString::fromStdString(BytesToText(state_.Current().Hint)));
}

// Draws one cell straight onto the field surface; with cursor set it uses the Image1B picture of
// the same code, so drawing again without cursor erases the mark.
void MainWindow::PutFieldCell(int column, int row, CellCode code, bool cursor) {
    const QPixmap& picture = cursor ? Pictures::Image1B(code) : Pictures::Image1(code);
    pictureField_->DrawPicture(kCellPixels * column, kCellPixels * row, picture);
}

void MainWindow::PutField() {
    const Problem& problem = state_.Current();
    PictureSurface::Batch field(*pictureField_);
    // Covers every row and column of the field array, walls and rows outside the editable area
    // included.
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            field.Draw(
                kCellPixels * column, kCellPixels * row,
                Pictures::Image1(problem.Field[static_cast<std::size_t>(FieldIndex(row, column))]));
        }
    }
}

void MainWindow::PutNextBlob(int pair, int blob, CellCode code, bool cursor) {
    const QPixmap& picture = cursor ? Pictures::Image1B(code) : Pictures::Image1(code);
    pictureNext_[static_cast<std::size_t>(pair / kPairsPerBox)]->DrawPicture(
        kNextPairPitch * (pair % kPairsPerBox), kCellPixels * blob, picture);
}

void MainWindow::PutNext() {
    const Problem& problem = state_.Current();
    PictureSurface::Batch first(*pictureNext_[0]);
    PictureSurface::Batch second(*pictureNext_[1]);
    auto put = [&](int pair, int blob, CellCode code) {
        (pair < kPairsPerBox ? first : second)
            .Draw(kNextPairPitch * (pair % kPairsPerBox), kCellPixels * blob,
                  Pictures::Image1(code));
    };
    int pair = 0;
    // Pair 0 is always drawn; a Limit of 0 (or 16 and more) shows all sixteen pairs.
    do {
        // Next keeps the first blob of each pair in slots 0..kNextPairs-1 and the second blob
        // kNextPairs slots later.
        put(pair, 0, problem.Next[static_cast<std::size_t>(pair)]);
        put(pair, 1, problem.Next[static_cast<std::size_t>(pair + kNextPairs)]);
        ++pair;
    } while (pair < kNextPairs && pair != problem.Limit);
    for (; pair < kNextPairs; ++pair) {
        put(pair, 0, Cell::Blank);
        put(pair, 1, Cell::Blank);
    }
}

void MainWindow::PutRandom() {
    const Problem& problem = state_.Current();
    PictureSurface::Batch strip(*pictureRandom_);
    for (int i = 0; i < kRandomColours; ++i) {
        // Each colour's flag picks the on or off picture, placed kRandomPitch pixels apart on one
        // row.
        const bool allowed = problem.RandomCol[static_cast<std::size_t>(i)];
        strip.Draw(kRandomPitch * i, 0,
                   Pictures::Image1(allowed ? Cell::RandomOn : Cell::RandomOff));
    }
}

void MainWindow::PutTe() {
    const Problem& problem = state_.Current();
    labelBest_->setText(QStringLiteral("最短") + Padded(problem.Best) + QStringLiteral("手"));
    labelLimit_->setText(QStringLiteral("制限") + Padded(problem.Limit) + QStringLiteral("手"));
}

void MainWindow::PutStatus() {
    const BlobCount count = CountBlobs(state_.Current(), state_.Rules);
    auto put = [this](int row, int column, int value) {
        labelStatus_[static_cast<std::size_t>(row * kStatusColumns + column)]->setText(
            QString::number(value));
    };
    // Row 0 holds field counts, row 1 next counts and row 2 their sums; column kCountColumns takes
    // the totals.
    for (int c = 0; c < kCountColumns; ++c) {
        put(0, c, count.Field[static_cast<std::size_t>(c)]);
        put(1, c, count.Next[static_cast<std::size_t>(c)]);
        put(2, c, count.Sum(c));
    }
    put(0, kCountColumns, count.FieldTotal());
    put(1, kCountColumns, count.NextTotal());
    put(2, kCountColumns, count.SumTotal());
    // Written last, so the dash replaces the count that the loop put in this label.
    labelStatus_[kNextGarbageLabel]->setText(QStringLiteral("－"));
}

void MainWindow::ShowFieldCursor(bool visible) {
    const int column = editor_.FieldCursorColumn;
    const int row = editor_.FieldCursorRow;
    // Hiding the cursor redraws the stored code with the plain picture.
    PutFieldCell(column, row,
                 state_.Current().Field[static_cast<std::size_t>(FieldIndex(row, column))],
                 visible);
}

void MainWindow::ShowNextCursor(bool visible) {
    const int pair = editor_.NextCursorPair;
    const int blob = editor_.NextCursorBlob;
    // Same slot layout as PutNext: blob 1 of pair 3 reads Next[3 + kNextPairs].
    PutNextBlob(pair, blob,
                state_.Current().Next[static_cast<std::size_t>(pair + blob * kNextPairs)], visible);
}

void MainWindow::SetSelection(int button, CellCode code) {
    // Stores the code chosen for this button and redraws its preview.
    editor_.CurSel[static_cast<std::size_t>(button)] = code;
    pictureCurSel_[static_cast<std::size_t>(button)]->DrawPicture(0, 0, Pictures::Image1(code));
}

void MainWindow::PutDirection() {
    pictureDir_->DrawPicture(
        0, 0, Pictures::ImageListDir(DirectionPicture(editor_.InputDir, editor_.DirSign)));
}

}  // namespace zeka
