/*
 * Turns a range of problems into one HTML page. ProducePage corrects the options on a copy,
 * corrects the range and hands the head, one block per problem and the closing tags to a sink.
 * WriteBlock fills a PageBlock that collects the lines of one problem, wraps text in the
 * decorations of its kind and converts everything to Shift-JIS at the end. Every picture goes
 * through PageBlock::Named, which can also record which image entries a page uses;
 * PageImageEntries runs the same WriteBlock only to collect them. BuildHtmlExport collects the
 * page in memory, and RunHtmlExport streams it through WriteExportFile.
 */
#include "export/htmlexport.h"

#include <algorithm>

#include "core/conditions.h"
#include "core/sjis.h"

namespace zeka {

// Indexed like kSizeAttributes: ComboSize holds an index into both, and item 3 is the default
// size, which writes no SIZE attribute.
const std::array<std::string_view, kFontSizes> kFontSizeItems = {
    "特大", "大", "やや大", "中（標準）", "小",
};

// Item 0 is kNoColour, the only text MakeDecoration writes without a COLOR attribute; the other
// items are written after "COLOR=" as they stand.
const std::array<std::string_view, 21> kColourItems = {
    kNoColour, "Black",   "Red",    "Maroon", "Orange", "Yellow", "Gold",
    "Olive",   "Lime",    "Green",  "Teal",   "Aqua",   "Blue",   "Navy",
    "Purple",  "Fuchsia", "Violet", "Pink",   "Gray",   "Silver", "White",
};

const std::string_view kImageNameHelp =
    "段数表示・列表示で\r"
    "  ?：1～15 または A～F  ??：01～15\r"
    "   例えば、段数表示でdan??.gif'は'dan01.gif'～'dan15.gif'と展開されます。";

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kBreak[] = "<BR>";
constexpr char kHeadingGap[] = "　";  // the ideographic space between a heading and its value
// The empty attribute at index 3 is the default size, so a kind with that size and no colour gets
// no FONT tag at all.
constexpr std::array<std::string_view, kFontSizes> kSizeAttributes = {
    "SIZE=+3", "SIZE=+2", "SIZE=+1", "", "SIZE=-1",
};
// Indices into TextFC, used only when OptionF is 1.
constexpr int kFrameSide = 0, kFrameHiddenSide = 1, kFrameFloor = 2, kFrameLowerLeft = 3,
              kFrameLowerRight = 4;
// Values of OptionLG: row numbers in a column of their own left of the wall, no row numbers, or
// row numbers drawn in place of the left wall.
constexpr int kLineGuideColumn = 0, kLineGuideNone = 1, kLineGuideInWall = 2;
// Values of OptionCG: a guide row under the floor, no guide, or the guide row drawn in place of
// the floor.
constexpr int kColumnGuideLine = 0, kColumnGuideNone = 1, kColumnGuideInFloor = 2;

bool IsFlag(std::int16_t value) {
    return value == 0 || value == 1;
}

// Only space characters are removed; tabs and other blanks stay.
void TrimTrailingBlanks(std::string& text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
}

// Text from a problem file written as page text: the characters that would open a tag,
// an entity or end an attribute are written as entities. Code page 932 never uses these
// bytes inside a two-byte character, so escaping before the conversion touches nothing else.
std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// The name goes into the attribute as it stands, without quotes or escaping.
std::string Image(const std::string& name) {
    return "<img src=" + name + ">";
}

// Builds the text of one problem block. The decorations of all text kinds are made once in the
// constructor, lines are kept in the program's own encoding and converted to Shift-JIS only by
// Text().
class PageBlock {
  public:
    // `used`, if given, collects the entries whose images the block names.
    PageBlock(const HtmlExportSettings& settings, std::vector<ImageEntry>* used = nullptr)
        : settings_(settings), used_(used) {
        for (int kind = 0; kind < kHtmlTextKinds; ++kind)
            decorations_[kind] = MakeDecoration(settings, kind);
    }

    // Every line, the empty one included, ends in CR LF.
    void Line(const std::string& text = {}) { text_ += text + kLineEnd; }
    std::string Decorated(int kind, const std::string& text) const {
        return decorations_[kind].Open + text + decorations_[kind].Close;
    }
    std::string Heading(const std::string& text) const { return Decorated(kKindHeading, text); }
    void Item(const std::string& heading, const std::string& value) {
        Line(Heading(heading) + kHeadingGap + Decorated(kKindText, value) + kBreak);
    }
    // The linear search keeps `used` free of duplicates and in the order the page first names each
    // entry; an entry is recorded even when its name is empty.
    std::string Named(const ImageEntry& entry) const {
        if (used_ != nullptr && std::find(used_->begin(), used_->end(), entry) == used_->end())
            used_->push_back(entry);
        return Image(ImageEntryName(settings_, entry));
    }
    // A code outside 0..17 is drawn with entry 0, so the row keeps its width.
    std::string Cell(int code) const { return Named({ImageKind::Cell, DisplayEntryIndex(code)}); }
    std::string Frame(int index) const { return Named({ImageKind::Frame, index}); }
    std::string Text() const { return ToShiftJis(text_); }

    // CheckLG is indexed from 0, so row number 1 reads flag 0 and row 15 reads flag 14.
    bool RowFlag(int rowNumber) const {
        return settings_.CheckLG[static_cast<std::size_t>(rowNumber - 1)] != 0;
    }
    // Rows above 12 lie above the screen and take the hidden-side frame or the outer wall; rows
    // 1..12 take the side frame or the inner wall.
    std::string Wall(int rowNumber) const {
        const bool hidden = rowNumber > kVisibleRowNumbers;
        if (settings_.OptionF == 1)
            return Frame(hidden ? kFrameHiddenSide : kFrameSide);
        return Cell(hidden ? zeka::Cell::WallOuter : zeka::Cell::WallInner);
    }
    std::string RowNumberImage(int rowNumber) const {
        return Named({ImageKind::RowNumber, rowNumber});
    }
    std::string ColumnGuideImage(int column) const {
        return Named({ImageKind::ColumnGuide, column});
    }
    // The extra image left of the wall when row numbers have a column of their own.
    std::string GuideColumn() const {
        // The floor and guide rows start with this blank so they stay aligned with field rows that
        // carry the extra row-number column.
        return settings_.OptionLG == kLineGuideColumn ? Cell(zeka::Cell::Blank) : std::string();
    }

  private:
    const HtmlExportSettings& settings_;
    std::vector<ImageEntry>* used_;
    Array<HtmlDecoration, kHtmlTextKinds> decorations_;
    std::string text_;
};

// Draws from the top shown row down to row 1; with OptionInv 3 that is row 15 to row 1, fifteen
// lines. Each line is the optional number column, the left wall or its row number, the six cells
// and the right wall, followed by an empty line.
void WriteField(PageBlock& out, const Problem& problem, const HtmlExportSettings& settings) {
    for (int rowNumber = TopShownRow(settings.OptionInv); rowNumber >= 1; --rowNumber) {
        std::string line;
        const bool numbered = out.RowFlag(rowNumber);
        if (settings.OptionLG == kLineGuideColumn) {
            line += numbered ? out.RowNumberImage(rowNumber) : out.Cell(Cell::Blank);
        }
        // In-wall numbering replaces only the left wall, and only on flagged rows; unflagged rows
        // keep their wall.
        const bool inWall = settings.OptionLG == kLineGuideInWall && numbered;
        line += inWall ? out.RowNumberImage(rowNumber) : out.Wall(rowNumber);
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            line += out.Cell(ShownCell(problem, rowNumber, column));
        }
        line += out.Wall(rowNumber);
        out.Line(line + kBreak);
        out.Line();
    }
    // The floor is left out only when the column guide takes its place.
    if (settings.OptionCG != kColumnGuideInFloor) {
        std::string floor = out.GuideColumn();
        if (settings.OptionF == 1) {
            floor += out.Frame(kFrameLowerLeft);
            for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
                floor += out.Frame(kFrameFloor);
            }
            floor += out.Frame(kFrameLowerRight);
        } else {
            // Without the frame the floor is kFieldColumns inner-wall cells, covering the corners
            // as well as the play columns.
            for (int column = 0; column < kFieldColumns; ++column)
                floor += out.Cell(Cell::WallInner);
        }
        out.Line(floor + kBreak);
        out.Line();
    }
    if (settings.OptionCG != kColumnGuideNone) {
        // The blanks at both ends stand under the two walls, so the letters line up with the play
        // columns.
        std::string guide = out.GuideColumn() + out.Cell(Cell::Blank);
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            guide += out.ColumnGuideImage(column);
        }
        out.Line(guide + out.Cell(Cell::Blank) + kBreak);
    }
}

// Works on a corrected copy of the options, so the caller's settings are never changed. It stops
// at the first sink call that returns false, which leaves the page without its closing tags.
// Progress is reported after each block as (count written, total): with range 5..14 the third
// block gives (3, 10).
void ProducePage(const ProblemSet& set, const RuleSet& rules, const HtmlExportSettings& settings,
                 const ExportProgress& progress, const ExportSink& sink) {
    HtmlExportSettings options = settings;
    BringHtmlOptionsIntoRange(options);
    const ExportRange range = CorrectExportRange(options.TextQ[0], options.TextQ[1]);
    const std::string head =
        options.CheckCrispImages ? std::string("<HTML>\r\n") + kCrispImagesHead : "<HTML>\r\n";
    if (!sink(ToShiftJis(head + "<BODY>\r\n")))
        return;
    for (int number = range.First; number <= range.Last; ++number) {
        if (!sink(HtmlExportBlock(set, number, rules, options)))
            return;
        if (progress)
            progress(number - range.First + 1, range.Total());
    }
    // The closing tags come last. Their sink result is not checked, because nothing follows them.
    sink(ToShiftJis("</BODY>\r\n</HTML>\r\n"));
}

}  // namespace

// Trims before the range checks. Only the file name, the two patterns and the colour texts are
// trimmed; TextP and TextFC names keep their blanks.
void ApplyHtmlExportLoadRules(HtmlExportSettings& settings) {
    TrimTrailingBlanks(settings.TextFileName);
    TrimTrailingBlanks(settings.TextLGImg);
    TrimTrailingBlanks(settings.TextCGImg);
    for (std::string& colour : settings.ComboCol)
        TrimTrailingBlanks(colour);
    BringHtmlOptionsIntoRange(settings);
}

// Every value outside its range gets a fixed replacement; values already in range are left as they
// are.
void BringHtmlOptionsIntoRange(HtmlExportSettings& settings) {
    if (settings.OptionLG < 0 || settings.OptionLG > 2)
        settings.OptionLG = kLineGuideColumn;
    if (settings.OptionCG < 0 || settings.OptionCG > 2)
        settings.OptionCG = kColumnGuideNone;
    if (!IsFlag(settings.OptionF))
        settings.OptionF = 0;
    if (settings.OptionInv < 0 || settings.OptionInv > 3)
        settings.OptionInv = 3;
    for (std::int16_t& flag : settings.CheckLG) {
        if (!IsFlag(flag))
            flag = 0;
    }
    for (std::int16_t& size : settings.ComboSize) {
        if (size < 0 || size >= kFontSizes)
            size = kDefaultFontSize;
    }
    if (!IsFlag(settings.CheckSep))
        settings.CheckSep = 1;
}

// Checks the size index itself, so an out-of-range ComboSize gives no SIZE attribute even when the
// options were not corrected. With size +1 and colour Red, bold and underline, Open is "<FONT
// SIZE=+1 COLOR=Red><B><U>" and Close is "</U></B></FONT>". The space between the two attributes
// is written even when one of them is empty.
HtmlDecoration MakeDecoration(const HtmlExportSettings& settings, int kind) {
    const std::int16_t sizeIndex = settings.ComboSize[kind];
    const std::string size(sizeIndex >= 0 && sizeIndex < kFontSizes
                               ? kSizeAttributes[static_cast<std::size_t>(sizeIndex)]
                               : "");
    const std::string& colourName = settings.ComboCol[kind];
    // Only "無指定" means no colour; any other text, the empty one included, is written
    // after "COLOR=" as it stands, as the editor has always done.
    const std::string colour = colourName == kNoColour ? std::string() : "COLOR=" + colourName;
    HtmlDecoration decoration;
    const bool font = !size.empty() || !colour.empty();
    if (font)
        decoration.Open = "<FONT " + size + " " + colour + ">";
    const bool bold = settings.CheckBold[kind] != 0;
    const bool italic = settings.CheckItalic[kind] != 0;
    const bool underline = settings.CheckULine[kind] != 0;
    if (bold)
        decoration.Open += "<B>";
    if (italic)
        decoration.Open += "<I>";
    if (underline)
        decoration.Open += "<U>";
    // Closing tags are added in the reverse order of the opening ones, so the elements nest.
    if (underline)
        decoration.Close += "</U>";
    if (italic)
        decoration.Close += "</I>";
    if (bold)
        decoration.Close += "</B>";
    if (font)
        decoration.Close += "</FONT>";
    return decoration;
}

std::string RowNumberImageName(std::string_view pattern, int rowNumber) {
    std::string name(pattern);
    if (const auto at = name.find("??"); at != std::string::npos) {
        return name.replace(at, 2, PadNumber(static_cast<std::int16_t>(rowNumber), 2, '0'));
    }
    if (const auto at = name.find('?'); at != std::string::npos) {
        return name.replace(at, 1, std::to_string(rowNumber));
    }
    return name;
}

// Column 1 gives 'a' and column 6 gives 'f'. Only the first "?" is replaced.
std::string ColumnGuideImageName(std::string_view pattern, int column) {
    std::string name(pattern);
    if (const auto at = name.find('?'); at != std::string::npos) {
        name[at] = static_cast<char>('a' + column - 1);
    }
    return name;
}

namespace {

// Writes the block in a fixed order: the number heading, the items, the next pairs, the random
// colours, the initial field and the separator. Only the hint, which is free text from the problem
// file, is escaped; the other values are written as they are produced.
void WriteBlock(PageBlock& out, const ProblemSet& set, int number, const RuleSet& rules,
                const HtmlExportSettings& settings) {
    // `number` is the 1-based problem number from the corrected range.
    const Problem& problem = set[number];
    out.Line(out.Decorated(kKindProblemNumber, "もんだい " + std::to_string(number)) + kBreak);
    out.Line(kBreak);
    out.Item("条件", DescribeQuest(problem));
    out.Item("最短", std::to_string(problem.Best) + "手");
    // The limit line appears only when the rules use a next limit.
    if (rules.NextLimit)
        out.Item("制限", LimitText(problem));
    out.Item("ヒント", EscapeMarkup(BytesToText(problem.Hint)));
    out.Line(kBreak);

    out.Line(out.Heading("予定ぬぺ") + kBreak);
    std::string upper, lower;
    // The top row lists the first piece of each listed pair and the bottom row the piece
    // kNextPairs places further on.
    for (int pair = 0; pair < ListedPairs(problem); ++pair) {
        upper += out.Cell(problem.Next[static_cast<std::size_t>(pair)]);
        lower += out.Cell(problem.Next[static_cast<std::size_t>(pair + kNextPairs)]);
    }
    out.Line(upper + kBreak);
    out.Line();
    out.Line(lower + kBreak);
    out.Line();
    out.Line(kBreak);

    out.Line(out.Heading("ランダムぬぺ") + kBreak);
    std::string colours, states;
    for (int colour = 0; colour < kRandomColours; ++colour) {
        // The colours are drawn from Cell::Red onward, one per random colour, with the on or off
        // image of that colour's flag underneath.
        colours += out.Cell(Cell::Red + colour);
        const bool on = problem.RandomCol[static_cast<std::size_t>(colour)];
        states += out.Cell(on ? Cell::RandomOn : Cell::RandomOff);
    }
    out.Line(colours + kBreak);
    out.Line();
    out.Line(states + kBreak);
    out.Line();
    out.Line(kBreak);

    out.Line(out.Heading("初期画面") + kBreak);
    WriteField(out, problem, settings);
    // With CheckSep on, blocks are divided by a rule; off, by two empty breaks.
    if (settings.CheckSep != 0) {
        out.Line("<HR>");
    } else {
        out.Line(kBreak);
        out.Line(kBreak);
    }
}

}  // namespace

// Entry.Index is used directly as an array index for cell and frame entries, so it must lie within
// TextP or TextFC.
std::string ImageEntryName(const HtmlExportSettings& settings, const ImageEntry& entry) {
    const auto index = static_cast<std::size_t>(entry.Index);
    switch (entry.Kind) {
        case ImageKind::Cell:
            return settings.TextP[index];
        case ImageKind::Frame:
            return settings.TextFC[index];
        case ImageKind::RowNumber:
            return RowNumberImageName(settings.TextLGImg, entry.Index);
        case ImageKind::ColumnGuide:
            return ColumnGuideImageName(settings.TextCGImg, entry.Index);
    }
    // Reached only by a Kind value outside the four named ones.
    return {};
}

// Corrects the options and the range as ProducePage does, so the entries match the page exactly. A
// new PageBlock is made for each problem but all of them share `used`, and their text is thrown
// away.
std::vector<ImageEntry> PageImageEntries(const ProblemSet& set, const RuleSet& rules,
                                         const HtmlExportSettings& settings) {
    HtmlExportSettings options = settings;
    BringHtmlOptionsIntoRange(options);
    const ExportRange range = CorrectExportRange(options.TextQ[0], options.TextQ[1]);
    std::vector<ImageEntry> used;
    for (int number = range.First; number <= range.Last; ++number) {
        PageBlock out(options, &used);
        WriteBlock(out, set, number, rules, options);
    }
    return used;
}

// Uses the options and `number` exactly as given: neither the options nor the range are corrected
// here.
std::string HtmlExportBlock(const ProblemSet& set, int number, const RuleSet& rules,
                            const HtmlExportSettings& settings) {
    PageBlock out(settings);
    WriteBlock(out, set, number, rules, settings);
    return out.Text();
}

std::string BuildHtmlExport(const ProblemSet& set, const RuleSet& rules,
                            const HtmlExportSettings& settings, const ExportProgress& progress) {
    std::string page;
    // This sink always returns true, so every block of the range is collected.
    ProducePage(set, rules, settings, progress, [&](std::string_view bytes) {
        page += bytes;
        return true;
    });
    return page;
}

std::optional<FileError> RunHtmlExport(const ProblemSet& set, const RuleSet& rules,
                                       const HtmlExportSettings& settings,
                                       const ExportProgress& progress) {
    // The (0, total) call happens before WriteExportFile runs `produce`, so it comes before the
    // file is opened. The total comes from the uncorrected settings, which gives the same range
    // because the option correction does not touch TextQ.
    if (progress)
        progress(0, CorrectExportRange(settings.TextQ[0], settings.TextQ[1]).Total());
    return WriteExportFile(settings.TextFileName, [&](const ExportSink& sink) {
        ProducePage(set, rules, settings, progress, sink);
    });
}

}  // namespace zeka
