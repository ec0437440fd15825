/*
 * Drives the HTML export dialog, Form9, through its widgets: layout and captions, how stored
 * options are loaded, corrected and written back, what Cancel and Export keep, the progress window
 * Form12, and the default pictures written beside the page. Controls are found by objectName;
 * Combo, Check, Entry and Option build indexed names with ControlName. ProgressSpy is an
 * application-wide event filter that records what the progress window showed when it appeared and
 * each time it was painted. The tests can therefore check the whole sequence of counts after the
 * modal export has returned. The messages collected by FakePrompts are checked in each test.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <chrono>
#include <filesystem>
#include <optional>

#include "core/sjis.h"
#include "export/dialogs/htmlexportdialog.h"
#include "export/dialogs/textexportdialog.h"
#include "export/pageimages.h"
#include "exportdialogtest.h"
#include "ui/pictures/pictures.h"

using namespace zeka;
using namespace zeka::test;

namespace {

// kind is the text-kind index (0 to kHtmlTextKinds - 1), as used for the ComboSize and ComboCol
// families.
QComboBox& Combo(const QWidget& dialog, const char* array, int kind) {
    return Child<QComboBox>(dialog,
                            ControlName(QString::fromLatin1(array), kind).toLatin1().constData());
}

QCheckBox& Check(const QWidget& dialog, const char* array, int index) {
    return Child<QCheckBox>(dialog,
                            ControlName(QString::fromLatin1(array), index).toLatin1().constData());
}

// Only top-level windows are searched, so this finds dialogs and the progress window but not child
// widgets.
bool AnyVisible(const char* objectName) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(objectName) && widget->isVisible())
            return true;
    }
    return false;
}

// Watches the progress window: what Label2 and the bar showed when the window appeared and
// each time they were painted, and whether the dialog was still on the screen then.
class ProgressSpy : public QObject {
  public:
    // Installed on the application, so it sees events of the progress window, which is created
    // only during the export; removed on destruction so it cannot outlive the test.
    ProgressSpy() { qApp->installEventFilter(this); }
    ~ProgressSpy() override { qApp->removeEventFilter(this); }

    int Shows = 0;
    // Whether Form9 was still visible at the moment Form12 appeared.
    bool DialogVisibleAtShow = false;
    QString TextAtShow;
    int ValueAtShow = -1;
    QStringList Texts;
    QList<int> Values;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        // Events for anything outside the progress window are ignored, and every event is passed
        // on unchanged.
        if (widget == nullptr || widget->window()->objectName() != QLatin1String("Form12"))
            return false;
        // Child widgets get Show events too; only the window's own Show counts as an appearance.
        if (event->type() == QEvent::Show && widget->isWindow()) {
            ++Shows;
            DialogVisibleAtShow = AnyVisible("Form9");
            TextAtShow = widget->findChild<QLabel*>(QStringLiteral("Label2"))->text();
            ValueAtShow = widget->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value();
        }
        if (event->type() == QEvent::Paint) {
            // A value is added only when it differs from the last one recorded, so repeated
            // repaints of the same text leave one entry.
            if (auto* label = qobject_cast<QLabel*>(widget);
                label != nullptr && label->objectName() == QLatin1String("Label2") &&
                (Texts.isEmpty() || Texts.last() != label->text())) {
                Texts << label->text();
            }
            if (auto* bar = qobject_cast<QProgressBar*>(widget);
                bar != nullptr && (Values.isEmpty() || Values.last() != bar->value())) {
                Values << bar->value();
            }
        }
        return false;
    }
};

}  // namespace

class HtmlExportDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void FrameTabsAndCaptions();
    void FillingFromTheSettingsFileAppliesTheLoadRules();
    void CancelKeepsTheEditsAndAFreeColourText();
    void ColourIsKeptExactlyAsTyped();
    void ExportWithoutAFileNameShowsTheErrorBoxAfterTheProgressWindow();
    void ExportClosesTheDialogFirstAndWritesTheHandWrittenPage();
    void ProgressShowsEachBlockOfEight();
    void OptionsSurviveQuitAndRestart();
    void DefaultPicturesStartOnOnlyWithoutImageNames();
    void CrispPicturesBoxIsOffUntilChosen();
    void DefaultPicturesAreNamedWrittenAndLeftAloneNextTime();
};

void HtmlExportDialogTest::FrameTabsAndCaptions() {
    AppState state;
    FakePrompts prompts;
    HtmlExportDialog dialog(state, prompts);
    VerifyExportDialogFrame(dialog, "Form9", QStringLiteral("html出力"));

    auto& tabs = Child<QTabWidget>(dialog, "SSTab1");
    const QStringList captions = {QStringLiteral("一般"), QStringLiteral("列・段の表示"),
                                  QStringLiteral("ｲﾒｰｼﾞ 1"), QStringLiteral("ｲﾒｰｼﾞ 2"),
                                  QStringLiteral("環境")};
    // Five tabs in a fixed order.
    QCOMPARE(tabs.count(), captions.size());
    for (int i = 0; i < tabs.count(); ++i)
        QCOMPARE(tabs.tabText(i), captions[i]);
    // The dialog opens on the fourth tab, "ｲﾒｰｼﾞ 2".
    QCOMPARE(tabs.currentIndex(), 3);
    // The buttons stand below the tabs, not on one of them.
    QVERIFY(!tabs.isAncestorOf(&Child<QPushButton>(dialog, "Command1")));
    QVERIFY(tabs.widget(0)->isAncestorOf(&Child<QPushButton>(dialog, "Command3")));
    QVERIFY(tabs.widget(1)->isAncestorOf(&Check(dialog, "CheckLG", 14)));
    QVERIFY(tabs.widget(2)->isAncestorOf(&Entry(dialog, "TextP", 17)));
    QVERIFY(tabs.widget(3)->isAncestorOf(&Child<QLineEdit>(dialog, "TextCGImg")));
    QVERIFY(tabs.widget(4)->isAncestorOf(&Child<QCheckBox>(dialog, "CheckSep")));

    QCOMPARE(
        Child<QLabel>(dialog, "LabelGuide").text().split(QLatin1Char('\n')),
        (QStringList{
            QStringLiteral("段数表示・列表示で"),
            QStringLiteral("  ?：1～15 または A～F  ??：01～15"),
            QStringLiteral(
                "   例えば、段数表示でdan??.gif'は'dan01.gif'～'dan15.gif'と展開されます。")}));

    const NamedCaption labels[] = {
        {"LabelQ1", "もんだい範囲"},    {"LabelFileName", "ファイル名"},
        {"LabelLineGuide", "段数表示"}, {"LabelP_13", "13.1発"},
        {"LabelP_16", "出る"},          {"LabelFImg", "枠"},
        {"LabelFC_1", "縦(画面外)"},    {"LabelLGImg", "段数表示"},
        {"LabelCGImg", "列表示"},       {"Label1", "文字修飾"},
        {"LabelQ", "もんだい番号"},     {"LabelI", "見出し"},
        {"LabelT", "テキスト"},
    };
    VerifyCaptions<QLabel>(dialog, labels);
    const NamedCaption buttons[] = {
        {"OptionLG_0", "する"},
        {"OptionLG_2", "左外壁に埋め込む"},
        {"OptionCG_1", "しない"},
        {"OptionCG_2", "床に埋め込む"},
        {"OptionF_1", "指定したイメージ"},
        {"OptionInv_2", "13・14段目を表示"},
        {"CheckLG_5", "10段目"},
        {"CheckSep", "もんだい間の境界線あり"},
    };
    VerifyCaptions<QAbstractButton>(dialog, buttons);
    const NamedCaption frames[] = {
        {"FrameLineGuide", "段数表示"},
        {"FrameColumnGuide", "列表示"},
        {"FrameF", "枠表示"},
        {"FrameInv", "不可視段の表示"},
    };
    VerifyCaptions<QGroupBox>(dialog, frames);
    for (int i = 0; i < kDisplayTexts; ++i) {
        // Display texts 7 and 11 to 13 have no visible entry; isVisibleTo the tab page works
        // without showing the dialog.
        const bool hidden = i == 7 || i == 11 || i == 12 || i == 13;
        QCOMPARE(Entry(dialog, "TextP", i).isVisibleTo(tabs.widget(2)), !hidden);
    }
    // For each kind the size box is a fixed list of five, while the colour box is editable with 21
    // entries, the first meaning no colour.
    for (int k = 0; k < kHtmlTextKinds; ++k) {
        QComboBox& size = Combo(dialog, "ComboSize", k);
        QVERIFY(!size.isEditable());
        QCOMPARE(size.count(), 5);
        QCOMPARE(size.itemText(0), QStringLiteral("特大"));
        QCOMPARE(size.itemText(3), QStringLiteral("中（標準）"));
        QCOMPARE(size.itemText(4), QStringLiteral("小"));
        QComboBox& colour = Combo(dialog, "ComboCol", k);
        QVERIFY(colour.isEditable());
        QCOMPARE(colour.count(), 21);
        QCOMPARE(colour.itemText(0), QStringLiteral("無指定"));
        QCOMPARE(colour.itemText(1), QStringLiteral("Black"));
        QCOMPARE(colour.itemText(20), QStringLiteral("White"));
    }
}

void HtmlExportDialogTest::FillingFromTheSettingsFileAppliesTheLoadRules() {
    // options.cfg holds ComboSize(0) 7, OptionCG 5, OptionLG 5, the style byte 5 for
    // kind 1, size 4 and colour "Red" for kind 2, row flags 1 and 15 and CheckSep 0.
    AppState state;
    LoadFixtureState(state);
    FakePrompts prompts;
    {
        HtmlExportDialog dialog(state, prompts);
        // The stored size 7 is out of range and is shown as index 3, "中（標準）".
        QCOMPARE(Combo(dialog, "ComboSize", 0).currentText(), QStringLiteral("中（標準）"));
        QVERIFY(Option(dialog, "OptionCG", 1).isChecked());
        QVERIFY(Option(dialog, "OptionLG", 0).isChecked());
        QVERIFY(Option(dialog, "OptionF", 0).isChecked());
        QVERIFY(Option(dialog, "OptionInv", 0).isChecked());
        // The style byte 5 of kind 1 shows as Bold and Underline checked and Italic clear.
        QVERIFY(Check(dialog, "CheckBold", 1).isChecked());
        QVERIFY(!Check(dialog, "CheckItalic", 1).isChecked());
        QVERIFY(Check(dialog, "CheckULine", 1).isChecked());
        QVERIFY(!Check(dialog, "CheckBold", 0).isChecked());
        QCOMPARE(Combo(dialog, "ComboSize", 2).currentText(), QStringLiteral("小"));
        QCOMPARE(Combo(dialog, "ComboCol", 2).currentText(), QStringLiteral("Red"));
        QCOMPARE(Combo(dialog, "ComboCol", 0).currentText(), QStringLiteral("無指定"));
        for (int i = 0; i < kLineGuideFlags; ++i) {
            // Row flags 1 and 15 in the file map to CheckLG 0 and 14.
            QCOMPARE(Check(dialog, "CheckLG", i).isChecked(), i == 0 || i == 14);
        }
        QVERIFY(!Child<QCheckBox>(dialog, "CheckSep").isChecked());
        QCOMPARE(Entry(dialog, "TextP", 14).text(), QStringLiteral("wo.gif"));
        QCOMPARE(Child<QLineEdit>(dialog, "TextLGImg").text(), QStringLiteral("n??.gif"));
        QCOMPARE(Child<QLineEdit>(dialog, "TextCGImg").text(), QStringLiteral("c?.gif"));
        QCOMPARE(Child<QLineEdit>(dialog, "TextFileName").text(), QStringLiteral("stored.html"));
        QCOMPARE(Entry(dialog, "TextQ", 0).text(), QStringLiteral("1"));
    }
    // Written back on opening, with no button pressed.
    QCOMPARE(state.Settings.Html.ComboSize[0], 3);
    QCOMPARE(state.Settings.Html.OptionCG, 1);
    QCOMPARE(state.Settings.Html.OptionLG, 0);

    // A CheckSep of 2 is shown as checked and is stored back as 1.
    state.Settings.Html.CheckSep = 2;
    HtmlExportDialog dialog(state, prompts);
    QVERIFY(Child<QCheckBox>(dialog, "CheckSep").isChecked());
    QCOMPARE(state.Settings.Html.CheckSep, 1);
}

void HtmlExportDialogTest::CancelKeepsTheEditsAndAFreeColourText() {
    AppState state;
    FakePrompts prompts;
    {
        HtmlExportDialog dialog(state, prompts);
        dialog.show();
        // Size index 1 is stored as 1 and shown again as "大".
        Combo(dialog, "ComboSize", 1).setCurrentIndex(1);
        QComboBox& colour = Combo(dialog, "ComboCol", 0);
        colour.lineEdit()->selectAll();
        // Typed over the selected text, so the colour box holds a value that is not in its list.
        Type(*colour.lineEdit(), QStringLiteral("#FF8000"));
        Combo(dialog, "ComboCol", 2).setCurrentIndex(12);  // "Blue" from the list
        Check(dialog, "CheckItalic", 2).setChecked(true);
        Child<QCheckBox>(dialog, "CheckSep").setChecked(false);
        Option(dialog, "OptionLG", 2).setChecked(true);
        Option(dialog, "OptionCG", 0).setChecked(true);
        Retype(Entry(dialog, "TextP", 1), QStringLiteral("red-long-name.gif"));
        Retype(Child<QLineEdit>(dialog, "TextLGImg"), QStringLiteral("row?.png"));
        // Only the leading digits count: "12abc" is stored as 12 and shown again as "12".
        Retype(Entry(dialog, "TextQ", 1), QStringLiteral("12abc"));
        // Cancel still stores every edit, and no message appears.
        Click(dialog, "Command2");
        QVERIFY(!dialog.isVisible());
    }
    QVERIFY(prompts.Messages.empty());
    const HtmlExportSettings& stored = state.Settings.Html;
    QCOMPARE(stored.ComboSize[1], 1);
    QCOMPARE(stored.ComboCol[0], std::string("#FF8000"));
    QCOMPARE(stored.ComboCol[2], std::string("Blue"));
    QCOMPARE(stored.CheckItalic[2], 1);
    QCOMPARE(stored.CheckSep, 0);
    QCOMPARE(stored.OptionLG, 2);
    QCOMPARE(stored.OptionCG, 0);
    QCOMPARE(stored.TextP[1], std::string("red-long-name.gif"));
    QCOMPARE(stored.TextLGImg, std::string("row?.png"));
    QCOMPARE(stored.TextQ[1], 12);

    HtmlExportDialog reopened(state, prompts);
    QCOMPARE(Combo(reopened, "ComboCol", 0).currentText(), QStringLiteral("#FF8000"));
    QCOMPARE(Combo(reopened, "ComboCol", 2).currentText(), QStringLiteral("Blue"));
    QCOMPARE(Combo(reopened, "ComboSize", 1).currentText(), QStringLiteral("大"));
    QVERIFY(Check(reopened, "CheckItalic", 2).isChecked());
    QVERIFY(!Child<QCheckBox>(reopened, "CheckSep").isChecked());
    QVERIFY(Option(reopened, "OptionLG", 2).isChecked());
    QCOMPARE(Entry(reopened, "TextQ", 1).text(), QStringLiteral("12"));
    // The dialog reopens on the fourth tab whatever was shown before.
    QCOMPARE(Child<QTabWidget>(reopened, "SSTab1").currentIndex(), 3);
}

void HtmlExportDialogTest::ColourIsKeptExactlyAsTyped() {
    // Neither completed to a listed name nor matched to one in another case, whether the
    // box is left with Tab or the dialog ends with Enter in it.
    AppState state;
    FakePrompts prompts;
    HtmlExportDialog dialog(state, prompts);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const struct {
        int Kind;
        const char* Typed;
        Qt::Key Leave;
    } cases[] = {{0, "red", Qt::Key_Tab}, {1, "Bl", Qt::Key_Tab}, {2, "navy", Qt::Key_Return}};
    for (const auto& c : cases) {
        QComboBox& colour = Combo(dialog, "ComboCol", c.Kind);
        colour.setFocus();
        colour.lineEdit()->selectAll();
        Type(*colour.lineEdit(), QString::fromLatin1(c.Typed));
        QTest::keyClick(colour.lineEdit(), c.Leave);
    }
    // Enter pressed "出力": no file name, so the error box, and the options are kept.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(prompts.Messages.size(), std::size_t{1});
    for (const auto& c : cases)
        QCOMPARE(state.Settings.Html.ComboCol[c.Kind], std::string(c.Typed));
}

void HtmlExportDialogTest::ExportWithoutAFileNameShowsTheErrorBoxAfterTheProgressWindow() {
    AppState state;
    FakePrompts prompts;
    ProgressSpy spy;
    HtmlExportDialog dialog(state, prompts);
    dialog.show();
    Retype(Entry(dialog, "TextP", 0), QStringLiteral("blank.gif"));
    Option(dialog, "OptionInv", 2).setChecked(true);
    Click(dialog, "Command1");

    // The progress window appears once, before the missing file name makes the export fail.
    QCOMPARE(spy.Shows, 1);  // shown before the file failed to open
    QCOMPARE(prompts.Messages.size(), std::size_t{1});
    QCOMPARE(prompts.Messages[0].Caption, QStringLiteral("エラー"));
    QVERIFY(prompts.Messages[0].Text.startsWith(QStringLiteral("エラーコード ")));
    // The error box comes only after the progress window is hidden.
    QVERIFY(!prompts.Messages[0].VisibleWindows.contains(QStringLiteral("Form12")));
    QVERIFY(!AnyVisible("Form12"));
    QVERIFY(!dialog.isVisible());
    // Edits made before the failed export are still stored.
    QCOMPARE(state.Settings.Html.TextP[0], std::string("blank.gif"));
    QCOMPARE(state.Settings.Html.OptionInv, 2);
}

void HtmlExportDialogTest::ExportClosesTheDialogFirstAndWritesTheHandWrittenPage() {
    AppState state;
    LoadFixtureState(state);
    // The name typed is a link to a file in another folder: that file gets the bytes.
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const std::string out = Path(dir, "out.html");
    const std::string target = Path(elsewhere, "published.html");
    // out.html is a symbolic link to a file in a second temporary folder.
    QVERIFY(QFile::link(QString::fromStdString(target), QString::fromStdString(out)));
    FakePrompts prompts;
    ProgressSpy spy;
    HtmlExportDialog dialog(state, prompts);
    dialog.show();
    Retype(Child<QLineEdit>(dialog, "TextFileName"), QString::fromStdString(out));
    Click(dialog, "Command1");

    QVERIFY(prompts.Messages.empty());
    QCOMPARE(spy.Shows, 1);
    // Form9 was already hidden when Form12 appeared.
    QVERIFY(!spy.DialogVisibleAtShow);
    QVERIFY(!AnyVisible("Form12"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The bytes go to the link's target, and the link itself stays a link.
    QVERIFY(ReadAll(target) == ReadAll(Fixture("expected-options.html")));
    QVERIFY(QFileInfo(QString::fromStdString(out)).isSymLink());
    QCOMPARE(state.Settings.Html.TextFileName, out);
    // One problem gives two counts: "0/ 1 ( 0%)" before writing and "1/ 1 ( 100%)" after.
    QCOMPARE(spy.Texts,
             (QStringList{QStringLiteral("0/ 1 ( 0%)"), QStringLiteral("1/ 1 ( 100%)")}));
}

void HtmlExportDialogTest::ProgressShowsEachBlockOfEight() {
    AppState state;
    QTemporaryDir dir;
    FakePrompts prompts;
    ProgressSpy spy;
    HtmlExportDialog dialog(state, prompts);
    dialog.show();
    Retype(Child<QLineEdit>(dialog, "TextFileName"), dir.filePath(QStringLiteral("eight.htm")));
    // Problems 3 to 10 make eight blocks, one count step each.
    Retype(Entry(dialog, "TextQ", 0), QStringLiteral("3"));
    Retype(Entry(dialog, "TextQ", 1), QStringLiteral("10"));
    Click(dialog, "Command1");

    QVERIFY(prompts.Messages.empty());
    // The window appears with the count of nothing written yet, never blank.
    QCOMPARE(spy.TextAtShow, QStringLiteral("0/ 8 ( 0%)"));
    QCOMPARE(spy.ValueAtShow, 0);
    // Half percentages round to the even number: 1/8 = 12.5 gives 12, 3/8 = 37.5 gives 38, 5/8 =
    // 62.5 gives 62 and 7/8 = 87.5 gives 88.
    QCOMPARE(spy.Texts, (QStringList{QStringLiteral("0/ 8 ( 0%)"), QStringLiteral("1/ 8 ( 12%)"),
                                     QStringLiteral("2/ 8 ( 25%)"), QStringLiteral("3/ 8 ( 38%)"),
                                     QStringLiteral("4/ 8 ( 50%)"), QStringLiteral("5/ 8 ( 62%)"),
                                     QStringLiteral("6/ 8 ( 75%)"), QStringLiteral("7/ 8 ( 88%)"),
                                     QStringLiteral("8/ 8 ( 100%)")}));
    QCOMPARE(spy.Values, (QList<int>{0, 12, 25, 38, 50, 62, 75, 88, 100}));
    const auto* window = []() -> QWidget* {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("Form12"))
                return widget;
        return nullptr;
    }();
    // After the export the progress window is either gone or hidden.
    QVERIFY(window == nullptr || !window->isVisible());
}

void HtmlExportDialogTest::OptionsSurviveQuitAndRestart() {
    QTemporaryDir dir;
    const std::string cfg = Path(dir, "ZEKA.CFG");
    // A 67-character path: "/a/", sixty "x" and ".htm".
    const QString longName =
        QStringLiteral("/a/") + QString(60, QLatin1Char('x')) + QStringLiteral(".htm");
    FakePrompts prompts;
    {
        AppState state;
        DefaultSettings(state.Rules, state.Settings);
        HtmlExportDialog html(state, prompts);
        html.show();
        Retype(Child<QLineEdit>(html, "TextFileName"), longName);
        Retype(Entry(html, "TextFC", 2), QStringLiteral("floor-image-name.gif"));  // 20 bytes
        QComboBox& colour = Combo(html, "ComboCol", 1);
        colour.lineEdit()->selectAll();
        Type(*colour.lineEdit(), QStringLiteral("#00FF00"));
        Check(html, "CheckULine", 0).setChecked(true);
        Option(html, "OptionInv", 1).setChecked(true);
        // Both dialogs edit the same state.Settings, and Cancel stores the edits before the
        // settings are written.
        Click(html, "Command2");

        TextExportDialog text(state, prompts);
        text.show();
        Retype(Entry(text, "TextP", 8), QStringLiteral("邪"));
        Retype(Entry(text, "TextQ", 0), QStringLiteral("42"));
        Check(text, "CheckLG", 3).setChecked(true);  // row 12
        Click(text, "Command2");
        // An empty optional from WriteSettings means the write succeeded.
        QVERIFY(!WriteSettings(cfg, state.Rules, state.Settings).has_value());
    }
    // A new state read from the written file plays the part of a restarted program.
    AppState restarted;
    QCOMPARE(ReadSettings(cfg, restarted.Rules, restarted.Settings), SettingsReadStatus::Loaded);
    HtmlExportDialog html(restarted, prompts);
    // Names longer than their fields come back whole from the companion file.
    QCOMPARE(Child<QLineEdit>(html, "TextFileName").text(), longName);
    QCOMPARE(Entry(html, "TextFC", 2).text(), QStringLiteral("floor-image-name.gif"));
    QCOMPARE(Combo(html, "ComboCol", 1).currentText(), QStringLiteral("#00FF00"));
    QVERIFY(Check(html, "CheckULine", 0).isChecked());
    QVERIFY(Option(html, "OptionInv", 1).isChecked());
    // CheckSep was never touched, so it keeps its starting value.
    QVERIFY(Child<QCheckBox>(html, "CheckSep").isChecked());  // starting value 1
    TextExportDialog text(restarted, prompts);
    QCOMPARE(Entry(text, "TextP", 8).text(), QStringLiteral("邪"));
    QCOMPARE(Entry(text, "TextQ", 0).text(), QStringLiteral("42"));
    QVERIFY(Check(text, "CheckLG", 3).isChecked());
    QVERIFY(!Check(text, "CheckLG", 4).isChecked());
}

void HtmlExportDialogTest::DefaultPicturesStartOnOnlyWithoutImageNames() {
    // Unset, the box starts checked only when no image names are stored; a stored value always
    // wins. Cancel stores the shown state either way.
    const struct {
        bool TypedNames;
        std::optional<bool> Stored;
        bool Expected;
    } cases[] = {
        {false, std::nullopt, true},
        {true, std::nullopt, false},
        {false, false, false},
        {true, true, true},
    };
    FakePrompts prompts;
    for (const auto& c : cases) {
        AppState state;
        if (c.TypedNames)
            LoadFixtureState(state);
        else
            DefaultSettings(state.Rules, state.Settings);
        state.Settings.Html.CheckDefaultImages = c.Stored;
        HtmlExportDialog dialog(state, prompts);
        const QCheckBox& box = Child<QCheckBox>(dialog, "CheckDefaultImages");
        QCOMPARE(box.text(), QStringLiteral("標準の画像を書き出す(&D)"));
        QCOMPARE(box.isChecked(), c.Expected);
        QCOMPARE(box.parentWidget(), Child<QTabWidget>(dialog, "SSTab1").widget(0));
        Click(dialog, "Command2");
        QCOMPARE(state.Settings.Html.CheckDefaultImages, std::optional<bool>(c.Expected));
    }
}

// The box shows the stored value, and Cancel stores the toggled value.
void HtmlExportDialogTest::CrispPicturesBoxIsOffUntilChosen() {
    FakePrompts prompts;
    for (const bool stored : {false, true}) {
        AppState state;
        DefaultSettings(state.Rules, state.Settings);
        state.Settings.Html.CheckCrispImages = stored;
        HtmlExportDialog dialog(state, prompts);
        QCheckBox& box = Child<QCheckBox>(dialog, "CheckCrispImages");
        QCOMPARE(box.text(), QStringLiteral("拡大してもぼかさない(&Z)"));
        QCOMPARE(box.isChecked(), stored);
        QCOMPARE(box.parentWidget(), Child<QTabWidget>(dialog, "SSTab1").widget(0));
        box.setChecked(!stored);
        Click(dialog, "Command2");
        QCOMPARE(state.Settings.Html.CheckCrispImages, !stored);
    }
}

namespace {

// The pictures of the page's "<img src=NAME>" elements.
QStringList PictureNames(const std::string& sjisPage) {
    // The page is Shift-JIS, so it is decoded before matching; each src value is taken up to the
    // closing ">".
    const QString page = QString::fromStdString(FromShiftJis(sjisPage));
    QStringList names;
    const QRegularExpression image(QStringLiteral("<img src=([^>]*)>"));
    for (auto it = image.globalMatch(page); it.hasNext();)
        names << it.next().captured(1);
    // Duplicates are removed and the names sorted, so the list can be compared with the sorted
    // file listing.
    names.removeDuplicates();
    names.sort();
    return names;
}

}  // namespace

void HtmlExportDialogTest::DefaultPicturesAreNamedWrittenAndLeftAloneNextTime() {
    AppState state;
    LoadFixtureState(state);
    // DefaultSettings is given a separate RuleSet, so only the export options reset and
    // state.Rules from the problem file stay.
    RuleSet startingRules;  // the problem file's rules stay
    DefaultSettings(startingRules, state.Settings);
    QTemporaryDir dir;
    const std::string out = Path(dir, "page.html");
    FakePrompts prompts;
    {
        HtmlExportDialog dialog(state, prompts);
        dialog.show();
        Retype(Child<QLineEdit>(dialog, "TextFileName"), QString::fromStdString(out));
        Click(dialog, "Command1");
    }
    QVERIFY(prompts.Messages.empty());
    // The empty names were filled before the export and are kept with the options; the
    // page is the one written out by hand for zeka-cli export-html --with-images.
    QCOMPARE(state.Settings.Html.TextP[1], std::string("zk_red.png"));
    QCOMPARE(state.Settings.Html.TextLGImg, std::string("zk_row??.png"));
    QVERIFY(ReadAll(out) == ReadAll(Fixture("expected-with-images.html")));

    // The folder holds the page and exactly the pictures that it names.
    const QStringList names = PictureNames(ReadAll(out));
    QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    files.removeOne(QStringLiteral("page.html"));
    // Every named picture was written, and no other file.
    QCOMPARE(files, names);

    // Each is a 16 x 16 PNG; a cell's picture is the editor's own, pixel for pixel.
    for (const QString& name : names) {
        QImage picture;
        QVERIFY2(picture.load(dir.filePath(name), "PNG"), qPrintable(name));
        QCOMPARE(picture.size(), QSize(16, 16));
        const auto cell = std::find(kDefaultCellImageNames.begin(), kDefaultCellImageNames.end(),
                                    name.toStdString());
        // Guide and frame pictures are only checked for size; cell pictures must match the
        // editor's images.
        if (cell == kDefaultCellImageNames.end())
            continue;
        const int code = static_cast<int>(cell - kDefaultCellImageNames.begin());
        // Both sides are converted to RGB32 so that a difference in pixel format alone does not
        // fail the comparison.
        QVERIFY2(picture.convertToFormat(QImage::Format_RGB32) ==
                     Pictures::Image1(code).toImage().convertToFormat(QImage::Format_RGB32),
                 qPrintable(name));
    }
    const auto pixel = [&dir](const char* name, int x, int y) {
        return QImage(dir.filePath(QString::fromLatin1(name))).pixelColor(x, y);
    };
    QCOMPARE(pixel("zk_red.png", 8, 8), QColor(0xFF, 0x20, 0x20));
    QCOMPARE(pixel("zk_blue.png", 8, 8), QColor(0x20, 0x50, 0xFF));
    QCOMPARE(pixel("zk_wall.png", 1, 1), QColor(0x90, 0x90, 0x90));
    QCOMPARE(pixel("zk_blank.png", 0, 0), QColor(Qt::white));
    QCOMPARE(pixel("zk_cola.png", 0, 0), QColor(Qt::white));
    QCOMPARE(pixel("zk_cola.png", 7, 3), QColor(Qt::black));  // the top of the "A"

    // The next export, with the box as it was kept, leaves every picture untouched.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    for (const QString& name : names)
        std::filesystem::last_write_time(Path(dir, qPrintable(name)), old);
    {
        HtmlExportDialog dialog(state, prompts);
        dialog.show();
        // The box stays checked because the first export stored its value as true.
        QVERIFY(Child<QCheckBox>(dialog, "CheckDefaultImages").isChecked());
        QCOMPARE(Entry(dialog, "TextP", 2).text(), QStringLiteral("zk_blue.png"));
        Click(dialog, "Command1");
    }
    QVERIFY(prompts.Messages.empty());
    QVERIFY(ReadAll(out) == ReadAll(Fixture("expected-with-images.html")));
    for (const QString& name : names) {
        // Every time is unchanged, so existing pictures were not written again.
        QVERIFY2(std::filesystem::last_write_time(Path(dir, qPrintable(name))) == old,
                 qPrintable(name));
    }
}

QTEST_MAIN(HtmlExportDialogTest)
#include "htmlexportdialog_test.moc"
