/*
 * Builds and runs the text-export options dialog. The constructor lays out the display texts,
 * frame texts and other options, applies the load rules to the stored settings and fills the
 * controls from them. Fill writes a TextExportSettings into the controls, and Shown reads them
 * back into a fresh one; FillEmptyWithDefaults, Export and reject all go through Shown. Export and
 * reject both store the shown values in state_.Settings.Text before closing, so the next opening
 * starts from them.
 */
#include "export/dialogs/textexportdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/defaulttexts.h"
#include "export/textexport.h"
#include "ui/dialogframe.h"
#include "ui/shell.h"

namespace zeka {
namespace {

// The settings file keeps two bytes of each display and frame text.
constexpr std::size_t kTextEntryBytes = 2;
// The fourteen shown display texts stand in two columns of seven.
constexpr int kDisplayColumnRows = 7;

// Limited to two Shift JIS bytes, one full-width or two half-width characters; the width fits two
// full-width W's plus 16 pixels.
QLineEdit* MakeTextEntry(const QString& name, QWidget* parent) {
    QLineEdit* entry = MakeNamedEntry(name, parent);
    LimitShiftJisBytes(*entry, kTextEntryBytes);
    entry->setFixedWidth(entry->fontMetrics().horizontalAdvance(QStringLiteral("ＷＷ")) + 16);
    return entry;
}

}  // namespace

TextExportDialog::TextExportDialog(AppState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts) {
    SetUpDialogWindow(*this, QStringLiteral("Form8"), QStringLiteral("テキスト出力"));

    // The options first, so that Tab walks them before it reaches the buttons.
    auto* columns = new QHBoxLayout;
    columns->addWidget(BuildDisplayTexts(), 0, Qt::AlignTop);
    columns->addWidget(BuildFrameTexts(), 0, Qt::AlignTop);
    columns->addWidget(BuildOptions(), 1, Qt::AlignTop);

    const DialogButtons buttons = MakeDialogButtons(*this);
    connect(buttons.Ok, &QPushButton::clicked, this, &TextExportDialog::Export);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(MakeExportButtonRow(buttons));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The load rules correct the stored settings themselves, so the corrections persist even if
    // the dialog is cancelled; Fill runs after them so the boxes show corrected values.
    ApplyTextExportLoadRules(state_.Settings.Text);
    Fill(state_.Settings.Text);
}

// Row 0 holds the heading across four columns. Shown entries fill rows 1 to 7 in columns 0–1, then
// columns 2–3, with no spacer column. Example: entry 7 is hidden, so entry 8 takes slot 7 and
// lands in row 1, column 2.
QWidget* TextExportDialog::BuildDisplayTexts() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(MakeNamedLabel(QStringLiteral("LabelPShape"), QStringLiteral("表示文字"), box),
                    0, 0, 1, 4);
    int slot = 0;
    for (int i = 0; i < kDisplayTexts; ++i) {
        QLabel* label = MakeNamedLabel(ControlName(QStringLiteral("LabelP"), i),
                                       FromStd(std::string(kCellCaptions[i])), box);
        QLineEdit* entry = MakeTextEntry(ControlName(QStringLiteral("TextP"), i), box);
        textP_[static_cast<std::size_t>(i)] = entry;
        // The entries without a meaning for the drawing keep their stored text unseen.
        if (IsHiddenCellEntry(i)) {
            // Hidden explicitly because, though parented to the box, they are in no layout and
            // would otherwise be drawn at its top-left corner.
            label->hide();
            entry->hide();
            continue;
        }
        const int row = 1 + slot % kDisplayColumnRows;
        const int column = 2 * (slot / kDisplayColumnRows);
        grid->addWidget(label, row, column);
        grid->addWidget(entry, row, column + 1);
        ++slot;
    }
    auto* defaults = new QPushButton(QStringLiteral("標準の文字(&D)"), box);
    defaults->setObjectName(QStringLiteral("CommandDefaultTexts"));
    // Not auto-default, so Enter pressed while it has focus still triggers the dialog's default
    // button.
    defaults->setAutoDefault(false);
    defaults->setToolTip(QStringLiteral("空の欄に標準の表示文字を入れます"));
    connect(defaults, &QPushButton::clicked, this, &TextExportDialog::FillEmptyWithDefaults);
    // The button spans both columns, and the stretch row below keeps the grid at the top.
    grid->addWidget(defaults, kDisplayColumnRows + 1, 0, 1, 4, Qt::AlignLeft);
    grid->setRowStretch(kDisplayColumnRows + 2, 1);
    return box;
}

// The frame texts sit inside the OptionF frame, one caption and box per row. The grid is appended
// to the frame's own layout, which the cast takes to be a QVBoxLayout.
QWidget* TextExportDialog::BuildFrameTexts() {
    const OptionFrame frame = MakeOptionFrame(
        QStringLiteral("FrameF_0"), QStringLiteral("枠の表示"), QStringLiteral("OptionF"),
        {QStringLiteral("壁"), QStringLiteral("その他の文字")}, this);
    optionF_ = frame.Group;
    auto* grid = new QGridLayout;
    for (int i = 0; i < kFrameTexts; ++i) {
        grid->addWidget(MakeNamedLabel(ControlName(QStringLiteral("LabelFC"), i),
                                       FromStd(std::string(kFrameCaptions[i])), frame.Frame),
                        i, 0);
        textFC_[static_cast<std::size_t>(i)] =
            MakeTextEntry(ControlName(QStringLiteral("TextFC"), i), frame.Frame);
        grid->addWidget(textFC_[static_cast<std::size_t>(i)], i, 1);
    }
    static_cast<QVBoxLayout*>(frame.Frame->layout())->addLayout(grid);
    return frame.Frame;
}

QWidget* TextExportDialog::BuildOptions() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    layout->addLayout(MakeRangeRow(textQ_, box));

    layout->addWidget(
        MakeNamedLabel(QStringLiteral("LabelFileName"), QStringLiteral("ファイル名"), box));
    const FileRow file = MakeFileRow(box);
    fileName_ = file.FileName;
    // At least 36 zero-widths wide so that ordinary paths stay readable.
    fileName_->setMinimumWidth(fileName_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 36);
    connect(file.Browse, &QPushButton::clicked, this, &TextExportDialog::Browse);
    layout->addLayout(file.Layout);

    const OptionFrame inv = MakeOptionFrame(
        QStringLiteral("FrameInv"), QStringLiteral("不可視段の表示"), QStringLiteral("OptionInv"),
        {QStringLiteral("不可視段は表示しない"), QStringLiteral("13段目のみ表示"),
         QStringLiteral("13・14段目を表示"), QStringLiteral("13～15段目を表示")},
        box);
    optionInv_ = inv.Group;
    layout->addWidget(inv.Frame);

    layout->addWidget(new QLabel(QStringLiteral("列・段の表示"), box));
    columnGuide_ = new QCheckBox(QStringLiteral("各列にＡ～Ｆの表示をする"), box);
    columnGuide_->setObjectName(QStringLiteral("CheckColumnGuide"));
    noLineGuide_ = new QCheckBox(QStringLiteral("段数表示をせず、フィールドを左端に詰める"), box);
    noLineGuide_->setObjectName(QStringLiteral("CheckNoLineGuide"));
    layout->addWidget(columnGuide_);
    layout->addWidget(noLineGuide_);

    layout->addWidget(
        MakeNamedLabel(QStringLiteral("LabelLineGuide"), QStringLiteral("段数表示"), box));
    checkLG_ = MakeLineGuideChecks(box);
    layout->addLayout(LayOutLineGuideChecks(checkLG_));
    return box;
}

// A check box is on only for a stored 1; any other value shows it off.
void TextExportDialog::Fill(const TextExportSettings& settings) {
    for (std::size_t i = 0; i < textP_.size(); ++i)
        textP_[i]->setText(FromStd(settings.TextP[i]));
    columnGuide_->setChecked(settings.CheckColumnGuide == 1);
    noLineGuide_->setChecked(settings.CheckNoLineGuide == 1);
    SelectOption(*optionInv_, settings.OptionInv);
    ShowLineGuideFlags(checkLG_, settings.CheckLG);
    SelectOption(*optionF_, settings.OptionF);
    for (std::size_t i = 0; i < textFC_.size(); ++i) {
        textFC_[i]->setText(FromStd(settings.TextFC[i]));
    }
    textQ_[0]->setText(RangeText(settings.TextQ[0]));
    textQ_[1]->setText(RangeText(settings.TextQ[1]));
    fileName_->setText(FromStd(settings.TextFileName));
}

// Check boxes become 1 or 0, and the range boxes are read through RangeNumber.
TextExportSettings TextExportDialog::Shown() const {
    TextExportSettings shown;
    for (std::size_t i = 0; i < textP_.size(); ++i)
        shown.TextP[i] = ToStd(textP_[i]->text());
    for (std::size_t i = 0; i < textFC_.size(); ++i)
        shown.TextFC[i] = ToStd(textFC_[i]->text());
    shown.OptionF = SelectedOption(*optionF_);
    shown.CheckColumnGuide = columnGuide_->isChecked() ? 1 : 0;
    shown.CheckNoLineGuide = noLineGuide_->isChecked() ? 1 : 0;
    shown.OptionInv = SelectedOption(*optionInv_);
    shown.CheckLG = LineGuideFlags(checkLG_);
    shown.TextQ = {RangeNumber(*textQ_[0]), RangeNumber(*textQ_[1])};
    shown.TextFileName = ToStd(fileName_->text());
    return shown;
}

// Takes all shown values, lets FillDefaultTexts fill the empty display and frame texts, and writes
// back only TextP and TextFC, so edits in other controls stay as they are. Hidden entries are
// included, since textP_ holds them too.
void TextExportDialog::FillEmptyWithDefaults() {
    TextExportSettings shown = Shown();
    FillDefaultTexts(shown);
    for (std::size_t i = 0; i < textP_.size(); ++i)
        textP_[i]->setText(FromStd(shown.TextP[i]));
    for (std::size_t i = 0; i < textFC_.size(); ++i)
        textFC_[i]->setText(FromStd(shown.TextFC[i]));
}

// The values are stored and the dialog closed even when the export fails; the failure is only
// reported with its number and description.
void TextExportDialog::Export() {
    const TextExportSettings shown = Shown();
    if (auto error = RunTextExport(state_.Problems, state_.Rules, shown)) {
        ShowErrorBox(prompts_, error->Number, FromStd(error->Description));
    }
    state_.Settings.Text = shown;
    accept();
}

void TextExportDialog::reject() {
    // Stored first, then the base reject closes with the rejected result.
    state_.Settings.Text = Shown();
    QDialog::reject();
}

void TextExportDialog::Browse() {
    ChooseExportFile(prompts_, *fileName_, QStringLiteral("ファイル名の指定"),
                     QStringLiteral("テキストファイル(*.txt)|*.TXT|すべてのファイル|*.*"));
}

}  // namespace zeka
