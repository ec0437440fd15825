// The program's own pictures for an HTML page: default names for the empty image-name
// entries, and the PNG files under those names that a page refers to, written into the
// page's folder. Plain C++; the pictures were drawn at build time (pictures/).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fileio.h"
#include "core/model.h"
#include "core/settings.h"
#include "export/htmlexport.h"

namespace zeka {

// The default names: "zk_", a short word and ".png", each within the 16 bytes that the
// settings file keeps of a name.
extern const std::array<std::string_view, kDisplayTexts> kDefaultCellImageNames;
extern const std::array<std::string_view, kFrameTexts> kDefaultFrameImageNames;
inline constexpr std::string_view kDefaultRowNumberPattern = "zk_row??.png";
inline constexpr std::string_view kDefaultColumnGuidePattern = "zk_col?.png";

// True when every image name (TextP, TextFC, TextLGImg and TextCGImg) is empty, as on a
// first run.
bool HasNoImageNames(const HtmlExportSettings& settings);

// Puts the default name into every empty image name; names that hold any text are left.
void FillDefaultImageNames(HtmlExportSettings& settings);

// The name that FillDefaultImageNames gives `entry` ("zk_red.png", "zk_row07.png", ...).
std::string DefaultImageName(const ImageEntry& entry);

// The PNG bytes of the program's picture for `entry`, 16 x 16 pixels, drawn as the editor
// draws the same cell; frame pieces, row numbers and column letters have their own art.
std::string_view DefaultImagePng(const ImageEntry& entry);

struct PagePicturesResult {
    std::vector<std::string> Written;    // file names written now, in the page's order
    std::vector<std::string> Unchanged;  // already there with the same bytes
    std::optional<FileError> Error;      // the first failure; the rest was not tried
    std::string FailedPath;
};

// Puts the program's picture of every entry that the page of `settings` names under
// that entry's default name into the folder of settings.TextFileName. A file that holds
// the same bytes already is left untouched. A name that the user chose is never
// written: every name an entry holds other than its own default counts as chosen, even
// where another entry's default happens to be the same name.
PagePicturesResult WritePagePictures(const ProblemSet& set, const RuleSet& rules,
                                     const HtmlExportSettings& settings);

}  // namespace zeka
