#include <QAction>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include "editor/mainwindow.h"
#include "export/dialogs/exportcommands.h"
#include "exportdialogtest.h"

using namespace zeka;
using namespace zeka::test;

class ExportCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void MenuItemsAndToolbarKeysOpenTheDialogsModally();
};

void ExportCommandsTest::MenuItemsAndToolbarKeysOpenTheDialogsModally() {
    AppState state;
    FakePrompts prompts;
    MainWindow window(state, prompts);
    ConnectExportDialogs(*window.Action(QStringLiteral("mnuTextOut")),
                         *window.Action(QStringLiteral("mnuhtmlOut")), window, state, prompts);
    window.show();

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
