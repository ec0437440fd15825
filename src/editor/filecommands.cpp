// The file commands of Form1: load, save, save under a new name, read-only.
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include "core/problemfile.h"
#include "editor/mainwindow.h"
#include "ui/shell.h"

namespace zeka {

namespace {

const QString kProblemFilter = QStringLiteral("ＺＥＫ問題データファイル(*.ZEQ)|*.ZEQ");

void ShowFileError(Prompts& prompts, const FileError& error) {
    ShowErrorBox(prompts, error.Number, QString::fromStdString(error.Description));
}

// True when the dialog was accepted; a failure shows the error box, a cancel nothing.
bool Accepted(Prompts& prompts, const FileDialogResult& result) {
    if (result.Outcome == FileDialogOutcome::Failed) {
        ShowErrorBox(prompts, result.ErrorNumber, result.ErrorDescription);
    }
    return result.Outcome == FileDialogOutcome::Accepted;
}

// The one local problem file that a drag carries, or an empty text.
QString DroppedProblemFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    const QString path = urls.constFirst().toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String("ZEQ"), Qt::CaseInsensitive) == 0
               ? path
               : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedProblemFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedProblemFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Loaded once the drop is over: the load may ask questions, and the program that
    // started the drag should not wait for them.
    QMetaObject::invokeMethod(
        this, [this, path] { LoadFile(path, false); }, Qt::QueuedConnection);
}

void MainWindow::LoadFileCommand() {
    FileDialogRequest request;
    request.Title = QStringLiteral("ロードするよ");
    request.Filter = kProblemFilter;
    request.ReadOnlyBox = true;
    // The folder of the set in hand, where its neighbours most likely are.
    if (!state_.FilePath.empty())
        request.Folder = QFileInfo(QString::fromStdString(state_.FilePath)).absolutePath();
    const FileDialogResult chosen = prompts_.OpenFile(request);
    if (!Accepted(prompts_, chosen))
        return;
    LoadFile(chosen.Path, chosen.ReadOnly);
}

void MainWindow::LoadFile(const QString& path, bool readOnly) {
    const std::string previousPath = state_.FilePath;
    state_.FilePath = QFileInfo(path).absoluteFilePath().toStdString();
    const ProblemFileResult read = ReadProblemFile(state_.FilePath, state_.Rules, state_.Problems);
    switch (read.Status) {
        case ProblemFileStatus::Loaded:
            history_.Clear();
            state_.TraceEnabled = true;
            UpdateTrace();
            break;
        case ProblemFileStatus::WrongMagic:
            prompts_.Message(QString::fromUtf8(kWrongProblemFileMessage), QString(),
                             MessageButtons::Ok);
            state_.FilePath = previousPath;
            break;
        case ProblemFileStatus::Failed:
            // A file that cannot be read, or is too short, changes nothing at all.
            state_.FilePath = previousPath;
            ShowFileError(prompts_, read.Error);
            return;
    }
    UpdateCaption();
    state_.ReadOnly = readOnly;
    ApplyReadOnly();
    PutQuest();
}

void MainWindow::SaveFileCommand(bool fromToolbar) {
    if (state_.FilePath.empty()) {
        RenameSaveCommand();
        return;
    }
    if (auto error = WriteProblemFile(state_.FilePath, state_.Rules, state_.Problems)) {
        ShowFileError(prompts_, *error);
        return;
    }
    if (fromToolbar) {
        prompts_.Message(QStringLiteral("上書きセーブしました"), QString(), MessageButtons::Ok);
    }
}

void MainWindow::RenameSaveCommand() {
    FileDialogRequest request;
    request.Title = QStringLiteral("セーブするよ");
    request.Filter = kProblemFilter;
    request.ProposedName = QString::fromStdString(state_.FilePath);
    const FileDialogResult chosen = prompts_.SaveFile(request);
    if (!Accepted(prompts_, chosen))
        return;

    // The new name is taken only once the file has been written.
    const std::string path = chosen.Path.toStdString();
    if (auto error = WriteProblemFile(path, state_.Rules, state_.Problems)) {
        ShowFileError(prompts_, *error);
        return;
    }
    state_.FilePath = path;
    UpdateCaption();
}

void MainWindow::ReadOnlyCommand() {
    state_.ReadOnly = !state_.ReadOnly;
    ApplyReadOnly();
}

}  // namespace zeka
