#include "ui/qtprompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace zeka {

namespace {

constexpr char kAllFilesFilter[] = "すべてのファイル (*)";

// Keeps a Yes/No question open until one of its two buttons is chosen: Escape and the
// close box would otherwise answer No, and an Escape meant for the window below (a
// give-up pressed twice) would end the test.
class YesOrNoOnly : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QString CaptionOrTitle(const QString& caption) {
    return caption.isEmpty() ? QString::fromUtf8(kApplicationTitle) : caption;
}

// Qt's file list writes the modification date in the system's locale, "13 Dec" under
// LANG=C: this one writes it the Japanese way whatever the environment says.
class JapaneseDatesModel : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (files != nullptr && role == Qt::DisplayRole && index.column() == kDateColumn) {
            return QLocale(QLocale::Japanese, QLocale::Japan)
                .toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }

  private:
    static constexpr int kDateColumn = 3;  // name, size, type, date
};

// What both file dialogs share. Qt's own dialog rather than the platform's, so that the
// read-only box can sit below the file list.
void SetUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request,
                     QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode) {
    dialog.setObjectName(request.ObjectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new JapaneseDatesModel(&dialog));
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
    QStringList filters = QtNameFilters(request.Filter);
    // A set saved under a name without the extension can still be opened.
    if (acceptMode == QFileDialog::AcceptOpen &&
        !filters.contains(QString::fromUtf8(kAllFilesFilter)))
        filters << QString::fromUtf8(kAllFilesFilter);
    dialog.setNameFilters(filters);
    if (!request.Folder.isEmpty())
        dialog.setDirectory(request.Folder);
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
            box.installEventFilter(new YesOrNoOnly(&box));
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
            // Escape or the close box: the negative answer the box offers. A Yes/No
            // question takes neither, so it ends here only when it is taken down.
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
