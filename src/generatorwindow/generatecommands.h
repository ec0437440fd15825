// The editor's command that opens the generator dialog (mnuGenerate).
#pragma once

#include "core/appstate.h"
#include "generatorwindow/generatedialog.h"
#include "ui/prompts.h"

class QAction;
class QWidget;

namespace zeka {

// FormGenerate over `editor`, shown modally and discarded when it closes.
void RunGenerateDialog(QWidget& editor, const AppState& state, Prompts& prompts,
                       const GenerateHooks& hooks);

void ConnectGenerateCommand(QAction* generate, QWidget& editor, const AppState& state,
                            Prompts& prompts, GenerateHooks hooks);

}  // namespace zeka
