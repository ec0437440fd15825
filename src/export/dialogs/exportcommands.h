// The editor's two export commands: the dialogs Form8 and Form9, and the HTML export
// run with its progress window Form12.
#pragma once

#include "core/appstate.h"
#include "core/settings.h"
#include "ui/prompts.h"

class QAction;
class QWidget;

namespace zeka {

// Each opens its dialog modally over `parent` and discards it when it closes. The main
// window is not redrawn afterwards: the exports change nothing that it shows.
void OpenTextExport(QWidget* parent, AppState& state, Prompts& prompts);
void OpenHtmlExport(QWidget* parent, AppState& state, Prompts& prompts);

// mnuTextOut and mnuhtmlOut (the toolbar keys "TextOut" and "htmlOut" trigger them too).
void ConnectExportDialogs(QAction& textOut, QAction& htmlOut, QWidget& parent, AppState& state,
                          Prompts& prompts);

// Writes the HTML page of `options` for the problems of `state` while the progress window
// stands over `parent`. The window appears before the output file is opened and is gone
// before a failure is reported through the error box. With options.CheckDefaultImages on,
// the program's pictures that the page names under their default names are then put
// beside the page (WritePagePictures).
void ExportHtmlWithProgress(const AppState& state, const HtmlExportSettings& options,
                            Prompts& prompts, QWidget* parent);

}  // namespace zeka
