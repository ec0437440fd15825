// The five tabs of Form9.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/dialogs/htmlexportdialog.h"
#include "export/htmlexport.h"
#include "ui/dialogframe.h"

namespace zeka {
namespace {

// Image names are file names: room for about sixteen characters.
constexpr int kImageNameChars = 16;
// The fourteen shown image names of "ｲﾒｰｼﾞ 1" stand in two columns of seven.
constexpr int kImageColumnRows = 7;

// Fixed width of sixteen zero-widths plus 12 pixels: with a 7-pixel zero, 7 × 16 + 12 = 124
// pixels, so every image box lines up in its grid column whatever it holds.
QLineEdit* MakeImageEntry(const QString& name, QWidget* parent) {
    QLineEdit* entry = MakeNamedEntry(name, parent);
    entry->setFixedWidth(
        entry->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kImageNameChars + 12);
    return entry;
}

// Installs an outer vertical layout on the page with the content and a stretch below, so the
// content stays at the top when the tab widget makes this page as tall as its tallest sibling.
// Returning the page lets each Build function end in one call.
QWidget* TopAligned(QWidget* page, QLayout* content) {
    auto* outer = new QVBoxLayout(page);
    outer->addLayout(content);
    outer->addStretch();
    return page;
}

}  // namespace

// Controls are parented to the page as they are made; the layout itself is attached only by
// TopAligned at the end.
QWidget* HtmlExportDialog::BuildGeneralTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout;

    // textQ_ is handed over so the row's two range boxes are reachable through it afterwards.
    layout->addLayout(MakeRangeRow(textQ_, page));

    layout->addWidget(
        MakeNamedLabel(QStringLiteral("LabelFileName"), QStringLiteral("ファイル名"), page));
    const FileRow file = MakeFileRow(page);
    fileName_ = file.FileName;
    connect(file.Browse, &QPushButton::clicked, this, &HtmlExportDialog::Browse);
    layout->addLayout(file.Layout);

    layout->addSpacing(8);
    // The &D and &Z in the captions give Alt+D and Alt+Z shortcuts.
    checkDefaultImages_ = new QCheckBox(QStringLiteral("標準の画像を書き出す(&D)"), page);
    checkDefaultImages_->setObjectName(QStringLiteral("CheckDefaultImages"));
    checkDefaultImages_->setToolTip(
        QStringLiteral("空のイメージ名に標準の名前を入れ、ページが使う標準の画像を"
                       "ページと同じフォルダに書き出します"));
    layout->addWidget(checkDefaultImages_);
    checkCrispImages_ = new QCheckBox(QStringLiteral("拡大してもぼかさない(&Z)"), page);
    checkCrispImages_->setObjectName(QStringLiteral("CheckCrispImages"));
    checkCrispImages_->setToolTip(
        QStringLiteral("ページを拡大して見るとき、ブラウザが画像をなめらかにせず"
                       "ドットのまま大きくするようにします"));
    layout->addWidget(checkCrispImages_);
    return TopAligned(page, layout);
}

// Four radio frames in a two-by-two grid on the left, the line-guide check boxes in a column on
// the right. Each caption list gives its buttons in order.
QWidget* HtmlExportDialog::BuildGuideTab() {
    auto* page = new QWidget;
    const OptionFrame lineGuide = MakeOptionFrame(
        QStringLiteral("FrameLineGuide"), QStringLiteral("段数表示"), QStringLiteral("OptionLG"),
        {QStringLiteral("する"), QStringLiteral("しない"), QStringLiteral("左外壁に埋め込む")},
        page);
    const OptionFrame columnGuide = MakeOptionFrame(
        QStringLiteral("FrameColumnGuide"), QStringLiteral("列表示"), QStringLiteral("OptionCG"),
        {QStringLiteral("する"), QStringLiteral("しない"), QStringLiteral("床に埋め込む")}, page);
    const OptionFrame frame = MakeOptionFrame(
        QStringLiteral("FrameF"), QStringLiteral("枠表示"), QStringLiteral("OptionF"),
        {QStringLiteral("壁"), QStringLiteral("指定したイメージ")}, page);
    const OptionFrame inv = MakeOptionFrame(
        QStringLiteral("FrameInv"), QStringLiteral("不可視段の表示"), QStringLiteral("OptionInv"),
        {QStringLiteral("不可視段は表示しない"), QStringLiteral("13段目のみ表示"),
         QStringLiteral("13・14段目を表示"), QStringLiteral("13～15段目を表示")},
        page);
    // Only the button groups are kept; the frames stay in the layout, owned by the page.
    optionLG_ = lineGuide.Group;
    optionCG_ = columnGuide.Group;
    optionF_ = frame.Group;
    optionInv_ = inv.Group;

    auto* frames = new QGridLayout;
    frames->addWidget(lineGuide.Frame, 0, 0);
    frames->addWidget(columnGuide.Frame, 0, 1);
    frames->addWidget(frame.Frame, 1, 0);
    frames->addWidget(inv.Frame, 1, 1);

    // The trailing stretch keeps the check-box column packed at the top.
    checkLG_ = MakeLineGuideChecks(page);
    auto* lineChecks = new QVBoxLayout;
    lineChecks->addWidget(
        MakeNamedLabel(QStringLiteral("LabelLineGuide"), QStringLiteral("段数表示"), page));
    lineChecks->addLayout(LayOutLineGuideChecks(checkLG_));
    lineChecks->addStretch();

    auto* layout = new QHBoxLayout;
    layout->addLayout(frames);
    layout->addSpacing(12);
    layout->addLayout(lineChecks);
    return TopAligned(page, layout);
}

// Every entry is created, hidden ones included, so each element of textP_ is set; only shown
// entries take a grid place.
QWidget* HtmlExportDialog::BuildImage1Tab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    int slot = 0;
    for (int i = 0; i < kDisplayTexts; ++i) {
        QLabel* label = MakeNamedLabel(ControlName(QStringLiteral("LabelP"), i),
                                       FromStd(std::string(kCellCaptions[i])), page);
        QLineEdit* entry = MakeImageEntry(ControlName(QStringLiteral("TextP"), i), page);
        textP_[static_cast<std::size_t>(i)] = entry;
        // Entries without a meaning for the drawing keep their stored names unseen.
        if (IsHiddenCellEntry(i)) {
            // A child of a shown page is shown with it unless hidden explicitly; without this the
            // entries outside the layout would be drawn at the page's top-left corner.
            label->hide();
            entry->hide();
            continue;
        }
        // slot counts shown entries only, so hidden ones leave no gap. Pairs fill columns 0–1 down
        // seven rows, then columns 3–4, with column 2 left empty as a spacer. Example: entry 7 is
        // hidden, so entry 8 takes slot 7, row 0, column 3.
        const int row = slot % kImageColumnRows;
        const int column = 3 * (slot / kImageColumnRows);
        grid->addWidget(label, row, column);
        grid->addWidget(entry, row, column + 1);
        ++slot;
    }
    // Gives the empty spacer column a width of 16 pixels.
    grid->setColumnMinimumWidth(2, 16);
    return TopAligned(page, grid);
}

// The heading sits alone in row 0, frame captions in column 1 with their boxes in column 2 on rows
// 1 to kFrameTexts, then the two guide image names.
QWidget* HtmlExportDialog::BuildImage2Tab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    grid->addWidget(MakeNamedLabel(QStringLiteral("LabelFImg"), QStringLiteral("枠"), page), 0, 0);
    for (int i = 0; i < kFrameTexts; ++i) {
        grid->addWidget(MakeNamedLabel(ControlName(QStringLiteral("LabelFC"), i),
                                       FromStd(std::string(kFrameCaptions[i])), page),
                        i + 1, 1);
        textFC_[static_cast<std::size_t>(i)] =
            MakeImageEntry(ControlName(QStringLiteral("TextFC"), i), page);
        grid->addWidget(textFC_[static_cast<std::size_t>(i)], i + 1, 2);
    }
    // First row after the frame boxes: with five frame texts, row 6, and the column-guide row is
    // 7. Their labels span columns 0 and 1 so their boxes share column 2 with the frame boxes.
    const int patterns = kFrameTexts + 1;
    lgImg_ = MakeImageEntry(QStringLiteral("TextLGImg"), page);
    cgImg_ = MakeImageEntry(QStringLiteral("TextCGImg"), page);
    grid->addWidget(MakeNamedLabel(QStringLiteral("LabelLGImg"), QStringLiteral("段数表示"), page),
                    patterns, 0, 1, 2);
    grid->addWidget(lgImg_, patterns, 2);
    grid->addWidget(MakeNamedLabel(QStringLiteral("LabelCGImg"), QStringLiteral("列表示"), page),
                    patterns + 1, 0, 1, 2);
    grid->addWidget(cgImg_, patterns + 1, 2);
    // The empty stretching column 3 keeps the grid packed to the left.
    grid->setColumnStretch(3, 1);

    // The help lines are joined by carriage returns; a label breaks lines at line feeds.
    QString help = FromStd(std::string(kImageNameHelp));
    help.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QLabel* guide = MakeNamedLabel(QStringLiteral("LabelGuide"), help, page);
    // Plain text keeps the label from reading the help as rich text, where line feeds would fold
    // into spaces.
    guide->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout;
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(guide);
    return TopAligned(page, layout);
}

// Row 0 holds five headings, and one row per text kind follows. rowNames and rowCaptions hold
// three entries, so indexing them by k needs kHtmlTextKinds to be at most three.
QWidget* HtmlExportDialog::BuildEnvironmentTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout;
    checkSep_ = new QCheckBox(QStringLiteral("もんだい間の境界線あり"), page);
    checkSep_->setObjectName(QStringLiteral("CheckSep"));
    layout->addWidget(checkSep_);
    layout->addSpacing(8);
    layout->addWidget(MakeNamedLabel(QStringLiteral("Label1"), QStringLiteral("文字修飾"), page));

    auto* grid = new QGridLayout;
    const QString headings[] = {QStringLiteral("文字サイズ"), QStringLiteral("色"),
                                QStringLiteral("太字"), QStringLiteral("斜体"),
                                QStringLiteral("下線")};
    // Headings take columns 1 to 5; column 0 holds the row captions.
    for (int column = 0; column < 5; ++column) {
        grid->addWidget(new QLabel(headings[column], page), 0, column + 1, Qt::AlignHCenter);
    }
    const QString rowNames[] = {QStringLiteral("LabelQ"), QStringLiteral("LabelI"),
                                QStringLiteral("LabelT")};
    const QString rowCaptions[] = {QStringLiteral("もんだい番号"), QStringLiteral("見出し"),
                                   QStringLiteral("テキスト")};
    for (int k = 0; k < kHtmlTextKinds; ++k) {
        const auto kind = static_cast<std::size_t>(k);
        const int row = k + 1;
        grid->addWidget(MakeNamedLabel(rowNames[k], rowCaptions[k], page), row, 0);

        // Not editable: only kFontSizeItems entries can be chosen.
        auto* size = new QComboBox(page);
        size->setObjectName(ControlName(QStringLiteral("ComboSize"), k));
        for (std::string_view item : kFontSizeItems)
            size->addItem(FromStd(std::string(item)));
        comboSize_[kind] = size;

        auto* colour = new QComboBox(page);
        colour->setObjectName(ControlName(QStringLiteral("ComboCol"), k));
        colour->setEditable(true);
        // Pressing Enter on a typed colour does not add it to the list, which stays kColourItems.
        colour->setInsertPolicy(QComboBox::NoInsert);
        // A typed colour is kept exactly: no completion to a listed name, and no matching
        // of "red" to the item "Red" when the box is left.
        colour->setCompleter(nullptr);
        colour->setMinimumWidth(colour->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                kImageNameChars);
        for (std::string_view item : kColourItems)
            colour->addItem(FromStd(std::string(item)));
        comboCol_[kind] = colour;

        checkBold_[kind] = new QCheckBox(page);
        checkBold_[kind]->setObjectName(ControlName(QStringLiteral("CheckBold"), k));
        checkItalic_[kind] = new QCheckBox(page);
        checkItalic_[kind]->setObjectName(ControlName(QStringLiteral("CheckItalic"), k));
        checkULine_[kind] = new QCheckBox(page);
        checkULine_[kind]->setObjectName(ControlName(QStringLiteral("CheckULine"), k));

        grid->addWidget(size, row, 1);
        grid->addWidget(colour, row, 2);
        grid->addWidget(checkBold_[kind], row, 3, Qt::AlignHCenter);
        grid->addWidget(checkItalic_[kind], row, 4, Qt::AlignHCenter);
        grid->addWidget(checkULine_[kind], row, 5, Qt::AlignHCenter);
    }
    // Column 6 takes the spare width so the controls stay left.
    grid->setColumnStretch(6, 1);
    layout->addLayout(grid);
    return TopAligned(page, layout);
}

}  // namespace zeka
