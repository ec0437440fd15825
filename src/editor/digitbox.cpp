/*
 * Keeps the dialog number boxes numeric and in step with a scroll bar. DigitBox filters characters
 * at the key press. BoxNumber reads the leading number of whatever text a box holds, including
 * pasted text. MirrorNumber ties a box and a bar together in both directions, using BoxNumber to
 * read the box.
 */
#include "editor/digitbox.h"

#include <QAbstractSlider>
#include <QKeyEvent>
#include <limits>

namespace zeka {

DigitBox::DigitBox(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
    setObjectName(objectName);
}

void DigitBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // With Ctrl held, the key is passed through untouched, so paste and the other shortcuts keep
    // working.
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (!control && !text.isEmpty()) {
        const QChar ch = text.front();
        // Control characters such as backspace (0x08), Enter and Escape are below 0x20 and reach
        // the line edit.
        const bool printable = ch.unicode() >= 0x20 && ch.unicode() != 0x7F;
        const bool digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        // The event is accepted so that a discarded character does not travel on to the parent
        // widget.
        if (printable && !digit) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Examples: "12ab" gives 12, "ab" and "" give nothing, and "0" gives 0.
std::optional<long long> BoxNumber(const QString& text) {
    long long value = 0;
    bool any = false;
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) break;
        any = true;
        const int digit = ch.unicode() - '0';
        // value * 10 + digit stays within range only while value is at most (max - digit) / 10;
        // past that, the result sticks at the maximum.
        if (value > (std::numeric_limits<long long>::max() - digit) / 10) {
            return std::numeric_limits<long long>::max();
        }
        value = value * 10 + digit;
    }
    if (!any) return std::nullopt;
    return value;
}

void MirrorNumber(QLineEdit* box, QAbstractSlider* bar) {
    QObject::connect(box, &QLineEdit::textChanged, bar, [bar](const QString& text) {
        // Empty text or text that starts with a non-digit leaves the bar where it is. For example,
        // "300" on a 0..255 bar moves it to 255.
        if (text.isEmpty()) return;
        const std::optional<long long> number = BoxNumber(text);
        if (!number) return;
        const long long clamped =
            std::clamp<long long>(*number, bar->minimum(), bar->maximum());
        bar->setValue(static_cast<int>(clamped));
    });
    // Writing the text fires textChanged, which sets the bar to the value it already has; that
    // emits no valueChanged, so the echo stops there.
    QObject::connect(bar, &QAbstractSlider::valueChanged, box,
                     [box](int value) { box->setText(QString::number(value)); });
}

}  // namespace zeka
