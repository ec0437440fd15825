// Form8 "テキスト出力": the options of the text export, and the export itself.
#pragma once

#include <QDialog>
#include <array>

#include "core/appstate.h"
#include "export/dialogs/exportcontrols.h"
#include "ui/prompts.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace zeka {

// Shown modally and discarded by the caller. Every opening fills the controls from
// state.Settings.Text after the load rules, which are written back. "出力" (Command1,
// default) writes the text export with the values shown, stores them and closes;
// "ｷｬﾝｾﾙ" (Command2, also Esc) stores them and closes. "参照..." (Command3) chooses the
// output file. "標準の文字" (CommandDefaultTexts) puts the program's own display text
// into every empty TextP and TextFC box, the hidden ones included.
//
// Controls: LabelPShape; LabelP_0..17 with TextP_0..17 (7, 11, 12, 13 hidden);
// FrameF_0 with OptionF_0, OptionF_1, LabelFC_0..4 and TextFC_0..4; LabelQ1, TextQ_0,
// LabelQ2, TextQ_1, LabelQ3; LabelFileName, TextFileName; FrameInv with OptionInv_0..3;
// CheckColumnGuide, CheckNoLineGuide; LabelLineGuide with CheckLG_0..14.
class TextExportDialog : public QDialog {
    Q_OBJECT

  public:
    TextExportDialog(AppState& state, Prompts& prompts, QWidget* parent = nullptr);

    // "ｷｬﾝｾﾙ" and Esc: the edits are kept for the next opening.
    void reject() override;

  private:
    QWidget* BuildDisplayTexts();
    QWidget* BuildFrameTexts();
    QWidget* BuildOptions();
    void Fill(const TextExportSettings& settings);
    TextExportSettings Shown() const;
    void FillEmptyWithDefaults();
    void Export();
    void Browse();

    AppState& state_;
    Prompts& prompts_;
    std::array<QLineEdit*, kDisplayTexts> textP_{};
    std::array<QLineEdit*, kFrameTexts> textFC_{};
    QButtonGroup* optionF_ = nullptr;
    QButtonGroup* optionInv_ = nullptr;
    QCheckBox* columnGuide_ = nullptr;
    QCheckBox* noLineGuide_ = nullptr;
    LineGuideChecks checkLG_{};
    std::array<QLineEdit*, 2> textQ_{};
    QLineEdit* fileName_ = nullptr;
};

}  // namespace zeka
