/*
 * Builds the window caption: a fixed name when no file path is set.
 */
#include "core/appstate.h"

namespace zeka {

std::string WindowCaption(const AppState& state) {
    if (state.FilePath.empty())
        return "まっさら - ZEKA";
    return state.FilePath + " - ZEKA";
}

}  // namespace zeka
