/*
 * Supplies the program's own pictures for an HTML page. FillDefaultImageNames and DefaultImageName
 * give each image entry a name, and PictureKey maps each entry to its built-in PNG.
 * WritePagePictures first collects every name the user chose, then goes through the entries the
 * page actually names, in page order. It writes only entries that still carry their own default
 * name and that no chosen name clashes with. Identical files are left alone, and the first failed
 * write ends the run.
 */
#include "export/pageimages.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "export/pictures/pagepictures.h"

namespace zeka {

// Indexed like TextP, entry by entry.
const std::array<std::string_view, kDisplayTexts> kDefaultCellImageNames = {
    "zk_blank.png",  "zk_red.png",    "zk_blue.png",  "zk_yellow.png",  "zk_green.png",
    "zk_purple.png", "zk_random.png", "zk_7.png",     "zk_garbage.png", "zk_hard.png",
    "zk_iron.png",   "zk_11.png",     "zk_erase.png", "zk_hit.png",     "zk_wall_h.png",
    "zk_wall.png",   "zk_on.png",     "zk_off.png",
};

const std::array<std::string_view, kFrameTexts> kDefaultFrameImageNames = {
    "zk_side.png", "zk_side_h.png", "zk_floor.png", "zk_corner_l.png", "zk_corner_r.png",
};

namespace {

// One row number for each CheckLG flag.
constexpr int kRowNumbers = kLineGuideFlags;  // rows 1..15
constexpr int kGuideColumns = 6;              // columns 1..6 ("a".."f")

// Only a truly empty name is replaced; a name made of spaces counts as text.
void FillEmpty(std::string& name, std::string_view defaultName) {
    if (name.empty())
        name = defaultName;
}

// Every entry whose name the options can hold, whether or not a page names it.
std::vector<ImageEntry> AllImageEntries() {
    std::vector<ImageEntry> entries;
    for (int i = 0; i < kDisplayTexts; ++i)
        entries.push_back({ImageKind::Cell, i});
    for (int i = 0; i < kFrameTexts; ++i)
        entries.push_back({ImageKind::Frame, i});
    for (int row = 1; row <= kRowNumbers; ++row)
        entries.push_back({ImageKind::RowNumber, row});
    for (int column = 1; column <= kGuideColumns; ++column)
        entries.push_back({ImageKind::ColumnGuide, column});
    return entries;
}

// The key of the built-in picture: cell 7 gives "cell07", frame 3 gives "frame3", row 12 gives
// "row12" and column 2 gives "colb".
std::string PictureKey(const ImageEntry& entry) {
    const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    switch (entry.Kind) {
        case ImageKind::Cell:
            return "cell" + twoDigits(entry.Index);
        case ImageKind::Frame:
            return "frame" + std::to_string(entry.Index);
        case ImageKind::RowNumber:
            return "row" + twoDigits(entry.Index);
        case ImageKind::ColumnGuide:
            return std::string("col") + static_cast<char>('a' + entry.Index - 1);
    }
    return {};
}

// Reads at most one byte more than `bytes`, which is enough to tell a longer file from an
// identical one. When ReadFileBytes reports an error, such as a missing file, this returns false,
// so the caller writes the file.
bool HoldsBytes(const std::string& path, std::string_view bytes) {
    std::string existing;
    if (ReadFileBytes(path, bytes.size() + 1, existing))
        return false;
    return existing == bytes;
}

}  // namespace

bool HasNoImageNames(const HtmlExportSettings& settings) {
    const auto empty = [](const std::string& name) { return name.empty(); };
    return std::all_of(settings.TextP.begin(), settings.TextP.end(), empty) &&
           std::all_of(settings.TextFC.begin(), settings.TextFC.end(), empty) &&
           settings.TextLGImg.empty() && settings.TextCGImg.empty();
}

void FillDefaultImageNames(HtmlExportSettings& settings) {
    for (std::size_t i = 0; i < settings.TextP.size(); ++i)
        FillEmpty(settings.TextP[i], kDefaultCellImageNames[i]);
    for (std::size_t i = 0; i < settings.TextFC.size(); ++i)
        FillEmpty(settings.TextFC[i], kDefaultFrameImageNames[i]);
    FillEmpty(settings.TextLGImg, kDefaultRowNumberPattern);
    FillEmpty(settings.TextCGImg, kDefaultColumnGuidePattern);
}

// Fills a default HtmlExportSettings on each call, so row and column patterns expand exactly as
// they would on a page ("zk_row07.png").
std::string DefaultImageName(const ImageEntry& entry) {
    HtmlExportSettings defaults;
    FillDefaultImageNames(defaults);
    return ImageEntryName(defaults, entry);
}

std::string_view DefaultImagePng(const ImageEntry& entry) {
    return PagePicturePng(PictureKey(entry));
}

PagePicturesResult WritePagePictures(const ProblemSet& set, const RuleSet& rules,
                                     const HtmlExportSettings& settings) {
    // Counts every name that differs from its entry's default as chosen, across all entries and
    // not just those the page uses. If TextP entry 1 is set to "zk_blue.png", entry 2's default
    // name, then entry 2's picture is not written, even where entry 2 keeps that default.
    std::set<std::string> chosen;
    for (const ImageEntry& entry : AllImageEntries()) {
        const std::string name = ImageEntryName(settings, entry);
        if (!name.empty() && name != DefaultImageName(entry))
            chosen.insert(name);
    }
    // A bare file name has no parent, so the pictures go into the current folder.
    std::filesystem::path folder = std::filesystem::path(settings.TextFileName).parent_path();
    if (folder.empty())
        folder = ".";

    PagePicturesResult result;
    for (const ImageEntry& entry : PageImageEntries(set, rules, settings)) {
        const std::string name = ImageEntryName(settings, entry);
        // Entries with an empty name or a name the user changed are skipped, as are defaults that
        // clash with a chosen name.
        if (name != DefaultImageName(entry) || chosen.count(name) != 0)
            continue;
        const std::string path = (folder / name).string();
        const std::string_view png = DefaultImagePng(entry);
        if (HoldsBytes(path, png)) {
            result.Unchanged.push_back(name);
            continue;
        }
        // Stops at the first failure, keeping the error and the path; entries after it are not
        // tried.
        if (auto error = WriteFileAtomically(path, png)) {
            result.Error = std::move(error);
            result.FailedPath = path;
            return result;
        }
        result.Written.push_back(name);
    }
    return result;
}

}  // namespace zeka
