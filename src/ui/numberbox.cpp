#include "ui/numberbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>

#include "core/moves.h"

namespace zeka {
namespace {

// True for a key press that types a character the box must not take.
bool IsRefusedCharacter(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty())
        return false;  // arrows, Home, Delete, ...
    const QChar ch = text.front();
    if (ch == QChar(u'\b'))
        return false;
    if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
        // Other control characters: Enter and Esc reach the dialog; the rest (Ctrl+letter)
        // are editing shortcuts that the validator guards.
        return false;
    }
    return !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

NumberBox::NumberBox(QLineEdit& text, QScrollBar& scroll, int minimum, int maximum, QObject* parent)
    : QObject(parent), text_(text), scroll_(scroll) {
    scroll_.setRange(minimum, maximum);
    scroll_.setSingleStep(1);
    scroll_.setPageStep(1);
    text_.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &text_));
    text_.installEventFilter(this);
    connect(&text_, &QLineEdit::textChanged, this, &NumberBox::OnTextChanged);
    connect(&scroll_, &QScrollBar::valueChanged, this, &NumberBox::OnScrollChanged);
}

void NumberBox::SetText(const QString& text) {
    text_.setText(text);
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &text_ && event->type() == QEvent::KeyPress &&
        IsRefusedCharacter(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void NumberBox::OnTextChanged(const QString& text) {
    const std::optional<int> number = ReadNumberBox(text.toStdString());
    if (!number)
        return;
    followingText_ = true;
    scroll_.setValue(std::clamp(*number, scroll_.minimum(), scroll_.maximum()));
    followingText_ = false;
}

void NumberBox::OnScrollChanged(int value) {
    if (followingText_)
        return;
    text_.setText(QString::number(value));
}

}  // namespace zeka
