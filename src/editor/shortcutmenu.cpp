#include "editor/shortcutmenu.h"

#include <QStyleOptionMenuItem>

namespace zeka {

namespace {

QString KeysText(const QAction* action) {
    QStringList shown;
    for (const QKeySequence& key : action->shortcuts())
        shown << key.toString(QKeySequence::NativeText);
    return shown.join(QStringLiteral(", "));
}

}  // namespace

ShortcutMenu::ShortcutMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

QString ShortcutMenu::ItemText(const QAction* action) const {
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);
    return option.text;
}

int ShortcutMenu::KeyColumnWidth() const {
    QStyleOptionMenuItem option;
    initStyleOption(&option, actions().constFirst());
    return option.reservedShortcutWidth;
}

// Qt sizes the column of keys by the first key of each item only: the column is widened
// here for the longest list of keys, taking the room from the captions, which are short.
void ShortcutMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    for (const QAction* item : actions()) {
        if (item->shortcuts().size() > 1) {
            option->reservedShortcutWidth =
                std::max(option->reservedShortcutWidth,
                         option->fontMetrics.horizontalAdvance(KeysText(item)));
        }
    }
    const qsizetype tab = option->text.indexOf(QLatin1Char('\t'));
    if (action->shortcuts().size() > 1 && tab >= 0)
        option->text = option->text.left(tab + 1) + KeysText(action);
}

}  // namespace zeka
