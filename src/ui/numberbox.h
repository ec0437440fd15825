// A number box: a text box that takes only the digits 0-9 and Backspace, tied to a scroll
// bar over the allowed range.
//
// - A typed character other than a digit is discarded (editing keys such as the arrows,
//   Delete, Enter and Esc are not characters and pass).
// - Pasted or composed text that is not all digits is refused as a whole, unless the box
//   is made to take it (then its leading digits count).
// - A text change with a number brings it into the scroll bar's range and moves the scroll
//   bar there. A number inside the range is left as typed; one outside is replaced by the
//   corrected value. An empty box changes nothing.
// - A scroll bar change by the user writes its value into the box in decimal.
// - The scroll bar is made long enough for its slider to be drawn.
#pragma once

#include <QObject>
#include <optional>

class QAbstractSlider;
class QLineEdit;
class QScrollBar;

namespace zeka {

struct NumberBoxOptions {
    int Minimum = 0;
    int Maximum = 0;
    int PageStep = 1;              // the scroll bar's step on a click beside the slider
    bool TakesPastedText = false;  // take pasted text with other characters as it is
};

// The least length along its direction at which `scroll` draws its slider between the
// arrow buttons.
int SliderShowingLength(const QScrollBar& scroll);

class NumberBox : public QObject {
    Q_OBJECT

  public:
    // Ties `text` to `scroll`; both stay owned by their parents.
    NumberBox(QLineEdit& text, QScrollBar& scroll, const NumberBoxOptions& options,
              QObject* parent);

    // Writes a value into the box (the scroll bar follows through the text-change rule).
    void SetText(const QString& text);
    // The number the box holds: LeadingDigits of its text (core/numbers.h).
    std::optional<long long> Number() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnTextChanged(const QString& text);
    void OnScrollChanged(int value);

    QLineEdit& text_;
    QScrollBar& scroll_;
    bool followingText_ = false;
};

}  // namespace zeka
