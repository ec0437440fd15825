// A menu that shows every key of an item beside its caption ("Shift+F4, Ctrl+S"), where
// Qt's own shows only the first.
#pragma once

#include <QMenu>

namespace zeka {

class ShortcutMenu : public QMenu {
    Q_OBJECT
  public:
    ShortcutMenu(const QString& title, QWidget* parent);
    // What the menu draws for `action`: the caption, a tab, then the keys; and how wide
    // the column of keys is.
    QString ItemText(const QAction* action) const;
    int KeyColumnWidth() const;

  protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

}  // namespace zeka
