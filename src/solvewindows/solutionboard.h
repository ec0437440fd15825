// The board view of one solution: for each move a small board of the field as the landing
// was judged, the cells where the pair's two blobs came to rest framed, and the move's
// chain written under it, side by side in a row that scrolls. ← and → step from move to
// move. Also the texts that name a solution's placements exactly.
//
// Controls (objectName): BoardSolution (this scroll area), for move i (0-based)
// PictureMove_i (the small board) and LabelMove_i ("i+1手目" and the chain).
#pragma once

#include <QPixmap>
#include <QScrollArea>
#include <QString>
#include <vector>

#include "core/model.h"
#include "solver/solver.h"

class QFrame;
class QLabel;

namespace zeka {

inline constexpr int kBoardCellPixels = 16;  // cell pictures at their own size
// The rows drawn: from the top of the field (where a pair may come to rest and vanish)
// down to the last visible row; columns 1..6.
inline constexpr int kBoardFirstRow = 0;
inline constexpr int kBoardRows = kLastVisibleRow - kBoardFirstRow + 1;
inline constexpr int kBoardColumns = kFieldColumns - 2;
inline constexpr int kBoardMarkWidth = 2;  // the frame around a placed blob's cell
inline const QColor kBoardMarkColour{0xff, 0x00, 0xc0};

// The top left pixel of field cell (column, row) in a move's board.
QPoint BoardCellOrigin(int column, int row);
// A move's board: FieldAfterChain, with the placed blobs' cells framed.
QPixmap MoveBoard(const SolvedMove& move);

// "赤 3列2段・青 3列3段": each blob's colour, column and landing row (rows counted from the
// bottom, as the editor counts them); a blob that vanished at the top says so.
QString PlacementText(const SolvedMove& move);
// The placements of all moves, " → " between them.
QString PlacementsText(const Solution& solution);
QString ChainText(int chain);  // "3連鎖" or "連鎖なし"
// A solution as plain text for the clipboard: the moves, the keys and each placement.
QString SolutionText(const Solution& solution, std::uint64_t seed, bool withSeed);

class SolutionBoard : public QScrollArea {
    Q_OBJECT
  public:
    explicit SolutionBoard(QWidget* parent = nullptr);

    // Shows `solution` (none: an empty row) from its first move.
    void SetSolution(const Solution* solution);
    int Moves() const { return static_cast<int>(moves_.size()); }
    int CurrentMove() const { return current_; }
    // Moves the current move by `delta`, within the solution, and scrolls it into view.
    void Step(int delta);
    void SetCurrentMove(int move);

  signals:
    void CurrentMoveChanged(int move);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowCurrent();

    QWidget* row_ = nullptr;
    std::vector<QFrame*> moves_;
    int current_ = 0;
};

}  // namespace zeka
