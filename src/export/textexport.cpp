/*
 * Builds the text export of a problem range. BuildTextExport normalises a copy of the settings
 * with ApplyTextExportLoadRules, corrects the range and joins one TextExportBlock per problem.
 * RunTextExport hands the joined bytes to WriteExportFile. Each block is collected by a
 * BlockWriter, which keeps CR LF lines in one string and converts the whole block with ToShiftJis
 * only at the end. Cells are drawn as DisplayEntry texts of TextP by cell code. When OptionF is 1,
 * frame pieces come from TextFC instead.
 */
#include "export/textexport.h"

#include "core/conditions.h"
#include "core/sjis.h"

namespace zeka {
namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kTab = '\t';
constexpr char kLabelBlanks[] = "  ";
constexpr char kPairHeader[] = "    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 ";
constexpr char kColumnGuide[] = "  ＡＢＣＤＥＦ  ";
// Indices into TextFC: the side piece for visible rows, the side piece for hidden rows, the floor
// piece and the two lower corners.
constexpr int kFrameSide = 0, kFrameHiddenSide = 1, kFrameFloor = 2, kFrameLowerLeft = 3,
              kFrameLowerRight = 4;

// Only 0 and 1 count as stored flags; the load rules replace every other value.
bool IsFlag(std::int16_t value) {
    return value == 0 || value == 1;
}

// Holds a reference to the settings, so the settings must outlive the writer.
class BlockWriter {
  public:
    BlockWriter(const TextExportSettings& settings) : settings_(settings) {}

    void Line(const std::string& text = {}) { text_ += text + kLineEnd; }
    const std::string& Cell(int code) const { return DisplayEntry(settings_.TextP, code); }
    std::string Text() const { return ToShiftJis(text_); }

    // Rows numbered above kVisibleRowNumbers get the hidden-row border: TextFC's hidden side piece
    // when framed, otherwise the WallOuter cell instead of WallInner.
    std::string Border(int rowNumber) const {
        const bool hidden = rowNumber > kVisibleRowNumbers;
        if (settings_.OptionF == 1)
            return settings_.TextFC[hidden ? kFrameHiddenSide : kFrameSide];
        return Cell(hidden ? zeka::Cell::WallOuter : zeka::Cell::WallInner);
    }

    // Returns an empty label when the line guide is off, so the field starts at the left edge.
    // Otherwise it returns a two-character number when that row's CheckLG flag is set, or two
    // blanks so unlabelled rows stay aligned. Row 1 reads CheckLG[0].
    std::string RowLabel(int rowNumber) const {
        if (settings_.CheckNoLineGuide != 0)
            return {};
        if (settings_.CheckLG[static_cast<std::size_t>(rowNumber - 1)] != 0) {
            return PadNumber(static_cast<std::int16_t>(rowNumber), 2);
        }
        return kLabelBlanks;
    }

  private:
    const TextExportSettings& settings_;
    std::string text_;
};

}  // namespace

// Each check touches only a value outside its range, so valid choices survive unchanged.
void ApplyTextExportLoadRules(TextExportSettings& settings) {
    if (!IsFlag(settings.CheckColumnGuide))
        settings.CheckColumnGuide = 1;
    if (!IsFlag(settings.CheckNoLineGuide))
        settings.CheckNoLineGuide = 0;
    if (settings.OptionInv < 0 || settings.OptionInv > 3)
        settings.OptionInv = 3;
    for (std::int16_t& flag : settings.CheckLG) {
        if (!IsFlag(flag))
            flag = 0;
    }
    if (!IsFlag(settings.OptionF))
        settings.OptionF = 0;
}

std::string TextExportBlock(const ProblemSet& set, int number, const RuleSet& rules,
                            const TextExportSettings& settings) {
    const Problem& problem = set[number];
    BlockWriter out(settings);
    out.Line("もんだい " + std::to_string(number));
    out.Line();
    out.Line(std::string("条件") + kTab + DescribeQuest(problem));
    out.Line(std::string("最短") + kTab + std::to_string(problem.Best) + "手");
    // The limit line is written only when the rule set uses next limits.
    if (rules.NextLimit)
        out.Line(std::string("制限") + kTab + LimitText(problem));
    out.Line(std::string("ヒント") + kTab + BytesToText(problem.Hint));
    out.Line();

    out.Line("予定ぬぺ");
    out.Line(kPairHeader);
    std::string upper = "上 ", lower = "下 ";
    // Next holds the upper blobs of the pairs first and then, kNextPairs places later, their lower
    // blobs, so pair i uses Next[i] and Next[i + kNextPairs].
    for (int pair = 0; pair < ListedPairs(problem); ++pair) {
        upper += out.Cell(problem.Next[static_cast<std::size_t>(pair)]) + " ";
        lower += out.Cell(problem.Next[static_cast<std::size_t>(pair + kNextPairs)]) + " ";
    }
    out.Line(upper);
    out.Line(lower);
    out.Line();

    out.Line("ランダムぬぺ");
    std::string colours, states;
    // The first row shows each random colour's cell; the row below shows whether that colour is
    // on.
    for (int colour = 0; colour < kRandomColours; ++colour) {
        colours += out.Cell(Cell::Red + colour) + " ";
        const bool on = problem.RandomCol[static_cast<std::size_t>(colour)];
        states += out.Cell(on ? Cell::RandomOn : Cell::RandomOff) + " ";
    }
    out.Line(colours);
    out.Line(states);
    out.Line();

    out.Line("初期画面");
    // Counts down from the top shown row, which OptionInv chooses, so the text reads top to bottom
    // like the field.
    for (int rowNumber = TopShownRow(settings.OptionInv); rowNumber >= 1; --rowNumber) {
        std::string line = out.RowLabel(rowNumber) + out.Border(rowNumber);
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            line += out.Cell(ShownCell(problem, rowNumber, column));
        }
        out.Line(line + out.Border(rowNumber));
    }
    // The margin has the same width as RowLabel's output, so the floor and the column guide line
    // up under the field.
    const std::string margin = settings.CheckNoLineGuide != 0 ? "" : kLabelBlanks;
    std::string floor = margin;
    // Framed: a corner, one floor piece per play column, then the other corner. Unframed: one
    // WallInner cell per field column.
    if (settings.OptionF == 1) {
        floor += settings.TextFC[kFrameLowerLeft];
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            floor += settings.TextFC[kFrameFloor];
        }
        floor += settings.TextFC[kFrameLowerRight];
    } else {
        for (int column = 0; column < kFieldColumns; ++column)
            floor += out.Cell(Cell::WallInner);
    }
    out.Line(floor);
    if (settings.CheckColumnGuide != 0)
        out.Line(margin + kColumnGuide);
    // Two empty lines separate this block from the next.
    out.Line();
    out.Line();
    return out.Text();
}

std::string BuildTextExport(const ProblemSet& set, const RuleSet& rules,
                            const TextExportSettings& settings) {
    // Works on a copy, so the caller's settings are not rewritten by the load rules.
    TextExportSettings options = settings;
    ApplyTextExportLoadRules(options);
    // Both ends are inclusive; the loop below runs from First through Last.
    const ExportRange range = CorrectExportRange(options.TextQ[0], options.TextQ[1]);
    std::string bytes;
    for (int number = range.First; number <= range.Last; ++number) {
        bytes += TextExportBlock(set, number, rules, options);
    }
    return bytes;
}

std::optional<FileError> RunTextExport(const ProblemSet& set, const RuleSet& rules,
                                       const TextExportSettings& settings) {
    // The sink gets the complete text in one call, after every block has been built.
    return WriteExportFile(settings.TextFileName, [&](const ExportSink& sink) {
        sink(BuildTextExport(set, rules, settings));
    });
}

}  // namespace zeka
