/*
 * Shows the HTML export settings in a modal dialog of five tabs. The constructor applies the load
 * rules to the stored settings and then copies them into the widgets with Fill. Shown reads the
 * widgets back into a fresh settings value. Export and reject both store that value in
 * state_.Settings.Html, so edits are kept even when the dialog is cancelled. Export closes the
 * dialog before writing, so only the progress window remains during the export.
 */
#include "export/dialogs/htmlexportdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "export/dialogs/exportcommands.h"
#include "export/htmlexport.h"
#include "export/pageimages.h"
#include "ui/dialogframe.h"

namespace zeka {
namespace {
// The tab shown on opening: "ｲﾒｰｼﾞ 2".
constexpr int kOpeningTab = 3;
}  // namespace

HtmlExportDialog::HtmlExportDialog(AppState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts) {
    SetUpDialogWindow(*this, QStringLiteral("Form9"), QStringLiteral("html出力"));

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->addTab(BuildGeneralTab(), QStringLiteral("一般"));
    tabs->addTab(BuildGuideTab(), QStringLiteral("列・段の表示"));
    tabs->addTab(BuildImage1Tab(), QStringLiteral("ｲﾒｰｼﾞ 1"));
    tabs->addTab(BuildImage2Tab(), QStringLiteral("ｲﾒｰｼﾞ 2"));
    tabs->addTab(BuildEnvironmentTab(), QStringLiteral("環境"));

    const DialogButtons buttons = MakeDialogButtons(*this);
    connect(buttons.Ok, &QPushButton::clicked, this, &HtmlExportDialog::Export);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(MakeExportButtonRow(buttons));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The load rules run before Fill, so the widgets receive values already in range, which
    // SelectOption relies on.
    ApplyHtmlExportLoadRules(state_.Settings.Html);
    Fill(state_.Settings.Html);
    tabs->setCurrentIndex(kOpeningTab);
}

void HtmlExportDialog::Fill(const HtmlExportSettings& settings) {
    textQ_[0]->setText(RangeText(settings.TextQ[0]));
    textQ_[1]->setText(RangeText(settings.TextQ[1]));
    fileName_->setText(FromStd(settings.TextFileName));
    // When the stored flag is unset, the box starts checked only if HasNoImageNames holds for
    // these settings.
    checkDefaultImages_->setChecked(
        settings.CheckDefaultImages.value_or(HasNoImageNames(settings)));
    checkCrispImages_->setChecked(settings.CheckCrispImages);
    SelectOption(*optionLG_, settings.OptionLG);
    SelectOption(*optionCG_, settings.OptionCG);
    SelectOption(*optionF_, settings.OptionF);
    SelectOption(*optionInv_, settings.OptionInv);
    ShowLineGuideFlags(checkLG_, settings.CheckLG);
    for (std::size_t i = 0; i < textP_.size(); ++i)
        textP_[i]->setText(FromStd(settings.TextP[i]));
    for (std::size_t i = 0; i < textFC_.size(); ++i) {
        textFC_[i]->setText(FromStd(settings.TextFC[i]));
    }
    lgImg_->setText(FromStd(settings.TextLGImg));
    cgImg_->setText(FromStd(settings.TextCGImg));
    for (std::size_t k = 0; k < kHtmlTextKinds; ++k) {
        comboSize_[k]->setCurrentIndex(settings.ComboSize[k]);
        // The colour need not be one of the list's items.
        const QString colour = FromStd(settings.ComboCol[k]);
        // An exact match selects the list item. The text is put into the edit field in any case,
        // so a colour outside the list survives a Fill and Shown round trip.
        const int item = comboCol_[k]->findText(colour, Qt::MatchExactly);
        if (item >= 0)
            comboCol_[k]->setCurrentIndex(item);
        comboCol_[k]->setEditText(colour);
        checkBold_[k]->setChecked(settings.CheckBold[k] != 0);
        checkItalic_[k]->setChecked(settings.CheckItalic[k] != 0);
        checkULine_[k]->setChecked(settings.CheckULine[k] != 0);
    }
    // Only the value 1 checks the separator box; any other value is saved back as 0.
    checkSep_->setChecked(settings.CheckSep == 1);
}

HtmlExportSettings HtmlExportDialog::Shown() const {
    // Starts from a default HtmlExportSettings, so any field not set below keeps its default
    // rather than the stored value.
    HtmlExportSettings shown;
    shown.TextQ = {RangeNumber(*textQ_[0]), RangeNumber(*textQ_[1])};
    shown.TextFileName = ToStd(fileName_->text());
    shown.OptionLG = SelectedOption(*optionLG_);
    shown.OptionCG = SelectedOption(*optionCG_);
    shown.OptionF = SelectedOption(*optionF_);
    shown.OptionInv = SelectedOption(*optionInv_);
    shown.CheckLG = LineGuideFlags(checkLG_);
    for (std::size_t i = 0; i < textP_.size(); ++i)
        shown.TextP[i] = ToStd(textP_[i]->text());
    for (std::size_t i = 0; i < textFC_.size(); ++i)
        shown.TextFC[i] = ToStd(textFC_[i]->text());
    shown.TextLGImg = ToStd(lgImg_->text());
    shown.TextCGImg = ToStd(cgImg_->text());
    for (std::size_t k = 0; k < kHtmlTextKinds; ++k) {
        shown.ComboSize[k] = static_cast<std::int16_t>(comboSize_[k]->currentIndex());
        shown.ComboCol[k] = ToStd(comboCol_[k]->currentText());
        shown.CheckBold[k] = checkBold_[k]->isChecked() ? 1 : 0;
        shown.CheckItalic[k] = checkItalic_[k]->isChecked() ? 1 : 0;
        shown.CheckULine[k] = checkULine_[k]->isChecked() ? 1 : 0;
    }
    shown.CheckSep = checkSep_->isChecked() ? 1 : 0;
    // Shown always sets this flag, which Export then dereferences without a check.
    shown.CheckDefaultImages = checkDefaultImages_->isChecked();
    shown.CheckCrispImages = checkCrispImages_->isChecked();
    return shown;
}

void HtmlExportDialog::Export() {
    HtmlExportSettings shown = Shown();
    // The default names are filled in before the export, so the page refers to them. They are also
    // saved with the settings.
    if (*shown.CheckDefaultImages)
        FillDefaultImageNames(shown);
    // Only the progress window stays on the screen while the page is written.
    accept();
    // parentWidget() is passed as the parent, so the progress window stands over the main window
    // instead of the closed dialog.
    ExportHtmlWithProgress(state_, shown, prompts_, parentWidget());
    // The settings are saved after the export, whether it failed or not.
    state_.Settings.Html = shown;
}

void HtmlExportDialog::reject() {
    // Cancelling stores the shown settings too, so edits made before Cancel are kept.
    state_.Settings.Html = Shown();
    QDialog::reject();
}

void HtmlExportDialog::Browse() {
    // The filter has the form "description|patterns" and accepts .HTM and .HTML names for the save
    // dialog.
    ChooseExportFile(prompts_, *fileName_, QStringLiteral("htmlファイル名の指定"),
                     QStringLiteral("htmlファイル|*.HTM;*.HTML"));
}

}  // namespace zeka
