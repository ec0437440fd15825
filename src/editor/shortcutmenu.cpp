#include "editor/shortcutmenu.h"

#include <QStyleOptionMenuItem>

namespace zeka {

ShortcutMenu::ShortcutMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

QString ShortcutMenu::ItemText(const QAction* action) const {
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);
    return option.text;
}

void ShortcutMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    const QList<QKeySequence> keys = action->shortcuts();
    const qsizetype tab = option->text.indexOf(QLatin1Char('\t'));
    if (keys.size() < 2 || tab < 0)
        return;
    QStringList shown;
    for (const QKeySequence& key : keys)
        shown << key.toString(QKeySequence::NativeText);
    option->text = option->text.left(tab + 1) + shown.join(QStringLiteral(", "));
}

}  // namespace zeka
