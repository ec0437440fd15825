// Prompts answered from a script: each call takes the next scripted answer of its kind
// and is recorded, so that a test can check texts, captions, buttons and which windows
// were on the screen behind a message.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <vector>

#include "ui/prompts.h"

namespace zeka::test {

struct RecordedMessage {
    QString Text;
    QString Caption;
    MessageButtons Buttons;
    bool Information;
    QStringList VisibleWindows;  // objectNames of the top-level windows shown meanwhile
};

class FakePrompts : public Prompts {
  public:
    std::deque<MessageAnswer> MessageAnswers;  // default when empty: Ok / Yes
    std::deque<FileDialogResult> FileAnswers;  // default when empty: cancelled
    std::deque<QString> InputAnswers;          // default when empty: ""

    std::vector<RecordedMessage> Messages;
    std::vector<FileDialogRequest> OpenRequests;
    std::vector<FileDialogRequest> SaveRequests;
    QStringList InputPrompts;

    MessageAnswer Message(const QString& text, const QString& caption, MessageButtons buttons,
                          bool information) override {
        QStringList visible;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                visible << widget->objectName();
        }
        Messages.push_back({text, caption, buttons, information, visible});
        if (MessageAnswers.empty()) {
            return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
        }
        const MessageAnswer answer = MessageAnswers.front();
        MessageAnswers.pop_front();
        return answer;
    }
    FileDialogResult OpenFile(const FileDialogRequest& request) override {
        OpenRequests.push_back(request);
        return NextFile();
    }
    FileDialogResult SaveFile(const FileDialogRequest& request) override {
        SaveRequests.push_back(request);
        return NextFile();
    }
    QString Input(const QString& prompt, const QString& title, const QString& text) override {
        InputPrompts << prompt + QLatin1Char('|') + title + QLatin1Char('|') + text;
        if (InputAnswers.empty())
            return {};
        const QString answer = InputAnswers.front();
        InputAnswers.pop_front();
        return answer;
    }

    // Scripts an accepted file dialog.
    void ChooseFile(const QString& path, bool readOnly = false) {
        FileDialogResult result;
        result.Outcome = FileDialogOutcome::Accepted;
        result.Path = path;
        result.ReadOnly = readOnly;
        FileAnswers.push_back(result);
    }

  private:
    FileDialogResult NextFile() {
        if (FileAnswers.empty())
            return {};
        const FileDialogResult answer = FileAnswers.front();
        FileAnswers.pop_front();
        return answer;
    }
};

}  // namespace zeka::test
