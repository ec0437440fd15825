#include "ui/qtprompts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zeka {

namespace {

QString CaptionOrTitle(const QString& caption) {
    return caption.isEmpty() ? QString::fromUtf8(kApplicationTitle) : caption;
}

// What both file dialogs share. Qt's own dialog rather than the platform's, so that the
// read-only box can sit below the file list.
void SetUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request,
                     QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode) {
    dialog.setObjectName(request.ObjectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
    dialog.setNameFilters(QtNameFilters(request.Filter));
    if (!request.ProposedName.isEmpty())
        dialog.selectFile(request.ProposedName);
}

// Shows the dialog; the chosen file when it is accepted with one.
FileDialogResult RunFileDialog(QFileDialog& dialog) {
    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.Outcome = FileDialogOutcome::Accepted;
    result.Path = dialog.selectedFiles().constFirst();
    return result;
}

}  // namespace

QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        // Patterns are separated by ';' in the filter text and by blanks in Qt's.
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString suffix = QLatin1Char('(') + pattern + QLatin1Char(')');
        result << (description.endsWith(suffix, Qt::CaseInsensitive)
                       ? description
                       : description + QLatin1Char(' ') + suffix);
    }
    return result;
}

MessageAnswer QtPrompts::Message(const QString& text, const QString& caption,
                                 MessageButtons buttons, bool information) {
    // Lines of a message are separated by a carriage return.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(information ? QMessageBox::Information : QMessageBox::NoIcon,
                    CaptionOrTitle(caption), shown, QMessageBox::NoButton, parent_);
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            // Escape or the close box: the negative answer the box offers.
            if (buttons == MessageButtons::YesNo)
                return MessageAnswer::No;
            if (buttons == MessageButtons::Ok)
                return MessageAnswer::Ok;
            return MessageAnswer::Cancel;
    }
}

FileDialogResult QtPrompts::OpenFile(const FileDialogRequest& request) {
    QFileDialog dialog(parent_, request.Title);
    SetUpFileDialog(dialog, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    QCheckBox* readOnly = nullptr;
    if (request.ReadOnlyBox) {
        readOnly = new QCheckBox(QStringLiteral("読み取り専用で開く(&R)"), &dialog);
        readOnly->setObjectName(QStringLiteral("ReadOnlyBox"));
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    FileDialogResult result = RunFileDialog(dialog);
    result.ReadOnly = result.Outcome == FileDialogOutcome::Accepted && readOnly != nullptr &&
                      readOnly->isChecked();
    return result;
}

FileDialogResult QtPrompts::SaveFile(const FileDialogRequest& request) {
    QFileDialog dialog(parent_, request.Title);
    SetUpFileDialog(dialog, request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return RunFileDialog(dialog);
}

QString QtPrompts::Input(const QString& prompt, const QString& title, const QString& text) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, text, &ok);
    return ok ? answer : QString();
}

}  // namespace zeka
