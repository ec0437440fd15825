// Sharing one problem from Form1: the problem code through the clipboard (Edit menu) and
// the board picture (File menu), compared with what the window itself shows.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

#include "core/problemcode.h"
#include "export/board/boardpicture.h"
#include "windowtest.h"

using zeka::test::Editor;
namespace Cell = zeka::Cell;

namespace {

QAction* Item(const Editor& editor, const char* name) {
    return editor.Window->Action(QString::fromUtf8(name));
}

void SetCell(zeka::Problem& problem, int row, int column, zeka::CellCode code) {
    problem.Field[static_cast<std::size_t>(zeka::FieldIndex(row, column))] = code;
}

// A problem with something in every part the code and the picture carry: a condition, a
// limit of 3 (pairs beyond it drawn blank), random colours, cells of every code, a hint.
zeka::Problem SampleProblem(const zeka::Problem& blank) {
    zeka::Problem p = blank;
    p.QuestType = zeka::QuestKind::EraseColourCount;
    p.QuestCol = 2;
    p.QuestNum = 8;
    p.Best = 2;
    p.Limit = 3;
    p.RandomCol = {true, false, true, false, true};
    const zeka::CellCode pairs[] = {1, 2, 3, 4, 5, 6, 2, 2};
    for (int pair = 0; pair < 4; ++pair) {
        p.Next[static_cast<std::size_t>(pair)] = pairs[2 * pair];
        p.Next[static_cast<std::size_t>(pair + 16)] = pairs[2 * pair + 1];
    }
    // Every code a file can hold, so that every cell picture is compared.
    for (int code = 1; code < 16; ++code)
        SetCell(p, 14 - (code - 1) / 6, 1 + (code - 1) % 6, static_cast<zeka::CellCode>(code));
    SetCell(p, 2, 3, Cell::Purple);  // the hidden row
    p.Hint[0] = 0x82;
    p.Hint[1] = 0xA0;
    return p;
}

void PutOnClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace

class ShareTest : public QObject {
    Q_OBJECT
  private slots:
    void MenuItems();
    void CopyAndPasteIntoABlankProblem();
    void PasteAsksBeforeReplacingAndBeforeTakingRules();
    void RefusedCodeChangesNothing();
    void PictureMatchesTheWindow();
    void PictureCancelledWritesNothing();
};

void ShareTest::MenuItems() {
    Editor editor;
    QAction* copy = Item(editor, "mnuCopyCode");
    QAction* paste = Item(editor, "mnuPasteCode");
    QAction* picture = Item(editor, "mnuSavePicture");
    QVERIFY(copy && paste && picture);
    QCOMPARE(copy->text(), QStringLiteral("問題コードをコピー(&C)"));
    QCOMPARE(paste->text(), QStringLiteral("問題コードを貼り付け(&P)"));
    QCOMPARE(picture->text(), QStringLiteral("問題を画像で保存(&I)…"));
    // Access keys are unique within each menu, and none of the new ones is R.
    for (const char* menuName : {"mnuEditItem", "mnuFileItem"}) {
        auto* menu = editor.Window->findChild<QMenu*>(QString::fromUtf8(menuName));
        QVERIFY(menu);
        QVERIFY(menu->actions().contains(menuName == std::string("mnuEditItem") ? copy : picture));
        QList<QChar> keys;
        for (QAction* action : menu->actions()) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= text.size())
                continue;
            const QChar key = text.at(at + 1).toUpper();
            if (action == copy || action == paste || action == picture) {
                QVERIFY2(!keys.contains(key), qPrintable(text));
                QVERIFY(key != QLatin1Char('R'));
            }
            keys << key;
        }
        for (QAction* added : {copy, paste, picture}) {
            if (!menu->actions().contains(added))
                continue;
            const QChar key = added->text().at(added->text().indexOf(QLatin1Char('&')) + 1);
            QCOMPARE(keys.count(key), 1);
        }
    }
    // Read-only mode disables the Edit menu, the new items with it; the picture stays.
    Item(editor, "mnuReadOnly")->trigger();
    QVERIFY(!copy->isEnabled());
    QVERIFY(!paste->isEnabled());
    QVERIFY(picture->isEnabled());
}

void ShareTest::CopyAndPasteIntoABlankProblem() {
    Editor editor;
    const zeka::Problem blank = editor.State.Problems[2];
    const zeka::Problem sample = SampleProblem(blank);
    editor.State.Problems[1] = sample;
    editor.Window->PutQuest();
    Item(editor, "mnuCopyCode")->trigger();
    const QString code = QGuiApplication::clipboard()->text();
    QVERIFY(code.startsWith(QStringLiteral("Z1")));
    QVERIFY(code.size() < 100);

    editor.Window->SelectProblem(2);
    Item(editor, "mnuPasteCode")->trigger();
    QVERIFY(editor.Prompts.Messages.empty());  // a blank problem, the same rules
    QCOMPARE(editor.State.Problems[2], sample);
    QCOMPARE(editor.Text(QStringLiteral("LabelQuest")), QStringLiteral("青ぬぺ 8ぬぺ消すべし"));
    QCOMPARE(editor.Text(QStringLiteral("LabelHint")), QStringLiteral("あ"));

    // One step: undo brings the blank problem back, redo the pasted one.
    const int steps = editor.Window->History().Stack().count();
    QVERIFY(steps >= 1);
    Item(editor, "mnuUndo")->trigger();
    QCOMPARE(editor.State.Problems[2], blank);
    Item(editor, "mnuRedo")->trigger();
    QCOMPARE(editor.State.Problems[2], sample);
}

void ShareTest::PasteAsksBeforeReplacingAndBeforeTakingRules() {
    Editor editor;
    const zeka::Problem blank = editor.State.Problems[1];
    const zeka::Problem sample = SampleProblem(blank);
    zeka::RuleSet otherRules = editor.State.Rules;
    otherRules.Over = true;
    otherRules.NextView = 3;
    PutOnClipboard(QString::fromStdString(zeka::EncodeProblemCode(sample, otherRules)));

    zeka::Problem mine = blank;
    mine.Best = 9;
    editor.State.Problems[1] = mine;
    const zeka::RuleSet myRules = editor.State.Rules;

    // No to the first question: nothing changes, no second question.
    editor.Prompts.MessageAnswers = {zeka::MessageAnswer::No};
    Item(editor, "mnuPasteCode")->trigger();
    QCOMPARE(editor.Prompts.Messages.size(), std::size_t{1});
    QCOMPARE(editor.Prompts.Messages[0].Buttons, zeka::MessageButtons::YesNo);
    QVERIFY(editor.Prompts.Messages[0].Text.contains(QStringLiteral("もんだい1")));
    QCOMPARE(editor.State.Problems[1], mine);

    // Yes, then No to the rules: the problem comes, the rules stay.
    editor.Prompts.Messages.clear();
    editor.Prompts.MessageAnswers = {zeka::MessageAnswer::Yes, zeka::MessageAnswer::No};
    Item(editor, "mnuPasteCode")->trigger();
    QCOMPARE(editor.Prompts.Messages.size(), std::size_t{2});
    QVERIFY(editor.Prompts.Messages[1].Text.contains(QStringLiteral("ルール")));
    QCOMPARE(editor.State.Problems[1], sample);
    QCOMPARE(editor.State.Rules, myRules);
    Item(editor, "mnuUndo")->trigger();
    QCOMPARE(editor.State.Problems[1], mine);

    // Yes and Yes: both come, and one undo takes both back.
    editor.Prompts.MessageAnswers = {zeka::MessageAnswer::Yes, zeka::MessageAnswer::Yes};
    Item(editor, "mnuPasteCode")->trigger();
    QCOMPARE(editor.State.Problems[1], sample);
    QCOMPARE(editor.State.Rules, otherRules);
    Item(editor, "mnuUndo")->trigger();
    QCOMPARE(editor.State.Problems[1], mine);
    QCOMPARE(editor.State.Rules, myRules);
}

void ShareTest::RefusedCodeChangesNothing() {
    Editor editor;
    const zeka::Problem sample = SampleProblem(editor.State.Problems[1]);
    std::string code = zeka::EncodeProblemCode(sample, editor.State.Rules);
    code[8] = code[8] == 'A' ? 'B' : 'A';
    const zeka::ProblemSet before = editor.State.Problems;
    const int steps = editor.Window->History().Stack().count();
    const struct {
        QString Clipboard;
        QString Message;
    } cases[] = {
        {QString::fromStdString(code), QStringLiteral("問題コードが壊れています")},
        {QStringLiteral("Z7abc"), QStringLiteral("形式 7")},
        {QStringLiteral("Z1ab#c"), QStringLiteral("5文字目の「#」")},
        {QString(), QStringLiteral("問題コードがありません")},
    };
    for (const auto& c : cases) {
        editor.Prompts.Messages.clear();
        PutOnClipboard(c.Clipboard);
        Item(editor, "mnuPasteCode")->trigger();
        QCOMPARE(editor.Prompts.Messages.size(), std::size_t{1});
        QVERIFY2(editor.Prompts.Messages[0].Text.contains(c.Message),
                 qPrintable(editor.Prompts.Messages[0].Text));
        QCOMPARE(editor.Prompts.Messages[0].Buttons, zeka::MessageButtons::Ok);
        QVERIFY(editor.State.Problems == before);
        QCOMPARE(editor.Window->History().Stack().count(), steps);
    }
}

namespace {

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Pixel for pixel (QImage's own comparison also compares the colour spaces, and the PNG
// file names sRGB where the window's grab names none).
bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                qWarning("first difference at %d, %d: %08x against %08x", x, y, a.pixel(x, y),
                         b.pixel(x, y));
                return false;
            }
        }
    }
    return true;
}

// The region of the picture at a layout point of scale 1, the size of `shown`.
QImage Region(const QImage& picture, zeka::BoardPoint at, const QImage& shown) {
    return Rgb(picture.copy(at.X, at.Y, shown.width(), shown.height()));
}

}  // namespace

// The saved picture against the window's own widgets, grabbed offscreen: the field, both
// next boxes and the random-colour block pixel for pixel. The condition text is drawn by
// FreeType in the picture and by Qt in the window; both use IPAGothic, but their
// rasterisers place the anti-aliased edges differently, so the text is checked for being
// there and as wide as the label's, not pixel for pixel.
void ShareTest::PictureMatchesTheWindow() {
    Editor editor;
    editor.Window->resize(900, 700);
    editor.State.Problems[1] = SampleProblem(editor.State.Problems[1]);
    editor.Window->PutQuest();
    editor.Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.Window.get()));
    // The picture has no cursor: the surfaces give the focus away, and with it theirs.
    editor.Window->findChild<QScrollBar*>(QStringLiteral("HScrollQSel"))->setFocus();
    QVERIFY(!editor.Surface(QStringLiteral("PictureField"))->hasFocus());

    const QString path = editor.Path(QStringLiteral("board.png"));
    zeka::FileDialogResult answer;
    answer.Outcome = zeka::FileDialogOutcome::Accepted;
    answer.Path = path;
    editor.Prompts.FileAnswers.push_back(answer);
    Item(editor, "mnuSavePicture")->trigger();
    QCOMPARE(editor.Prompts.SaveRequests.size(), std::size_t{1});
    QCOMPARE(editor.Prompts.SaveRequests[0].Title, QStringLiteral("問題を画像で保存"));
    QVERIFY(editor.Prompts.SaveRequests[0].ProposedName.endsWith(QStringLiteral("mondai001.png")));
    QVERIFY(editor.Prompts.Messages.empty());
    QImage picture;
    QVERIFY(picture.load(path, "PNG"));
    const zeka::BoardLayout& layout = zeka::BoardPictureLayout();
    QCOMPARE(picture.size(), QSize(layout.Width, layout.Height));

    const QImage field = Rgb(editor.Surface(QStringLiteral("PictureField"))->grab().toImage());
    QCOMPARE(field.size(), QSize(128, 256));
    QVERIFY(SamePixels(Region(picture, layout.Field, field), field));
    for (int box = 0; box < 2; ++box) {
        const QImage next =
            Rgb(editor.Surface(QStringLiteral("PictureNext_%1").arg(box))->grab().toImage());
        QCOMPARE(next.size(), QSize(184, 32));
        QVERIFY(SamePixels(Region(picture, layout.Next[box], next), next));
    }
    // The strip, and the colour pictures above it (on the window's background there,
    // on white in the picture: only the pictures themselves are compared).
    const QImage strip = Rgb(editor.Surface(QStringLiteral("PictureRandom"))->grab().toImage());
    QCOMPARE(strip.size(), QSize(113, 17));
    QVERIFY(SamePixels(Region(picture, layout.RandomStrip, strip), strip));
    for (int colour = 0; colour < 5; ++colour) {
        QWidget* label =
            editor.Window->findChild<QWidget*>(QStringLiteral("Image2_%1").arg(colour));
        QVERIFY(label);
        QCOMPARE(label->pos(), QPoint(24 * colour, 0));
        const QImage shown = Rgb(label->grab().toImage());
        QCOMPARE(shown.size(), QSize(16, 16));
        QVERIFY(SamePixels(
            Region(picture, {layout.RandomColours.X + 24 * colour, layout.RandomColours.Y}, shown),
            shown));
    }

    // The text: dark ink in its line, starting at its left and as wide as the label's
    // ink within a few pixels.
    auto inkColumns = [](const QImage& image) {
        int first = image.width();
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return std::pair{first, last};
    };
    const QImage label =
        Rgb(editor.Window->findChild<QLabel*>(QStringLiteral("LabelQuest"))->grab().toImage());
    const QImage line = Rgb(picture.copy(layout.Text.X, layout.Text.Y, layout.Width - layout.Text.X,
                                         layout.TextHeight));
    const auto [labelFirst, labelLast] = inkColumns(label);
    const auto [lineFirst, lineLast] = inkColumns(line);
    QVERIFY(lineLast > lineFirst);
    QVERIFY2(std::abs((lineLast - lineFirst) - (labelLast - labelFirst)) <= 4,
             qPrintable(QStringLiteral("%1..%2 against %3..%4")
                            .arg(lineFirst)
                            .arg(lineLast)
                            .arg(labelFirst)
                            .arg(labelLast)));
}

void ShareTest::PictureCancelledWritesNothing() {
    Editor editor;
    Item(editor, "mnuSavePicture")->trigger();  // the fake dialog is cancelled
    QCOMPARE(editor.Prompts.SaveRequests.size(), std::size_t{1});
    QVERIFY(editor.Prompts.Messages.empty());
    QCOMPARE(QDir(editor.Folder.path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(ShareTest)
#include "share_test.moc"
