/*
 * Ties a line edit to a scroll bar and keeps the two in step. An event filter drops typed
 * characters other than digits before the edit sees them, and an optional validator refuses pasted
 * text that is not all digits. A text change moves the scroll bar while followingText_ is set, so
 * that the scroll bar's own valueChanged does not write back over the typed text. A scroll bar
 * change writes its value into the text.
 */
#include "ui/numberbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <limits>

#include "core/numbers.h"

namespace zeka {
namespace {

// True for a key press that types a character the box must not take.
bool IsRefusedCharacter(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty())
        return false;  // arrows, Home, Delete, ...
    if (key.modifiers() & Qt::ControlModifier)
        return false;  // editing shortcuts (paste is guarded by the validator, if any)
    const QChar ch = text.front();
    // Characters below 0x20 and DEL (0x7F) are control characters.
    if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
        // Backspace, Enter and Esc reach the box and the dialog.
        return false;
    }
    // Composed text can hold several characters; it passes only if every one is a digit, so "12"
    // passes and "1a" is refused.
    return !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

int SliderShowingLength(const QScrollBar& scroll) {
    QStyleOptionSlider option;
    option.initFrom(&scroll);
    option.orientation = scroll.orientation();
    const QStyle& style = *scroll.style();
    const int extent = style.pixelMetric(QStyle::PM_ScrollBarExtent, &option, &scroll);
    // With an extent of 16 and a least slider of 8 pixels, the length is 2*16 + 2*8 = 48.
    const int sliderMin = style.pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, &scroll);
    // Two arrow buttons (as long as the bar is wide), the shortest slider and room for it
    // to move.
    return 2 * extent + 2 * sliderMin;
}

NumberBox::NumberBox(QLineEdit& text, QScrollBar& scroll, const NumberBoxOptions& options,
                     QObject* parent)
    : QObject(parent), text_(text), scroll_(scroll) {
    scroll_.setRange(options.Minimum, options.Maximum);
    scroll_.setSingleStep(1);
    scroll_.setPageStep(options.PageStep);
    // A larger minimum already set on the bar is kept.
    const int length = SliderShowingLength(scroll_);
    if (scroll_.orientation() == Qt::Vertical)
        scroll_.setMinimumHeight(std::max(scroll_.minimumHeight(), length));
    else
        scroll_.setMinimumWidth(std::max(scroll_.minimumWidth(), length));
    if (!options.TakesPastedText) {
        // The validator is parented to the edit, which owns it. "[0-9]*" also accepts empty text,
        // so the box can be cleared.
        text_.setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &text_));
    }
    // The connections come after the range and steps are set, so that any value change setRange
    // makes does not reach OnScrollChanged.
    text_.installEventFilter(this);
    connect(&text_, &QLineEdit::textChanged, this, &NumberBox::OnTextChanged);
    connect(&scroll_, &QScrollBar::valueChanged, this, &NumberBox::OnScrollChanged);
}

void NumberBox::SetText(const QString& text) {
    text_.setText(text);
}

std::optional<long long> NumberBox::Number() const {
    return LeadingDigits(text_.text().toStdString());
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &text_ && event->type() == QEvent::KeyPress &&
        IsRefusedCharacter(*static_cast<QKeyEvent*>(event))) {
        // Returning true consumes the key press, so the edit never receives it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void NumberBox::OnTextChanged(const QString& text) {
    const std::optional<long long> number = LeadingDigits(text.toStdString());
    if (!number)
        return;
    // The clamp is done in long long before narrowing to int, so a number too large for int cannot
    // overflow. With range 0..99, typing 250 sets the bar to 99 and rewrites the text as "99".
    const long long clamped = std::clamp<long long>(*number, scroll_.minimum(), scroll_.maximum());
    followingText_ = true;
    scroll_.setValue(static_cast<int>(clamped));
    followingText_ = false;
    if (clamped != *number)
        text_.setText(QString::number(clamped));
}

void NumberBox::OnScrollChanged(int value) {
    // The change came from OnTextChanged, and the text already holds its value.
    if (followingText_)
        return;
    text_.setText(QString::number(value));
}

}  // namespace zeka
