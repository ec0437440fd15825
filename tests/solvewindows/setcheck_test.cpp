// The whole-set check: the table and the CSV of a three-problem set, 中止, and a row's
// double-click making its problem current.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "solvetest.h"
#include "solvewindows/setcheckwindow.h"
#include "windowtest.h"

namespace zeka::test {

namespace {

constexpr int kCheckWaitMs = 60000;

ProblemSet ThreeProblems() {
    ProblemSet set;
    InitProblemSet(set);
    set[1] = FourWays();
    set[2] = OnlyOneWay();
    set[5] = Unreachable();
    set[5].QuestNum = 0;
    return set;
}

struct Opened {
    FakePrompts Prompts;
    std::vector<int> Selected;
    std::unique_ptr<SetCheckWindow> Window;

    explicit Opened(const ProblemSet& set) {
        Window = std::make_unique<SetCheckWindow>(
            set, StandardRules(), Prompts, [this](int number) { Selected.push_back(number); });
        Window->show();
    }
    bool WaitForEnd() const {
        return QTest::qWaitFor([this] { return !Window->Checking(); }, kCheckWaitMs);
    }
    QTableWidget* Grid() const {
        return Window->findChild<QTableWidget*>(QStringLiteral("GridCheck"));
    }
    QPushButton* Button(const char* name) const {
        return Window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QStringList Row(int row) const {
        QStringList texts;
        for (int column = 0; column < Grid()->columnCount(); ++column)
            texts << Grid()->item(row, column)->text();
        return texts;
    }
};

}  // namespace

class SetCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void ThreeProblemsGiveTheTableAndTheCsv() {
        const ProblemSet set = ThreeProblems();
        Opened opened(set);
        QVERIFY(opened.WaitForEnd());
        QCOMPARE(opened.Window->Numbers(), (std::vector<int>{1, 2, 5}));
        QCOMPARE(opened.Grid()->rowCount(), 3);
        // The time column (6) is checked for digits only.
        const QStringList expected[] = {
            {"1", "ぬぺすべて消すべし", "1", "あり", "1", "4", "", "別解あり"},
            {"2", "青ぬぺすべて消すべし", "1", "あり", "1", "1", "", ""},
            {"5", "ぬぺすべて消すべし", "1", "なし", "", "0", "", "解なし"},
        };
        const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        for (int row = 0; row < 3; ++row) {
            QStringList texts = opened.Row(row);
            QVERIFY(digits.match(texts[6]).hasMatch());
            texts[6].clear();
            QCOMPARE(texts, expected[row]);
        }
        // Marked rows stand out; the plain row keeps the table's own background.
        QCOMPARE(opened.Grid()->item(0, 0)->background().style(), Qt::SolidPattern);
        QCOMPARE(opened.Grid()->item(1, 0)->background().style(), Qt::NoBrush);
        QCOMPARE(opened.Grid()->item(2, 0)->background().style(), Qt::SolidPattern);
        QVERIFY(opened.Grid()->item(0, 0)->background() != opened.Grid()->item(2, 0)->background());
        QCOMPARE(opened.Window->findChild<QLabel*>(QStringLiteral("LabelCheckProgress"))->text(),
                 QStringLiteral("3 / 3 問をチェックしました"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("check.csv"));
        opened.Prompts.ChooseFile(path);
        QVERIFY(opened.Button("CommandSave")->isEnabled());
        QTest::mouseClick(opened.Button("CommandSave"), Qt::LeftButton);
        QCOMPARE(opened.Prompts.SaveRequests.size(), std::size_t{1});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString csv = QString::fromUtf8(file.readAll());
        csv.replace(QRegularExpression(QStringLiteral(",[0-9]+,([^,\\r]*)\\r\\n")),
                    QStringLiteral(",T,\\1\r\n"));
        QCOMPARE(csv, QStringLiteral("番号,条件,制限,解,最短,解の数,時間(ms),注意\r\n"
                                     "1,ぬぺすべて消すべし,1,あり,1,4,T,別解あり\r\n"
                                     "2,青ぬぺすべて消すべし,1,あり,1,1,T,\r\n"
                                     "5,ぬぺすべて消すべし,1,なし,,0,T,解なし\r\n"));
        QCOMPARE(opened.Window->Rows().size(), std::size_t{3});
    }

    void DoubleClickMakesTheRowsProblemCurrent() {
        Opened opened(ThreeProblems());
        QVERIFY(opened.WaitForEnd());
        DoubleClickCell(opened.Grid(), 2, 0);
        QCOMPARE(opened.Selected, (std::vector<int>{5}));
    }

    void StopEndsTheCheckWithTheCurrentProblemStopped() {
        ProblemSet set;
        InitProblemSet(set);
        set[3] = LongSearch();
        set[4] = FourWays();
        Opened opened(set);
        QTest::qWait(300);
        QVERIFY(opened.Window->Checking());
        QTest::mouseClick(opened.Button("CommandStop"), Qt::LeftButton);
        QVERIFY(!opened.Window->Checking());
        QCOMPARE(opened.Grid()->rowCount(), 1);
        QCOMPARE(opened.Row(0)[0], QStringLiteral("3"));
        QCOMPARE(opened.Row(0)[3], QStringLiteral("中止"));
        QVERIFY(opened.Button("CommandSave")->isEnabled());
    }
};

}  // namespace zeka::test

QTEST_MAIN(zeka::test::SetCheckTest)
#include "setcheck_test.moc"
