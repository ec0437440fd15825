// The file commands of Form1: load, save, save under a new name, read-only.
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

}  // namespace

void MainWindow::LoadFileCommand() {
    FileDialogRequest request;
    request.Title = QStringLiteral("ロードするよ");
    request.Filter = kProblemFilter;
    request.ReadOnlyBox = true;
    const FileDialogResult chosen = prompts_.OpenFile(request);
    if (!Accepted(prompts_, chosen))
        return;

    const std::string previousPath = state_.FilePath;
    state_.FilePath = chosen.Path.toStdString();
    const ProblemFileResult read = ReadProblemFile(state_.FilePath, state_.Rules, state_.Problems);
    switch (read.Status) {
        case ProblemFileStatus::Loaded:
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
    state_.ReadOnly = chosen.ReadOnly;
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
