/*
 * Reads and rewrites a small text file of key=value lines in which only html.default_images
 * belongs to this program. Reading splits the text into lines and sets the option from the last
 * well-formed line that holds it. Writing rereads the old text, keeps every non-empty line with
 * another key, appends the option if it has been decided, and writes through the atomic writer
 * only when the text differs.
 */
#include "core/extraoptions.h"

namespace zeka {
namespace {

constexpr std::string_view kDefaultImagesKey = "html.default_images";
// Larger than this the file is not ours to read.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// A line without '=' has an empty key and so never matches.
std::string_view KeyOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : line.substr(0, equals);
}

// Calls `visit` with every line of `text`, without its line end (LF or CR LF).
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    // A final line end yields no empty extra line, because the loop stops once the text is empty.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        visit(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

void DecodeExtraOptions(std::string_view text, Settings& settings) {
    ForEachLine(text, [&settings](std::string_view line) {
        if (KeyOf(line) != kDefaultImagesKey)
            return;
        // A matching key means '=' sits right after it, so the value starts one character later
        // and is compared whole: "1 " is not accepted.
        const std::string_view value = line.substr(kDefaultImagesKey.size() + 1);
        if (value == "1" || value == "0")
            settings.Html.CheckDefaultImages = value == "1";
    });
}

void ReadExtraOptions(const std::string& path, Settings& settings) {
    std::string text;
    // ReadFileBytes returns an error or nothing, so the text is decoded only when reading
    // succeeded; a longer file is cut at kMaxFileBytes.
    if (!ReadFileBytes(path, kMaxFileBytes, text))
        DecodeExtraOptions(text, settings);
}

std::string EncodeExtraOptions(std::string_view previous, const Settings& settings) {
    std::string text;
    ForEachLine(previous, [&text](std::string_view line) {
        // Blank lines are dropped along with every copy of the owned key, so the option appears at
        // most once, at the end.
        if (!line.empty() && KeyOf(line) != kDefaultImagesKey)
            text.append(line).append("\n");
    });
    if (settings.Html.CheckDefaultImages) {
        text.append(kDefaultImagesKey).append(*settings.Html.CheckDefaultImages ? "=1\n" : "=0\n");
    }
    return text;
}

std::optional<FileError> WriteExtraOptions(const std::string& path, const Settings& settings) {
    std::string previous;
    // A previous file that cannot be read counts as empty.
    if (ReadFileBytes(path, kMaxFileBytes, previous))
        previous.clear();
    const std::string text = EncodeExtraOptions(previous, settings);
    // Nothing is written when the text would be empty or unchanged; CR LF lines differ, so such a
    // file is rewritten with LF.
    if (text.empty() || text == previous)
        return std::nullopt;
    return WriteFileAtomically(path, text);
}

}  // namespace zeka
