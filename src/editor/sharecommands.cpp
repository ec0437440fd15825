// The commands of Form1 that share one problem: its problem code to and from the
// clipboard (Edit menu) and its board picture as a PNG file (File menu).
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/management.h"
#include "core/problemcode.h"
#include "editor/mainwindow.h"
#include "export/board/boardfont.h"
#include "export/board/boardpicture.h"
#include "ui/shell.h"

namespace zeka {

namespace {

const QString kPictureFilter = QStringLiteral("PNG画像(*.png)|*.png");

}  // namespace

void MainWindow::CopyCodeCommand() {
    // The code carries the current problem together with the rules in force.
    const std::string code = EncodeProblemCode(state_.Current(), state_.Rules);
    QGuiApplication::clipboard()->setText(QString::fromStdString(code));
}

void MainWindow::PasteCodeCommand() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    // Decoding writes into copies, so the state stays as it is while the decoding fails or the
    // user refuses.
    Problem problem = state_.Current();
    RuleSet rules = state_.Rules;
    const ProblemCodeResult result = DecodeProblemCode(text, problem, rules);
    if (!result.Ok()) {
        prompts_.Message(QString::fromStdString(ProblemCodeErrorText(result)), {},
                         MessageButtons::Ok);
        return;
    }
    // A blank problem is replaced without asking.
    if (!IsBlankProblem(state_.Current())) {
        const QString question =
            QStringLiteral("もんだい") + QString::number(state_.CurrentProblem) +
            QStringLiteral(" を問題コードの内容で置き換えます。よろしいですか？");
        if (prompts_.Message(question, {}, MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
    }
    bool takeRules = false;
    if (rules != state_.Rules) {
        // Answering No still pastes the problem but keeps the current rules.
        takeRules = prompts_.Message(QStringLiteral("問題コードのルールがいまのルールと違います。"
                                                    "ルールも問題コードのものにしますか？"),
                                     {}, MessageButtons::YesNo) == MessageAnswer::Yes;
    }
    // The problem and the rules change within one step, so a single undo takes back both.
    history_.Record(QStringLiteral("問題コードの貼り付け"), StepRedraw::Full, [&] {
        state_.Current() = problem;
        if (takeRules)
            state_.Rules = rules;
    });
    PutQuest();
}

void MainWindow::SaveBoardPictureCommand() {
    FileDialogRequest request;
    request.Title = QStringLiteral("問題を画像で保存");
    request.Filter = kPictureFilter;
    const QString folder = state_.FilePath.empty()
                               ? QString()
                               : QFileInfo(QString::fromStdString(state_.FilePath)).absolutePath();
    // The number is padded to three digits: problem 7 proposes mondai007.png, in the folder of the
    // open file when there is one.
    const QString name =
        QStringLiteral("mondai%1.png").arg(state_.CurrentProblem, 3, 10, QLatin1Char('0'));
    request.ProposedName = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
    const FileDialogResult chosen = prompts_.SaveFile(request);
    // A failed dialog shows its error and then ends the command, as a cancelled one does silently.
    if (chosen.Outcome == FileDialogOutcome::Failed)
        ShowErrorBox(prompts_, chosen.ErrorNumber, chosen.ErrorDescription);
    if (chosen.Outcome != FileDialogOutcome::Accepted)
        return;

    std::string fontError;
    // The font is opened before the picture is written, and a missing font stops the command with
    // a message instead.
    const std::unique_ptr<BoardFont> font = BoardFont::Open(fontError);
    if (!font) {
        prompts_.Message(
            QStringLiteral("文字のフォントが見つかりません: ") + QString::fromStdString(fontError),
            {}, MessageButtons::Ok);
        return;
    }
    if (auto error = WriteBoardPicture(chosen.Path.toStdString(), state_.Current(),
                                       BoardPictureScale(), font.get())) {
        ShowErrorBox(prompts_, error->Number, QString::fromStdString(error->Description));
    }
}

int MainWindow::BoardPictureScale() const {
    // The ratio is rounded down and then kept within kMinBoardScale..kMaxBoardScale: a ratio of
    // 1.5 gives scale 1 and 2.0 gives 2.
    const auto ratio = static_cast<int>(std::floor(devicePixelRatioF()));
    return std::clamp(ratio, kMinBoardScale, kMaxBoardScale);
}

}  // namespace zeka
