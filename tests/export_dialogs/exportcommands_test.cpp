/*
 * Checks how the export commands behave in the running editor. Each menu item and toolbar button
 * wired by ConnectExportDialogs opens its dialog modally, as a child of the main window, and the
 * dialog is deleted once closed. An HTML export through ExportHtmlWithProgress whose default
 * picture cannot be written still writes the page, then shows one error naming the picture after
 * the progress window is gone.
 */
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "editor/mainwindow.h"
#include "export/dialogs/exportcommands.h"
#include "export/pageimages.h"
#include "exportdialogtest.h"

using namespace zeka;
using namespace zeka::test;

class ExportCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void MenuItemsAndToolbarKeysOpenTheDialogsModally();
    void APictureThatCannotBeWrittenShowsTheErrorBoxAfterThePage();
};

void ExportCommandsTest::APictureThatCannotBeWrittenShowsTheErrorBoxAfterThePage() {
    AppState state;
    LoadFixtureState(state);
    HtmlExportSettings options;
    FillDefaultImageNames(options);
    options.CheckDefaultImages = true;
    QTemporaryDir dir;
    options.TextFileName = Path(dir, "page.html");
    // A folder stands where the red picture would go.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("zk_red.png")));
    FakePrompts prompts;
    ExportHtmlWithProgress(state, options, prompts, nullptr);

    // The page is written even though one picture fails.
    QVERIFY(!ReadAll(options.TextFileName).empty());
    QCOMPARE(prompts.Messages.size(), std::size_t{1});
    QVERIFY(prompts.Messages[0].Text.startsWith(QStringLiteral("エラーコード ")));
    QVERIFY(prompts.Messages[0].Text.contains(QStringLiteral("zk_red.png")));
    // Form12, the progress window, is already hidden when the error box is shown.
    QVERIFY(!prompts.Messages[0].VisibleWindows.contains(QStringLiteral("Form12")));

    // With the box off nothing but the page is written.
    QTemporaryDir plain;
    // With default images off, no picture is attempted, so the fresh folder holds only the page.
    options.CheckDefaultImages = false;
    options.TextFileName = Path(plain, "page.html");
    ExportHtmlWithProgress(state, options, prompts, nullptr);
    QCOMPARE(QDir(plain.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
}

void ExportCommandsTest::MenuItemsAndToolbarKeysOpenTheDialogsModally() {
    AppState state;
    FakePrompts prompts;
    MainWindow window(state, prompts);
    ConnectExportDialogs(*window.Action(QStringLiteral("mnuTextOut")),
                         *window.Action(QStringLiteral("mnuhtmlOut")), window, state, prompts);
    window.show();

    // Toolbar buttons 5 and 6 must open the same dialogs as the two menu items.
    const struct {
        QAction* Trigger;
        const char* Dialog;
    } cases[] = {
        {window.Action(QStringLiteral("mnuTextOut")), "Form8"},
        {window.Action(QStringLiteral("mnuhtmlOut")), "Form9"},
        {window.ToolbarButton(5), "Form8"},
        {window.ToolbarButton(6), "Form9"},
    };
    for (const auto& c : cases) {
        QString opened;
        QWidget* parent = nullptr;
        // Runs inside the dialog's own event loop, then cancels it.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->objectName();
                parent = dialog->parentWidget();
                dialog->reject();
            }
        });
        c.Trigger->trigger();
        QCOMPARE(opened, QString::fromLatin1(c.Dialog));
        QCOMPARE(parent, static_cast<QWidget*>(&window));
        // Discarded when closed.
        QVERIFY(window.findChild<QDialog*>(QString::fromLatin1(c.Dialog)) == nullptr);
    }
    QVERIFY(prompts.Messages.empty());
}

QTEST_MAIN(ExportCommandsTest)
#include "exportcommands_test.moc"
