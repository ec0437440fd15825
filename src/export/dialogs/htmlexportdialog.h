// Form9 "html出力": the options of the HTML export on five tabs, and the export itself.
#pragma once

#include <QDialog>
#include <array>

#include "core/appstate.h"
#include "export/dialogs/exportcontrols.h"
#include "ui/prompts.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zeka {

// Shown modally and discarded by the caller. Every opening fills the controls from
// state.Settings.Html after the load rules, which are written back, and shows the tab
// "ｲﾒｰｼﾞ 2". "出力" (Command1, default) closes the dialog, writes the page with the values
// shown while the progress window Form12 is up, and stores the values whether or not the
// page could be written; "ｷｬﾝｾﾙ" (Command2, also Esc) stores them and closes.
// With "標準の画像を書き出す" (CheckDefaultImages) on, "出力" first puts the default name
// into every empty image-name box and then writes the program's pictures that the page
// names beside it. The box starts on when every image name is empty, until the user
// has decided.
//
// SSTab1, its tabs in order:
//   "一般": LabelQ1, TextQ_0, LabelQ2, TextQ_1, LabelQ3; LabelFileName, TextFileName,
//     Command3 ("参照..."); CheckDefaultImages; CheckCrispImages ("拡大してもぼかさない",
//     off by default: the page's head asks browsers not to smooth enlarged pictures).
//   "列・段の表示": FrameLineGuide (OptionLG_0..2), FrameColumnGuide (OptionCG_0..2),
//     FrameF (OptionF_0..1), FrameInv (OptionInv_0..3), LabelLineGuide with CheckLG_0..14.
//   "ｲﾒｰｼﾞ 1": LabelP_0..17 with TextP_0..17 (7, 11, 12, 13 hidden).
//   "ｲﾒｰｼﾞ 2": LabelFImg; LabelFC_0..4 with TextFC_0..4; LabelLGImg, TextLGImg; LabelCGImg,
//     TextCGImg; LabelGuide.
//   "環境": CheckSep; Label1; LabelQ, LabelI, LabelT heading the rows of ComboSize_k,
//     ComboCol_k (editable), CheckBold_k, CheckItalic_k, CheckULine_k.
class HtmlExportDialog : public QDialog {
    Q_OBJECT

  public:
    HtmlExportDialog(AppState& state, Prompts& prompts, QWidget* parent = nullptr);

    // "ｷｬﾝｾﾙ" and Esc: the edits are kept for the next opening.
    void reject() override;

  private:
    // The tabs, in htmlexporttabs.cpp.
    QWidget* BuildGeneralTab();
    QWidget* BuildGuideTab();
    QWidget* BuildImage1Tab();
    QWidget* BuildImage2Tab();
    QWidget* BuildEnvironmentTab();

    void Fill(const HtmlExportSettings& settings);
    HtmlExportSettings Shown() const;
    void Export();
    void Browse();

    AppState& state_;
    Prompts& prompts_;
    // "一般"
    std::array<QLineEdit*, 2> textQ_{};
    QLineEdit* fileName_ = nullptr;
    QCheckBox* checkDefaultImages_ = nullptr;
    QCheckBox* checkCrispImages_ = nullptr;
    // "列・段の表示"
    QButtonGroup* optionLG_ = nullptr;
    QButtonGroup* optionCG_ = nullptr;
    QButtonGroup* optionF_ = nullptr;
    QButtonGroup* optionInv_ = nullptr;
    LineGuideChecks checkLG_{};
    // "ｲﾒｰｼﾞ 1" and "ｲﾒｰｼﾞ 2"
    std::array<QLineEdit*, kDisplayTexts> textP_{};
    std::array<QLineEdit*, kFrameTexts> textFC_{};
    QLineEdit* lgImg_ = nullptr;
    QLineEdit* cgImg_ = nullptr;
    // "環境"
    QCheckBox* checkSep_ = nullptr;
    std::array<QComboBox*, kHtmlTextKinds> comboSize_{};
    std::array<QComboBox*, kHtmlTextKinds> comboCol_{};
    std::array<QCheckBox*, kHtmlTextKinds> checkBold_{};
    std::array<QCheckBox*, kHtmlTextKinds> checkItalic_{};
    std::array<QCheckBox*, kHtmlTextKinds> checkULine_{};
};

}  // namespace zeka
