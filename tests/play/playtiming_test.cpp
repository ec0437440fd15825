// Form10 in real time: the pauses of a landing add up, keys pressed meanwhile wait until
// it is over, the window can be closed in the middle of it, and Timer1 drops the pair at
// the fall speed.
#include <QElapsedTimer>
#include <QTimer>

#include "play/playcommands.h"
#include "playtest.h"

using zeka::RunState;
using zeka::test::kTwoLinkField;
using zeka::test::PlayFixture;

namespace {

// The pauses of the kTwoLinkField landing: the landing 250; the settled check after the first pair
// (one pass 30, settle 180); link one: flash 600, three passes and settle 270; link two:
// flash 600, one pass and settle 210.
constexpr int kTwoLinkLandingMs = 250 + 210 + 600 + 270 + 600 + 210;

}  // namespace

class PlayTimingTest : public QObject {
    Q_OBJECT
  private slots:
    void ChainTakesItsPausesAndKeysWaitUntilItEnds() {
        PlayFixture play(kTwoLinkField, {"RR", "BY"});
        zeka::Problem& problem = play.Ed.State.Current();
        problem.QuestType = 3;
        problem.QuestNum = 2;
        play.Open(1.0);
        play.Click(Qt::Key_Return);
        for (int i = 0; i < 11; ++i)
            play.Click(Qt::Key_Down);
        QCOMPARE(play.Run().Pair.Y, 14);

        // Halfway through the landing (a timer still fires inside a pause) a Left key is
        // pressed; the pair in play then is the next one, which must not have moved yet.
        int chainShown = -1;
        bool busyAtKey = false;
        QTimer::singleShot(kTwoLinkLandingMs / 2, play.Window.get(), [&] {
            busyAtKey = play.Window->Busy();
            chainShown = play.Text("LabelSt_0").trimmed().left(1).toInt();
            play.Click(Qt::Key_Left);
        });
        QElapsedTimer clock;
        clock.start();
        play.Click(Qt::Key_Down);  // lands; returns after the question (answered Yes)
        const qint64 elapsed = clock.elapsed();

        QVERIFY(busyAtKey);
        QCOMPARE(chainShown, 1);
        QCOMPARE(play.Ed.Prompts.Messages.size(), std::size_t{1});
        QVERIFY2(elapsed >= kTwoLinkLandingMs - 20, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < kTwoLinkLandingMs + 1500, qPrintable(QString::number(elapsed)));
        // The key was handled afterwards, on the first pair of the restarted run.
        QCOMPARE(play.Run().MoveCount, 1);
        QCOMPARE(play.Run().Pair.X, 2);
    }

    void ClosingDuringALandingEndsTheTestAtOnce() {
        PlayFixture play(kTwoLinkField, {"RR", "BY"});
        zeka::Problem& problem = play.Ed.State.Current();
        problem.QuestType = 3;
        problem.QuestNum = 2;
        zeka::ConnectPlayCommands(
            play.Ed.Window->Action(QStringLiteral("mnuTest")),
            play.Ed.Window->Action(QStringLiteral("mnuOption")), *play.Ed.Window,
            [&] { return play.Ed.Window->Heading(); }, play.Ed.State, play.Ed.Prompts);
        const zeka::ProblemSet before = play.Ed.State.Problems;

        // The real command: the window is modal and is destroyed when exec returns.
        bool closedInLanding = false;
        zeka::test::WhenModal([&](QDialog* dialog) {
            auto* field = dialog->findChild<QWidget*>(QStringLiteral("PictureField"));
            QTest::keyClick(field, Qt::Key_Return);
            QTimer::singleShot(700, dialog, [&closedInLanding, dialog] {
                closedInLanding = static_cast<zeka::PlayWindow*>(dialog)->Busy();
                dialog->close();
            });
            for (int i = 0; i < 12; ++i)
                QTest::keyClick(field, Qt::Key_Down);
        });
        QElapsedTimer clock;
        clock.start();
        play.Ed.Window->Action(QStringLiteral("mnuTest"))->trigger();

        QVERIFY(closedInLanding);
        QVERIFY2(clock.elapsed() < kTwoLinkLandingMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(play.Ed.Prompts.Messages.empty());
        QVERIFY(play.Ed.State.Problems == before);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void ClosingDuringTheCollapseEndsTheTest() {
        PlayFixture play(kTwoLinkField, {"RB"});
        play.Open(1.0);
        play.Click(Qt::Key_Return);
        QTimer::singleShot(5, play.Window.get(), [&] { play.Window->close(); });
        play.Action("mnuRetry")->trigger();
        QVERIFY(!play.Window->isVisible());
        QCOMPARE(play.Run().State(), RunState::Closed);
        QVERIFY(play.Ed.Prompts.Messages.empty());
        play.Window.reset();
        QTest::qWait(50);  // nothing is left that touches the window
    }

    void TimerDropsThePairAtTheFallSpeed_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<int>("falls");
        QTest::newRow("speed 0: every tick") << 0 << 550 << 5;
        QTest::newRow("speed 1: every tick") << 1 << 350 << 3;
        QTest::newRow("speed 3: every third tick") << 3 << 750 << 2;
    }
    void TimerDropsThePairAtTheFallSpeed() {
        QFETCH(int, speed);
        QFETCH(int, waitMs);
        QFETCH(int, falls);
        PlayFixture play({}, {"RB"});
        play.Ed.State.Settings.General.HScrollSpeed = static_cast<std::int16_t>(speed);
        play.Open(1.0);
        QVERIFY(!play.Window->findChild<QTimer*>("Timer1")->isActive());
        play.Click(Qt::Key_Return);
        QCOMPARE(play.Window->findChild<QTimer*>("Timer1")->interval(), 100);
        QTest::qWait(waitMs);
        const int fallen = play.Run().Pair.Y - 3;
        QVERIFY2(fallen >= falls - 1 && fallen <= falls, qPrintable(QString::number(fallen)));
    }
};

QTEST_MAIN(PlayTimingTest)
#include "playtiming_test.moc"
