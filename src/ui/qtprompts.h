// Prompts shown with Qt's message boxes, file dialogs and input dialog.
#pragma once

#include "ui/prompts.h"

class QWidget;

namespace zeka {

class QtPrompts : public Prompts {
  public:
    // Dialogs are shown over `parent` (may be null, and may be set later).
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer Message(const QString& text, const QString& caption, MessageButtons buttons,
                          bool information) override;
    FileDialogResult OpenFile(const FileDialogRequest& request) override;
    FileDialogResult SaveFile(const FileDialogRequest& request) override;
    QString Input(const QString& prompt, const QString& title, const QString& text) override;

  private:
    QWidget* parent_;
};

// "Desc(*.ZEQ)|*.ZEQ" to Qt's name filters: a description that already ends with its
// pattern in parentheses is kept as it is, otherwise the pattern is appended.
QStringList QtNameFilters(const QString& filter);

}  // namespace zeka
