/*
 * Wires the two export menu actions to modal dialogs and runs the HTML export behind a progress
 * window. After a successful page, it optionally writes the default pictures and reports the first
 * failure through the error box.
 */
#include "export/dialogs/exportcommands.h"

#include <QAction>
#include <QWidget>

#include "export/dialogs/htmlexportdialog.h"
#include "export/dialogs/progresswindow.h"
#include "export/dialogs/textexportdialog.h"
#include "export/htmlexport.h"
#include "export/pageimages.h"
#include "ui/shell.h"

namespace zeka {

void OpenTextExport(QWidget* parent, AppState& state, Prompts& prompts) {
    TextExportDialog dialog(state, prompts, parent);
    dialog.exec();
}

void OpenHtmlExport(QWidget* parent, AppState& state, Prompts& prompts) {
    HtmlExportDialog dialog(state, prompts, parent);
    dialog.exec();
}

void ConnectExportDialogs(QAction& textOut, QAction& htmlOut, QWidget& parent, AppState& state,
                          Prompts& prompts) {
    // Each lambda captures parent, state and prompts by reference, so they must outlive the
    // actions. Using `parent` as the context ends the connection when parent is destroyed.
    QObject::connect(&textOut, &QAction::triggered, &parent,
                     [&parent, &state, &prompts] { OpenTextExport(&parent, state, prompts); });
    QObject::connect(&htmlOut, &QAction::triggered, &parent,
                     [&parent, &state, &prompts] { OpenHtmlExport(&parent, state, prompts); });
}

void ExportHtmlWithProgress(const AppState& state, const HtmlExportSettings& options,
                            Prompts& prompts, QWidget* parent) {
    // The window is a local, so it goes away when the function returns at the latest.
    // RunHtmlExport reports (written, total) through the callback as pages are written.
    ProgressWindow window(parent);
    const auto error =
        RunHtmlExport(state.Problems, state.Rules, options,
                      [&window](int written, int total) { window.SetProgress(written, total); });
    window.hide();
    if (error) {
        ShowErrorBox(prompts, error->Number, QString::fromStdString(error->Description));
        return;
    }
    // Pictures are written only after the page succeeded, and an unset CheckDefaultImages counts
    // as off.
    if (!options.CheckDefaultImages.value_or(false))
        return;
    const PagePicturesResult pictures = WritePagePictures(state.Problems, state.Rules, options);
    if (pictures.Error) {
        // The picture's name goes before the description, which is put in Japanese as the
        // box would put it.
        ShowErrorBox(prompts, pictures.Error->Number,
                     QString::fromStdString(pictures.FailedPath) + QStringLiteral(": ") +
                         ErrorDescription(pictures.Error->Number,
                                          QString::fromStdString(pictures.Error->Description)));
    }
}

}  // namespace zeka
