// A number box: a text box that takes only the digits 0-9 and Backspace, tied to a scroll
// bar over the allowed range.
//
// - A typed character other than a digit is discarded (editing keys such as the arrows,
//   Delete, Enter and Esc are not characters and pass). Pasted or composed text that is
//   not all digits is refused as a whole.
// - A text change with a number brings it into the scroll bar's range and moves the scroll
//   bar there; the text itself is left as typed. An empty box changes nothing.
// - A scroll bar change by the user writes its value into the box in decimal.
#pragma once

#include <QObject>

class QLineEdit;
class QScrollBar;

namespace zeka {

class NumberBox : public QObject {
    Q_OBJECT

  public:
    // Ties `text` to `scroll` (range minimum..maximum, step 1); both stay owned by their
    // parents.
    NumberBox(QLineEdit& text, QScrollBar& scroll, int minimum, int maximum, QObject* parent);

    // Writes a value into the box (the scroll bar follows through the text-change rule).
    void SetText(const QString& text);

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
