// Every message box, file dialog and input box of the program goes through Prompts:
// the real implementation (QtPrompts) shows Qt's dialogs, tests answer with a script.
#pragma once

#include <QString>

namespace zeka {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString Title;
    // Pairs of description and pattern separated by '|', e.g. "Data(*.ZEQ)|*.ZEQ".
    QString Filter;
    QString ProposedName;
    QString Folder;  // where the dialog starts when no proposed name says; empty: as before
    bool ReadOnlyBox = false;  // open dialogs only: offer a read-only check box
    QString ObjectName;        // the dialog's objectName, when its window names it
};

enum class FileDialogOutcome { Accepted, Cancelled, Failed };

struct FileDialogResult {
    FileDialogOutcome Outcome = FileDialogOutcome::Cancelled;
    QString Path;              // full path of the chosen file when Accepted
    bool ReadOnly = false;     // state of the read-only box when Accepted
    int ErrorNumber = 0;       // when Failed
    QString ErrorDescription;  // when Failed
};

// The title that message boxes without a caption of their own show.
inline const char kApplicationTitle[] = "ZEKA";

class Prompts {
  public:
    virtual ~Prompts() = default;
    // An empty caption shows kApplicationTitle. `information` adds the information icon.
    virtual MessageAnswer Message(const QString& text, const QString& caption,
                                  MessageButtons buttons, bool information = false) = 0;
    // The chosen folder must exist; the save dialog neither asks before replacing a
    // file nor adds an extension.
    virtual FileDialogResult OpenFile(const FileDialogRequest& request) = 0;
    virtual FileDialogResult SaveFile(const FileDialogRequest& request) = 0;
    // One line of text, pre-filled; empty text when cancelled.
    virtual QString Input(const QString& prompt, const QString& title, const QString& text) = 0;
};

}  // namespace zeka
