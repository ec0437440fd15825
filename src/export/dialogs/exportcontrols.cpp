/*
 * Builds the widgets that both export dialogs share and converts between widget state and settings
 * values. Every control gets an objectName, with indexed names made by ControlName. The line-guide
 * boxes keep their flags in reverse order. The Shift-JIS byte limit works in two layers: a
 * validator refuses typed edits, and a textChanged handler trims text set by other means.
 */
#include "export/dialogs/exportcontrols.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/numbers.h"
#include "core/sjis.h"
#include "export/exportcommon.h"
#include "ui/dialogframe.h"
#include "ui/shell.h"

namespace zeka {
namespace {

// The row-number boxes stand in three columns of five.
constexpr int kLineGuideRows = 5;

}  // namespace

QLabel* MakeNamedLabel(const QString& name, const QString& caption, QWidget* parent) {
    // The label is created with `parent`, which owns it and deletes it with itself.
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* MakeNamedEntry(const QString& name, QWidget* parent) {
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(name);
    return entry;
}

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

std::string ToStd(const QString& text) {
    return text.toStdString();
}

OptionFrame MakeOptionFrame(const QString& frameName, const QString& title,
                            const QString& optionName, const std::vector<QString>& captions,
                            QWidget* parent) {
    OptionFrame result;
    result.Frame = new QGroupBox(title, parent);
    result.Frame->setObjectName(frameName);
    result.Group = new QButtonGroup(result.Frame);
    auto* layout = new QVBoxLayout(result.Frame);
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        auto* option = new QRadioButton(captions[static_cast<std::size_t>(i)], result.Frame);
        option->setObjectName(ControlName(optionName, i));
        // A button's id is its index, so SelectedOption gives back the caption's position in
        // `captions`.
        result.Group->addButton(option, i);
        layout->addWidget(option);
    }
    return result;
}

void SelectOption(QButtonGroup& group, int index) {
    // An index with no button gets nullptr from button(), and the selection then stays as it was.
    if (QAbstractButton* button = group.button(index))
        button->setChecked(true);
}

std::int16_t SelectedOption(const QButtonGroup& group) {
    // checkedId is -1 when no button is checked, so -1 is passed on as the stored option.
    return static_cast<std::int16_t>(group.checkedId());
}

LineGuideChecks MakeLineGuideChecks(QWidget* parent) {
    LineGuideChecks checks{};
    for (int i = 0; i < kLineGuideFlags; ++i) {
        auto* check =
            new QCheckBox(QString::number(kTopRowNumber - i) + QStringLiteral("段目"), parent);
        check->setObjectName(ControlName(QStringLiteral("CheckLG"), i));
        checks[static_cast<std::size_t>(i)] = check;
    }
    return checks;
}

QGridLayout* LayOutLineGuideChecks(const LineGuideChecks& checks) {
    auto* grid = new QGridLayout;
    for (int i = 0; i < kLineGuideFlags; ++i) {
        // Row i % 5 and column i / 5 fill each column top to bottom; for example, box 7 goes to
        // row 2, column 1.
        grid->addWidget(checks[static_cast<std::size_t>(i)], i % kLineGuideRows,
                        i / kLineGuideRows);
    }
    return grid;
}

void ShowLineGuideFlags(const LineGuideChecks& checks,
                        const Array<std::int16_t, kLineGuideFlags>& flags) {
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // Box i reads flags[size - 1 - i], so with 15 boxes box 0 shows index 14. Only the value 1
        // checks a box, and any other value is read back as 0 by LineGuideFlags.
        checks[i]->setChecked(flags[checks.size() - 1 - i] == 1);
    }
}

Array<std::int16_t, kLineGuideFlags> LineGuideFlags(const LineGuideChecks& checks) {
    Array<std::int16_t, kLineGuideFlags> flags{};
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // This is the inverse of ShowLineGuideFlags' mapping, so a 1/0 flag array survives a round
        // trip unchanged.
        flags[checks.size() - 1 - i] = checks[i]->isChecked() ? 1 : 0;
    }
    return flags;
}

QString RangeText(int number) {
    return QString::number(number);
}

int RangeNumber(const QLineEdit& entry) {
    // For example, "12abc" gives 12, and "abc" gives 0.
    return LeadingInteger(ToStd(entry.text()));
}

QHBoxLayout* MakeRangeRow(std::array<QLineEdit*, 2>& textQ, QWidget* parent) {
    textQ[0] = MakeNamedEntry(ControlName(QStringLiteral("TextQ"), 0), parent);
    textQ[1] = MakeNamedEntry(ControlName(QStringLiteral("TextQ"), 1), parent);
    for (QLineEdit* entry : textQ) {
        // The width fits five digits in the entry's own font, plus 12 pixels for the frame and
        // margins.
        entry->setFixedWidth(entry->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(
        MakeNamedLabel(QStringLiteral("LabelQ1"), QStringLiteral("もんだい範囲"), parent));
    row->addWidget(textQ[0]);
    row->addWidget(MakeNamedLabel(QStringLiteral("LabelQ2"), QStringLiteral("～"), parent));
    row->addWidget(textQ[1]);
    row->addWidget(MakeNamedLabel(QStringLiteral("LabelQ3"), QStringLiteral("まで"), parent));
    row->addStretch();
    return row;
}

FileRow MakeFileRow(QWidget* parent) {
    FileRow row;
    row.FileName = MakeNamedEntry(QStringLiteral("TextFileName"), parent);
    row.Browse = new QPushButton(QStringLiteral("参照..."), parent);
    row.Browse->setObjectName(QStringLiteral("Command3"));
    row.Browse->setAutoDefault(false);
    row.Layout = new QHBoxLayout;
    row.Layout->addWidget(row.FileName, 1);
    row.Layout->addWidget(row.Browse);
    return row;
}

QHBoxLayout* MakeExportButtonRow(const DialogButtons& buttons) {
    // Only the caption changes; the caller keeps its own clicked connection on the button.
    buttons.Ok->setText(QStringLiteral("出力"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons.Ok);
    row->addWidget(buttons.Cancel);
    return row;
}

void ChooseExportFile(Prompts& prompts, QLineEdit& entry, const QString& title,
                      const QString& filter) {
    FileDialogRequest request;
    request.Title = title;
    request.Filter = filter;
    request.ProposedName = entry.text();
    request.ObjectName = QStringLiteral("CommonDialog1");
    const FileDialogResult result = prompts.SaveFile(request);
    // Only Accepted writes to the entry; Cancelled and Failed leave its text as it was.
    switch (result.Outcome) {
        case FileDialogOutcome::Accepted:
            entry.setText(result.Path);
            break;
        case FileDialogOutcome::Failed:
            ShowErrorBox(prompts, result.ErrorNumber, result.ErrorDescription);
            break;
        case FileDialogOutcome::Cancelled:
            break;
    }
}

namespace {

bool FitsShiftJisBytes(const QString& text, std::size_t bytes) {
    return ToShiftJis(ToStd(text)).size() <= bytes;
}

}  // namespace

void LimitShiftJisBytes(QLineEdit& entry, std::size_t bytes) {
    // setMaxLength counts UTF-16 units, so it is only a coarse cap; the byte count below is the
    // real limit. With 2 bytes, "赤" (two bytes) and "ab" fit, but "赤a" does not.
    entry.setMaxLength(static_cast<int>(bytes));
    entry.setValidator(new ShiftJisLengthValidator(bytes, &entry));
    // The validator is not consulted by setText, so this handler trims text that arrives that way.
    // Its context `entry` removes the connection together with the entry.
    QObject::connect(&entry, &QLineEdit::textChanged, &entry, [&entry, bytes](QString text) {
        if (FitsShiftJisBytes(text, bytes))
            return;
        // Characters are removed from the end one at a time, and a surrogate pair is removed as a
        // unit so no lone high surrogate is left. For example, "赤青" with 2 bytes becomes "赤". The
        // setText below emits textChanged again, but the text then fits and the handler returns at
        // once.
        while (!text.isEmpty() && !FitsShiftJisBytes(text, bytes)) {
            text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
        }
        entry.setText(text);
    });
}

ShiftJisLengthValidator::ShiftJisLengthValidator(std::size_t bytes, QObject* parent)
    : QValidator(parent), bytes_(bytes) {}

QValidator::State ShiftJisLengthValidator::validate(QString& input, int& /*position*/) const {
    // With no Intermediate state, any edit that would exceed the limit is refused outright, and
    // the cursor position is left untouched.
    return FitsShiftJisBytes(input, bytes_) ? Acceptable : Invalid;
}

}  // namespace zeka
