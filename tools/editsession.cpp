// Development tool (not a test): an editing session on Form1 under a real display, e.g.
//   xvfb-run -s "-screen 0 800x600x24" build/bin/zeka_editsession /tmp/session
// It paints and types a problem with mouse and key events, sets its hint and move counts,
// saves it, clears all problems, loads the file again and reports whether problem 1 came
// back unchanged. The window is saved as PNG after each stage (edited.png, cleared.png,
// reloaded.png) together with a grab of the whole screen (screen.png). Answers to the
// file dialogs and the input box are scripted; the working folder is a temporary one.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "editingtest.h"

namespace {

using zeka::test::BlobPoint;
using zeka::test::CellPoint;

void Click(QWidget* widget, Qt::MouseButton button, QPoint at = QPoint()) {
    if (at.isNull())
        at = widget->rect().center();
    QTest::mousePress(widget, button, {}, at);
    QTest::mouseRelease(widget, button, {}, at);
}

void Save(QWidget* window, const QString& path) {
    QApplication::processEvents();
    window->grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    const QString output = argc > 1
                               ? QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]))
                               : QStringLiteral("/tmp/zeka-session");
    QDir().mkpath(output);

    zeka::test::Editor editor;
    zeka::MainWindow& window = *editor.Window;
    const bool active = zeka::test::Activate(editor);
    std::printf("window active: %s\n", active ? "yes" : "no");
    QWidget* field = zeka::test::Field(editor);
    QWidget* next0 = zeka::test::NextBox(editor, 0);
    auto palette = [&](int code, Qt::MouseButton button) {
        Click(window.findChild<QWidget*>(zeka::ControlName(QStringLiteral("Image1"), code)),
              button);
    };

    // The bottom rows by mouse: a red drag, a garbage row with the right button, an iron
    // blob, and both buttons clearing one cell.
    palette(1, Qt::LeftButton);
    palette(8, Qt::RightButton);
    QTest::mousePress(field, Qt::RightButton, {}, CellPoint(0, 14));  // starts on the wall
    for (int column = 1; column <= 6; ++column)
        QTest::mouseMove(field, CellPoint(column, 14));
    QTest::mouseRelease(field, Qt::RightButton, {}, CellPoint(6, 14));
    QTest::mousePress(field, Qt::LeftButton, {}, CellPoint(1, 13));
    QTest::mouseMove(field, CellPoint(2, 13));
    QTest::mouseMove(field, CellPoint(3, 13));
    QTest::mouseRelease(field, Qt::LeftButton, {}, CellPoint(3, 13));
    palette(10, Qt::LeftButton);
    Click(field, Qt::LeftButton, CellPoint(6, 13));
    QTest::mousePress(field, Qt::LeftButton, {}, CellPoint(2, 14));
    QTest::mousePress(field, Qt::RightButton, {}, CellPoint(2, 14));
    QTest::mouseRelease(field, Qt::LeftButton, {}, CellPoint(2, 14));
    QTest::mouseRelease(field, Qt::RightButton, {}, CellPoint(2, 14));

    // Rows 11 and 12 by typing, rightwards from column 1 of row 11; a wall and a hard blob
    // by digits; then upwards (Page Up) a green column from row 10 of column 5.
    Click(field, Qt::MiddleButton, CellPoint(1, 11));
    QTest::keyClicks(field, QStringLiteral("bbyy g"));
    QTest::keyClicks(field, QStringLiteral("ybgg97"));
    QTest::keyClick(field, Qt::Key_PageUp);
    Click(field, Qt::MiddleButton, CellPoint(5, 10));
    QTest::keyClicks(field, QStringLiteral("gp"));
    window.Action(QStringLiteral("mnuRevField"))->trigger();

    // Next pairs with the keyboard and one blob with the mouse; two random colours off.
    window.Action(QStringLiteral("mnuSetNextNupe"))->trigger();
    QTest::keyClicks(next0, QStringLiteral("rbyg p31"));
    palette(0, Qt::LeftButton);
    Click(next0, Qt::LeftButton, BlobPoint(1, 1));
    Click(editor.Surface(QStringLiteral("PictureRandom")), Qt::LeftButton, {24 * 2 + 4, 4});
    Click(window.findChild<QWidget*>(QStringLiteral("Image2_4")), Qt::RightButton);

    // Hint and move counts.
    editor.Prompts.InputAnswers.push_back(QStringLiteral("右の黄色から消そう"));
    QTest::keyClick(&window, Qt::Key_F9);
    zeka::test::WhenModal([](QDialog* dialog) {
        auto* best = dialog->findChild<QLineEdit*>(QStringLiteral("TextSetBest"));
        auto* limit = dialog->findChild<QLineEdit*>(QStringLiteral("TextSetLimit"));
        best->clear();
        QTest::keyClicks(best, QStringLiteral("2"));
        limit->clear();
        QTest::keyClicks(limit, QStringLiteral("4"));
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    QTest::keyClick(&window, Qt::Key_F7);
    window.PutQuest();  // the next pairs beyond the new limit show blank
    window.Action(QStringLiteral("mnuSetField"))->trigger();
    Save(&window, output + QStringLiteral("/edited.png"));
    window.screen()->grabWindow(0).save(output + QStringLiteral("/screen.png"));

    const zeka::Problem edited = editor.State.Current();
    const QString file = output + QStringLiteral("/SESSION.ZEQ");
    QFile::remove(file);
    editor.Prompts.ChooseFile(file);
    window.Action(QStringLiteral("mnuRenameSave"))->trigger();
    std::printf("saved: %s\n", QFile::exists(file) ? qPrintable(file) : "no file written");

    window.Action(QStringLiteral("mnuNewFile"))->trigger();
    Save(&window, output + QStringLiteral("/cleared.png"));
    const bool cleared = !(editor.State.Current() == edited);

    editor.Prompts.ChooseFile(file);
    window.Action(QStringLiteral("mnuLoadFile"))->trigger();
    Save(&window, output + QStringLiteral("/reloaded.png"));
    const bool same = editor.State.Current() == edited;
    std::printf("cleared before reload: %s\nreloaded problem 1 identical: %s\n",
                cleared ? "yes" : "no", same ? "yes" : "no");
    for (int row = 10; row <= 14; ++row)
        std::printf("row %2d: %s\n", row, qPrintable(zeka::test::RowText(editor, row)));
    return active && cleared && same ? 0 : 1;
}
