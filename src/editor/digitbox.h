// Number boxes of the dialogs: a text box that takes only the digit keys and backspace,
// mirrored by a scroll bar.
#pragma once

#include <QLineEdit>
#include <optional>

class QAbstractSlider;

namespace zeka {

class DigitBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DigitBox(const QString& objectName, QWidget* parent = nullptr);

protected:
    // Printable characters other than "0".."9" are discarded; backspace, Enter, Escape,
    // editing and navigation keys and Ctrl combinations (paste) work as usual.
    void keyPressEvent(QKeyEvent* event) override;
};

// The number a box holds: its leading digits (a number too large for the type counts as
// the largest value), or nothing when the box does not start with a digit.
std::optional<long long> BoxNumber(const QString& text);

// A non-empty text moves the scroll bar to its number, clamped into the bar's range;
// a change of the scroll bar writes its value into the box.
void MirrorNumber(QLineEdit* box, QAbstractSlider* bar);

}  // namespace zeka
