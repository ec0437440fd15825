/*
 * Tests the text-export dialog. Each case builds the dialog over its own AppState and a
 * FakePrompts, then works its controls by object name with the helpers (Entry, Option, Child,
 * Retype, Tick, Click). It checks the widgets, the stored TextExportSettings and the messages or
 * file requests the prompts recorded. Settings are read into the controls when the dialog is
 * built, and the rule replacements go back into the settings at once. Edits reach the settings
 * when the dialog closes by cancel, escape or export. Exported files are compared byte for byte
 * with fixture files.
 */
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "export/dialogs/textexportdialog.h"
#include "exportdialogtest.h"

using namespace zeka;
using namespace zeka::test;

// Each private slot is one QTest case, run in declaration order. None shares state with another,
// so they can be reordered.
class TextExportDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void FrameAndCaptions();
    void FillingAppliesTheLoadRulesAndWritesThemBack();
    void DisplayTextsHoldTwoBytesOfShiftJis();
    void CancelAndEscapeKeepTheEditsForTheNextOpening();
    void ExportWithoutAFileNameShowsTheErrorBoxAndKeepsTheOptions();
    void ExportWritesTheHandWrittenFile();
    void DefaultTextsFillOnlyTheEmptyBoxes();
    void BrowseProposesTheNameAndTakesTheChosenPath();
};

void TextExportDialogTest::FrameAndCaptions() {
    AppState state;
    FakePrompts prompts;
    TextExportDialog dialog(state, prompts);
    VerifyExportDialogFrame(dialog, "Form8", QStringLiteral("テキスト出力"));

    // Only a sample of the indexed labels is checked: 0, 6, 14 and 17 of LabelP, and 0 and 4 of
    // LabelFC.
    const NamedCaption labels[] = {
        {"LabelPShape", "表示文字"},
        {"LabelP_0", "空白"},
        {"LabelP_6", "？マーク"},
        {"LabelP_14", "壁(画面外)"},
        {"LabelP_17", "出ない"},
        {"LabelFC_0", "縦(画面内)"},
        {"LabelFC_4", "右下"},
        {"LabelQ1", "もんだい範囲"},
        {"LabelQ2", "～"},
        {"LabelQ3", "まで"},
        {"LabelFileName", "ファイル名"},
    };
    VerifyCaptions<QLabel>(dialog, labels);
    const NamedCaption buttons[] = {
        {"OptionF_0", "壁"},
        {"OptionF_1", "その他の文字"},
        {"OptionInv_0", "不可視段は表示しない"},
        {"OptionInv_3", "13～15段目を表示"},
        {"CheckColumnGuide", "各列にＡ～Ｆの表示をする"},
        {"CheckNoLineGuide", "段数表示をせず、フィールドを左端に詰める"},
        {"CheckLG_0", "15段目"},
        {"CheckLG_14", "1段目"},
    };
    VerifyCaptions<QAbstractButton>(dialog, buttons);
    const NamedCaption frames[] = {
        {"FrameF_0", "枠の表示"},
        {"FrameInv", "不可視段の表示"},
    };
    VerifyCaptions<QGroupBox>(dialog, frames);
    // The entries 7, 11, 12 and 13 and their labels exist but are hidden. isVisibleTo measures
    // against the dialog, so this holds without show().
    for (int i = 0; i < kDisplayTexts; ++i) {
        const bool hidden = i == 7 || i == 11 || i == 12 || i == 13;
        QCOMPARE(Entry(dialog, "TextP", i).isVisibleTo(&dialog), !hidden);
        QCOMPARE(
            Child<QLabel>(dialog, ControlName(QStringLiteral("LabelP"), i).toLatin1().constData())
                .isVisibleTo(&dialog),
            !hidden);
    }
}

void TextExportDialogTest::FillingAppliesTheLoadRulesAndWritesThemBack() {
    AppState state;
    TextExportSettings& stored = state.Settings.Text;
    stored.TextP[1] = "赤";
    // Hidden entries are not filled or cleared from the stored text; they keep what the settings
    // hold.
    stored.TextP[7] = "ｘ";  // hidden: kept as it is
    stored.TextFC[2] = "－";
    stored.OptionF = 5;           // -> 0
    stored.OptionInv = 9;         // -> 3
    stored.CheckColumnGuide = 7;  // -> 1
    stored.CheckNoLineGuide = 2;  // -> 0
    // The stored flags run opposite to the boxes: index i drives CheckLG_(14-i). So index 0 is
    // CheckLG_14 and index 14 is CheckLG_0.
    stored.CheckLG[0] = 1;        // row 1: CheckLG_14
    stored.CheckLG[12] = 3;       // row 13, out of range: off
    stored.CheckLG[14] = 1;       // row 15: CheckLG_0
    stored.TextQ = {-5, 300};
    stored.TextFileName = "out dir/a.txt";
    FakePrompts prompts;
    TextExportDialog dialog(state, prompts);

    QCOMPARE(Entry(dialog, "TextP", 1).text(), QStringLiteral("赤"));
    QCOMPARE(Entry(dialog, "TextP", 7).text(), QStringLiteral("ｘ"));
    QCOMPARE(Entry(dialog, "TextFC", 2).text(), QStringLiteral("－"));
    QVERIFY(Option(dialog, "OptionF", 0).isChecked());
    QVERIFY(Option(dialog, "OptionInv", 3).isChecked());
    QVERIFY(Child<QCheckBox>(dialog, "CheckColumnGuide").isChecked());
    QVERIFY(!Child<QCheckBox>(dialog, "CheckNoLineGuide").isChecked());
    // Walks the boxes by name. CheckLG_0 (index 14) and CheckLG_14 (index 0) are on, and index 12
    // is off after its replacement.
    for (int i = 0; i < kLineGuideFlags; ++i) {
        const bool on = i == 0 || i == 14;
        QCOMPARE(Child<QCheckBox>(dialog,
                                  ControlName(QStringLiteral("CheckLG"), i).toLatin1().constData())
                     .isChecked(),
                 on);
    }
    // The range is shown as typed numbers even outside any sensible row count.
    QCOMPARE(Entry(dialog, "TextQ", 0).text(), QStringLiteral("-5"));
    QCOMPARE(Entry(dialog, "TextQ", 1).text(), QStringLiteral("300"));
    QCOMPARE(Child<QLineEdit>(dialog, "TextFileName").text(), QStringLiteral("out dir/a.txt"));

    // The replacements are in the settings before any button is pressed.
    QCOMPARE(stored.OptionF, 0);
    QCOMPARE(stored.OptionInv, 3);
    QCOMPARE(stored.CheckColumnGuide, 1);
    QCOMPARE(stored.CheckNoLineGuide, 0);
    // The out-of-range flag value 3 has already been replaced by 0 in the settings.
    QCOMPARE(stored.CheckLG[12], 0);
    QCOMPARE(stored.TextQ[0], -5);  // the range is not clamped when stored
}

// Display and frame texts are cut to two bytes of Shift_JIS. ASCII and half-width katakana take
// one byte and full-width characters take two. So "a赤" (three bytes) keeps "a", and "ｱｲｳ" keeps
// "ｱｲ".
void TextExportDialogTest::DisplayTextsHoldTwoBytesOfShiftJis() {
    AppState state;
    FakePrompts prompts;
    TextExportDialog dialog(state, prompts);
    const struct {
        const char* Name;
        int Index;
        const char* Typed;
        const char* Kept;
    } cases[] = {
        {"TextP", 0, "abc", "ab"}, {"TextP", 1, "赤青", "赤"}, {"TextP", 2, "a赤", "a"},
        {"TextP", 3, "ｱｲｳ", "ｱｲ"}, {"TextFC", 0, "｜|", "｜"}, {"TextFC", 4, "*＊", "*"},
    };
    for (const auto& c : cases) {
        QLineEdit& entry = Entry(dialog, c.Name, c.Index);
        // Retype enters the text as typing, so the cut happens while keys arrive.
        Retype(entry, QString::fromUtf8(c.Typed));
        QCOMPARE(entry.text(), QString::fromUtf8(c.Kept));
    }
    // Text put in by other means than typing is cut to fit as well, and stored so.
    for (const auto& c : cases) {
        QLineEdit& entry = Entry(dialog, c.Name, c.Index);
        entry.clear();
        // setText bypasses typing, yet the entry still holds only the cut text.
        entry.setText(QString::fromUtf8(c.Typed));
        QCOMPARE(entry.text(), QString::fromUtf8(c.Kept));
    }
    // Rejecting writes the cut texts to the settings, as checked next.
    dialog.reject();
    QCOMPARE(state.Settings.Text.TextP[1], std::string("赤"));
    QCOMPARE(state.Settings.Text.TextFC[4], std::string("*"));
    // The range and the file name are not limited.
    Retype(Entry(dialog, "TextQ", 0), QStringLiteral("12345"));
    QCOMPARE(Entry(dialog, "TextQ", 0).text(), QStringLiteral("12345"));
}

void TextExportDialogTest::CancelAndEscapeKeepTheEditsForTheNextOpening() {
    AppState state;
    FakePrompts prompts;
    // Runs once for the cancel button and once for the Escape key. Resetting the settings first
    // keeps the second pass from seeing the first one's edits.
    for (const bool escape : {false, true}) {
        state.Settings.Text = {};
        {
            TextExportDialog dialog(state, prompts);
            dialog.show();
            Retype(Entry(dialog, "TextP", 15), QStringLiteral("■"));
            Retype(Entry(dialog, "TextFC", 3), QStringLiteral("└"));
            Tick(Option(dialog, "OptionF", 1));
            Tick(Option(dialog, "OptionInv", 2));
            Tick(Child<QCheckBox>(dialog, "CheckLG_14"));
            Tick(Child<QCheckBox>(dialog, "CheckNoLineGuide"));
            Retype(Entry(dialog, "TextQ", 0), QStringLiteral("7"));
            Retype(Entry(dialog, "TextQ", 1), QStringLiteral("x"));  // no digits: 0
            Retype(Child<QLineEdit>(dialog, "TextFileName"), QStringLiteral("q.txt"));
            if (escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                // Command2 is the cancel button; it rejects like Escape does.
                Click(dialog, "Command2");
            }
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        const TextExportSettings& stored = state.Settings.Text;
        QCOMPARE(stored.TextP[15], std::string("■"));
        QCOMPARE(stored.TextFC[3], std::string("└"));
        QCOMPARE(stored.OptionF, 1);
        QCOMPARE(stored.OptionInv, 2);
        QCOMPARE(stored.CheckLG[0], 1);
        QCOMPARE(stored.CheckNoLineGuide, 1);
        // CheckColumnGuide was never ticked and stays at the reset value.
        QCOMPARE(stored.CheckColumnGuide, 0);
        QCOMPARE((stored.TextQ), (std::array<int, 2>{7, 0}));
        QCOMPARE(stored.TextFileName, std::string("q.txt"));

        // A fresh dialog over the same state shows every edit that was kept, including the range
        // end stored as 0.
        TextExportDialog reopened(state, prompts);
        QCOMPARE(Entry(reopened, "TextP", 15).text(), QStringLiteral("■"));
        QVERIFY(Option(reopened, "OptionF", 1).isChecked());
        QVERIFY(Option(reopened, "OptionInv", 2).isChecked());
        QVERIFY(Child<QCheckBox>(reopened, "CheckLG_14").isChecked());
        QCOMPARE(Entry(reopened, "TextQ", 1).text(), QStringLiteral("0"));
    }
    // Neither way of cancelling raises a message box.
    QVERIFY(prompts.Messages.empty());
}

void TextExportDialogTest::ExportWithoutAFileNameShowsTheErrorBoxAndKeepsTheOptions() {
    AppState state;
    FakePrompts prompts;
    TextExportDialog dialog(state, prompts);
    dialog.show();
    Retype(Entry(dialog, "TextP", 1), QStringLiteral("赤"));
    Tick(Option(dialog, "OptionInv", 1));
    // Export with the file name box left empty fails.
    Click(dialog, "Command1");

    QCOMPARE(prompts.Messages.size(), std::size_t{1});
    QCOMPARE(prompts.Messages[0].Caption, QStringLiteral("エラー"));
    // The message is a code after "エラーコード " with the text after a carriage return, the same layout
    // as the browse failure below.
    QVERIFY(prompts.Messages[0].Text.startsWith(QStringLiteral("エラーコード ")));
    QVERIFY(prompts.Messages[0].Text.contains(QLatin1Char('\r')));
    // The dialog closes even on this error, and the edits are still stored.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(state.Settings.Text.TextP[1], std::string("赤"));
    QCOMPARE(state.Settings.Text.OptionInv, 1);
}

void TextExportDialogTest::ExportWritesTheHandWrittenFile() {
    // The fixture's options (OptionInv 7, shown as 3) give the export that was written out
    // by hand for zeka-cli export-text; the dialog's "出力" must give the same bytes.
    AppState state;
    LoadFixtureState(state);
    // The name typed is a link to a file in another folder: that file gets the bytes.
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const std::string out = Path(dir, "out.txt");
    const std::string target = Path(elsewhere, "published.txt");
    // QFile::link makes out a symbolic link to target. Export must write through the link rather
    // than replace it, which the isSymLink check confirms.
    QVERIFY(QFile::link(QString::fromStdString(target), QString::fromStdString(out)));
    FakePrompts prompts;
    TextExportDialog dialog(state, prompts);
    dialog.show();
    Retype(Child<QLineEdit>(dialog, "TextFileName"), QString::fromStdString(out));
    Click(dialog, "Command1");

    QVERIFY(prompts.Messages.empty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(ReadAll(target) == ReadAll(Fixture("expected-options.txt")));
    QVERIFY(QFileInfo(QString::fromStdString(out)).isSymLink());
    // The stored name is the typed link path, not the path it resolves to.
    QCOMPARE(state.Settings.Text.TextFileName, out);
    // The fixture's OptionInv of 7 was replaced by 3 when the dialog was built.
    QCOMPARE(state.Settings.Text.OptionInv, 3);
}

void TextExportDialogTest::DefaultTextsFillOnlyTheEmptyBoxes() {
    FakePrompts prompts;
    {
        AppState state;
        DefaultSettings(state.Rules, state.Settings);
        // Entry 12 is hidden but not empty, so the default fill must leave it alone.
        state.Settings.Text.TextP[12] = std::string("E");  // a hidden entry keeps its stored text
        TextExportDialog dialog(state, prompts);
        dialog.show();
        Retype(Entry(dialog, "TextP", 1), QStringLiteral("R"));
        Retype(Entry(dialog, "TextFC", 2), QStringLiteral("＝"));
        QCOMPARE(Child<QPushButton>(dialog, "CommandDefaultTexts").text(),
                 QStringLiteral("標準の文字(&D)"));
        // The button only fills boxes that are empty and leaves the dialog open. Typed "R" and "＝"
        // survive, while the empty entries 0, 14 and 13 get defaults.
        Click(dialog, "CommandDefaultTexts");
        QVERIFY(dialog.isVisible());
        QCOMPARE(Entry(dialog, "TextP", 0).text(), QStringLiteral("・"));
        QCOMPARE(Entry(dialog, "TextP", 1).text(), QStringLiteral("R"));
        QCOMPARE(Entry(dialog, "TextP", 14).text(), QStringLiteral("□"));
        // Entry 13 is hidden yet empty, so it is filled, unlike entry 12.
        QCOMPARE(Entry(dialog, "TextP", 13).text(), QStringLiteral("◇"));
        QCOMPARE(Entry(dialog, "TextP", 12).text(), QStringLiteral("E"));
        QCOMPARE(Entry(dialog, "TextFC", 0).text(), QStringLiteral("┃"));
        QCOMPARE(Entry(dialog, "TextFC", 2).text(), QStringLiteral("＝"));
    }
    // From the starting options, "標準の文字" and "出力" give the export written out by hand
    // for zeka-cli export-text --default-texts.
    AppState state;
    LoadFixtureState(state);
    // DefaultSettings gets a throwaway RuleSet, so the rules loaded from the fixture stay in
    // state.Rules.
    RuleSet startingRules;  // the problem file's rules stay
    DefaultSettings(startingRules, state.Settings);
    QTemporaryDir dir;
    const std::string out = Path(dir, "out.txt");
    TextExportDialog dialog(state, prompts);
    dialog.show();
    Retype(Child<QLineEdit>(dialog, "TextFileName"), QString::fromStdString(out));
    // The default fill comes before the export, so the written file uses the filled texts.
    Click(dialog, "CommandDefaultTexts");
    Click(dialog, "Command1");
    QVERIFY(prompts.Messages.empty());
    QVERIFY(ReadAll(out) == ReadAll(Fixture("expected-default-texts.txt")));
    // The filled texts are also stored in the settings after export.
    QCOMPARE(state.Settings.Text.TextP[2], std::string("青"));
}

void TextExportDialogTest::BrowseProposesTheNameAndTakesTheChosenPath() {
    AppState state;
    state.Settings.Text.TextFileName = "old.txt";
    FakePrompts prompts;
    TextExportDialog dialog(state, prompts);
    QLineEdit& name = Child<QLineEdit>(dialog, "TextFileName");

    // Each click takes the next queued answer from FileAnswers, and SaveRequests records what the
    // dialog asked for.
    prompts.FileAnswers.push_back({FileDialogOutcome::Cancelled, {}, false, 0, {}});
    Click(dialog, "Command3");
    // A cancelled save box leaves the name as it was.
    QCOMPARE(name.text(), QStringLiteral("old.txt"));
    QCOMPARE(prompts.SaveRequests.at(0).Title, QStringLiteral("ファイル名の指定"));
    // The filter is given as description and pattern pairs separated by pipes.
    QCOMPARE(prompts.SaveRequests.at(0).Filter,
             QStringLiteral("テキストファイル(*.txt)|*.TXT|すべてのファイル|*.*"));
    // The save box is proposed the name currently in the box.
    QCOMPARE(prompts.SaveRequests.at(0).ProposedName, QStringLiteral("old.txt"));
    QVERIFY(!prompts.SaveRequests.at(0).ReadOnlyBox);

    prompts.FileAnswers.push_back(
        {FileDialogOutcome::Failed, {}, false, 76, QStringLiteral("パスが見つかりません。")});
    Click(dialog, "Command3");
    QCOMPARE(name.text(), QStringLiteral("old.txt"));
    QCOMPARE(prompts.Messages.size(), std::size_t{1});
    // A failed save box shows its code and text joined by a carriage return, and the name stays
    // unchanged.
    QCOMPARE(prompts.Messages[0].Text, QStringLiteral("エラーコード 76\rパスが見つかりません。"));

    prompts.FileAnswers.push_back(
        {FileDialogOutcome::Accepted, QStringLiteral("/tmp/new.txt"), false, 0, {}});
    Click(dialog, "Command3");
    QCOMPARE(name.text(), QStringLiteral("/tmp/new.txt"));
    // An accepted path replaces the box's text only; the settings get it when the dialog closes.
    QCOMPARE(state.Settings.Text.TextFileName, std::string("old.txt"));  // stored on closing
}

// QTEST_MAIN supplies main() for this class. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TextExportDialogTest)
#include "textexportdialog_test.moc"
