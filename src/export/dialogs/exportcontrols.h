// Controls that the two export dialogs share: named labels and entries, option-button
// frames, the fifteen row-number boxes CheckLG, the range and file rows, the button row
// and the byte-limited display-text entries of the text export.
#pragma once

#include <QString>
#include <QValidator>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "ui/prompts.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zeka {

struct DialogButtons;

QLabel* MakeNamedLabel(const QString& name, const QString& caption, QWidget* parent);
QLineEdit* MakeNamedEntry(const QString& name, QWidget* parent);
QString FromStd(const std::string& text);
std::string ToStd(const QString& text);

// A frame of option buttons OPTION_0, OPTION_1, ... stacked top to bottom; the group's
// ids are the indices. The frame's objectName is `frameName`.
struct OptionFrame {
    QGroupBox* Frame = nullptr;
    QButtonGroup* Group = nullptr;
};
OptionFrame MakeOptionFrame(const QString& frameName, const QString& title,
                            const QString& optionName, const std::vector<QString>& captions,
                            QWidget* parent);
// Selects the button of `index` (already brought into range by the load rules).
void SelectOption(QButtonGroup& group, int index);
std::int16_t SelectedOption(const QButtonGroup& group);

// CheckLG_0 "15段目" .. CheckLG_14 "1段目". Box i shows the flag of row number 15 - i,
// which the settings keep at index 14 - i.
using LineGuideChecks = std::array<QCheckBox*, kLineGuideFlags>;
LineGuideChecks MakeLineGuideChecks(QWidget* parent);
// The boxes in three columns of five, CheckLG_0 at the top left.
QGridLayout* LayOutLineGuideChecks(const LineGuideChecks& checks);
void ShowLineGuideFlags(const LineGuideChecks& checks,
                        const Array<std::int16_t, kLineGuideFlags>& flags);
Array<std::int16_t, kLineGuideFlags> LineGuideFlags(const LineGuideChecks& checks);

// The range boxes TextQ_0 and TextQ_1 take any text; stored, a text is read as the whole
// number it begins with (LeadingInteger), and a text without digits counts as 0.
QString RangeText(int number);
int RangeNumber(const QLineEdit& entry);
// The range row: LabelQ1 "もんだい範囲", TextQ_0, LabelQ2 "～", TextQ_1, LabelQ3 "まで".
// The two boxes are stored into `textQ`.
QHBoxLayout* MakeRangeRow(std::array<QLineEdit*, 2>& textQ, QWidget* parent);

// The file row: TextFileName, and beside it "参照..." (Command3), which Enter never presses.
struct FileRow {
    QHBoxLayout* Layout = nullptr;
    QLineEdit* FileName = nullptr;
    QPushButton* Browse = nullptr;
};
FileRow MakeFileRow(QWidget* parent);

// The row of the dialog buttons at the right: OK captioned "出力", then "ｷｬﾝｾﾙ".
QHBoxLayout* MakeExportButtonRow(const DialogButtons& buttons);

// "参照...": the save-file dialog with `title` and `filter` proposes the entry's path; a
// chosen path replaces the entry's text, a cancel changes nothing, and a failure of the
// dialog shows the error box and changes nothing.
void ChooseExportFile(Prompts& prompts, QLineEdit& entry, const QString& title,
                      const QString& filter);

// Holds `entry` to at most `bytes` bytes of Shift-JIS: the display-text entries of the
// text export hold one full-width character or two half-width ones, as many bytes as the
// settings file keeps. Typing and pasting that would go beyond are refused (the validator
// below); text set by other means is cut to its longest part that fits.
void LimitShiftJisBytes(QLineEdit& entry, std::size_t bytes);

// Refuses every edit that would make the text longer than `bytes` bytes of Shift-JIS.
class ShiftJisLengthValidator : public QValidator {
  public:
    ShiftJisLengthValidator(std::size_t bytes, QObject* parent);
    State validate(QString& input, int& position) const override;

  private:
    std::size_t bytes_;
};

}  // namespace zeka
