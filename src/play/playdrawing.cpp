// Form10 as the run's view: the field, the next queue, the random strip and the labels.
#include <QLabel>
#include <QTimer>

#include "play/playwindow.h"
#include "ui/pictures/pictures.h"
#include "ui/picturesurface.h"

namespace zeka {

namespace {

constexpr int kPairPitch = 24;
constexpr int kPairsPerBox = 8;
constexpr int kHiddenRows = 3;  // rows 0..2 of the playing columns use the hidden-row pictures
constexpr std::array<const char*, kPlayStLabels> kStSuffixes{" 連鎖", " 色同時", " ぬぺ連結",
                                                             " ヶ所同時"};

QString Pad(int value, int width) {
    return QString::fromStdString(PadNumber(static_cast<std::int16_t>(value), width));
}

}  // namespace

void PlayWindow::DrawCell(int column, int row, CellCode code) {
    // Only playing columns 1..kFieldColumns-2 take the hidden-row pictures, so column 0 or
    // kFieldColumns-1 at row 1 still draws Image1.
    const bool hidden = row < kHiddenRows && column >= 1 && column <= kFieldColumns - 2;
    // Cells are kCellPixels square: column 3, row 2 lands at (3*kCellPixels, 2*kCellPixels).
    pictureField_->DrawPicture(kCellPixels * column, kCellPixels * row,
                               hidden ? Pictures::Image1B(code) : Pictures::Image1(code));
    MarkChanged(pictureField_);
}

void PlayWindow::RefreshField() {
    // RefreshNow paints the field at once, so it is dropped from changed_ and RepaintChanged does
    // not paint it again.
    pictureField_->RefreshNow();
    std::erase(changed_, pictureField_);
}

void PlayWindow::ShowCounters() {
    const PlayCounters& counters = run_->Play().Counters;
    const std::array<const CountRow*, 3> rows{&counters.Erased, &counters.StepErased,
                                              &counters.Remaining};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The six columns red .. garbage are slots 1..6; the total (slot 0) comes last.
        for (int column = 0; column < kPlayCountColumns; ++column) {
            // Column c reads slot c+1 while that is below kCountSlots; the one column past that
            // reads kTotalSlot.
            const int slot = column + 1 < kCountSlots ? column + 1 : kTotalSlot;
            // labelStatus_ is row-major: row r, column c is index r*kPlayCountColumns+c, which is
            // the order BuildCountTable copied the cells in.
            SetLabel(labelStatus_[row * kPlayCountColumns + static_cast<std::size_t>(column)],
                     QString::number((*rows[row])[static_cast<std::size_t>(slot)]));
        }
    }
    const std::array<int, kPlayStLabels> values{counters.ChainCount, counters.ColoursAtOnce,
                                                counters.MaxGroup, counters.PlacesAtOnce};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Each value is padded to width 2 by PadNumber, then gets the suffix at the same index in
        // kStSuffixes.
        SetLabel(labelSt_[i], Pad(values[i], 2) + QString::fromUtf8(kStSuffixes[i]));
    }
}

void PlayWindow::ShowMoveCount() {
    SetLabel(labelTe_,
             QStringLiteral("現在") + Pad(run_->Play().MoveCount, 3) + QStringLiteral("手"));
}

void PlayWindow::DrawQueue() {
    const int shown = run_->QueueShownPairs();
    for (int position = 0; position < kQueuePositions; ++position) {
        // Positions at or past QueueShownPairs get a default QueuePair, which paints over whatever
        // the slot held before.
        const QueuePair pair =
            position < shown ? run_->Play().Queue[static_cast<std::size_t>(position)] : QueuePair{};
        // Eight pairs per box: position 11 goes to box 1 at x = 24*3 = 72, with its upper cell at
        // y 0 and its lower cell at y kCellPixels.
        PictureSurface* box = pictureNext_[static_cast<std::size_t>(position / kPairsPerBox)];
        const int x = kPairPitch * (position % kPairsPerBox);
        box->DrawPicture(x, 0, Pictures::Image1(pair.Upper));
        box->DrawPicture(x, kCellPixels, Pictures::Image1(pair.Lower));
        MarkChanged(box);
    }
}

void PlayWindow::ShowMoveNumbers() {
    for (int box = 0; box < 2; ++box) {
        SetLabel(labelNext_[static_cast<std::size_t>(box)],
                 QString::fromStdString(run_->MoveNumberLabel(box)));
    }
}

void PlayWindow::DrawRandomStrip() {
    const Problem& problem = run_->CurrentProblem();
    for (int i = 0; i < kRandomColours; ++i) {
        const bool allowed = problem.RandomCol[static_cast<std::size_t>(i)];
        pictureRandom_->DrawPicture(kPlayRandomPitch * i, 0,
                                    Pictures::Image1(allowed ? Cell::RandomOn : Cell::RandomOff));
    }
    MarkChanged(pictureRandom_);
}

void PlayWindow::EndTest() {
    timer1_->stop();
    // done is called only while visible, so a second end of the test after the window is hidden
    // does nothing more than stop the timer.
    if (isVisible())
        done(QDialog::Rejected);
}

void PlayWindow::SetLabel(QLabel* label, const QString& text) {
    // Unchanged text returns before MarkChanged, so a label is queued for repaint only when it
    // really differs.
    if (label->text() == text)
        return;
    label->setText(text);
    MarkChanged(label);
}

void PlayWindow::MarkChanged(QWidget* widget) {
    // changed_ holds each widget at most once, so one RepaintChanged repaints it at most once.
    if (std::find(changed_.begin(), changed_.end(), widget) == changed_.end()) {
        changed_.push_back(widget);
    }
}

void PlayWindow::RepaintChanged() {
    // repaint paints synchronously, so every queued change is on screen before Pause blocks or a
    // question is shown.
    for (QWidget* widget : changed_)
        widget->repaint();
    changed_.clear();
}

}  // namespace zeka
