// The editor's command line and Qt's own texts in Japanese.
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/startup.h"

using zeka::ParseStartArguments;
using zeka::StartAction;

Q_DECLARE_METATYPE(StartAction)

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void ArgumentsChooseWhatStartUpDoes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartAction>("action");
        QTest::addColumn<QString>("file");
        const auto row = [](const char* name, QStringList arguments, StartAction action,
                            const char* file = "") {
            QTest::newRow(name) << arguments << action << QString::fromUtf8(file);
        };
        row("nothing", {}, StartAction::Run);
        row("a file", {"sets/a.ZEQ"}, StartAction::Run, "sets/a.ZEQ");
        row("help", {"--help"}, StartAction::Help);
        row("short help", {"-h"}, StartAction::Help);
        row("version", {"--version"}, StartAction::Version);
        row("short version", {"-v"}, StartAction::Version);
        row("help beside a file", {"a.ZEQ", "--help"}, StartAction::Help);
        row("help wins over version", {"--version", "-h"}, StartAction::Help);
        row("version beside a mistake", {"--bogus", "--version"}, StartAction::Version);
        row("unknown option", {"--bogus"}, StartAction::Error);
        row("two files", {"a.ZEQ", "b.ZEQ"}, StartAction::Error);
        row("a dash name after --", {"--", "-odd.ZEQ"}, StartAction::Run, "-odd.ZEQ");
        row("help after -- is a file", {"--", "--help"}, StartAction::Run, "--help");
        row("a Japanese name", {"問題集.ZEQ"}, StartAction::Run, "問題集.ZEQ");
    }
    void ArgumentsChooseWhatStartUpDoes() {
        QFETCH(QStringList, arguments);
        QFETCH(StartAction, action);
        QFETCH(QString, file);
        std::vector<std::string> args;
        for (const QString& argument : arguments)
            args.push_back(argument.toStdString());
        const zeka::StartOptions options = ParseStartArguments(args);
        QCOMPARE(options.Action, action);
        QCOMPARE(QString::fromStdString(options.File), file);
        QCOMPARE(options.Error.empty(), action != StartAction::Error);
    }

    void HelpAndVersionTexts() {
        const std::string help = zeka::StartHelpText();
        QVERIFY(help.rfind("使い方: zeka ", 0) == 0);
        QVERIFY(help.find("--version") != std::string::npos);
        QCOMPARE(help.back(), '\n');
        QCOMPARE(QString::fromStdString(zeka::StartVersionText()),
                 QStringLiteral("zeka ") + QStringLiteral(ZEKA_VERSION) + QLatin1Char('\n'));
    }

    // Qt's standard buttons and dialogs speak Japanese, whatever LANG says (the test runs
    // under LANG=C).
    void QtStandardTextsAreJapanese() {
        QVERIFY(zeka::InstallJapaneseQtTexts(*QCoreApplication::instance()));
        QCOMPARE(QLocale().language(), QLocale::Japanese);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ZEKA"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(buttons.button(QDialogButtonBox::No)->text(), QStringLiteral("いいえ(&N)"));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
