// Form10 in real time: the pauses of a landing add up, keys and clicks meanwhile wait
// until it is over, the close box ends it at once, and Timer1 drops the pair at the fall
// speed.
#include <QElapsedTimer>
#include <QTimer>
#include <QToolBar>
#include <numeric>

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
    // Halfway through a chain (a timer still fires inside a pause) the user presses Left
    // and clicks the toolbar's end button. Neither acts during the landing. When the play
    // goes on they act afterwards, in order; when the landing ends in a question they are
    // dropped, and the question waits for its own answer.
    void InputDuringALandingWaitsUntilItEnds_data() {
        QTest::addColumn<bool>("question");
        QTest::newRow("the play goes on") << false;
        QTest::newRow("success question") << true;
    }
    void InputDuringALandingWaitsUntilItEnds() {
        QFETCH(bool, question);
        PlayFixture play(kTwoLinkField, {"RR", "BY", "GG"});
        zeka::Problem& problem = play.Ed.State.Current();
        problem.Limit = 16;
        problem.QuestType =
            question ? zeka::QuestKind::Chains
                     : zeka::QuestKind::DropCount;  // two chains, or 254 blobs: never met
        problem.QuestNum = question ? 2 : 254;
        play.Open(1.0);
        QVERIFY(QTest::qWaitForWindowActive(play.Window.get()));
        play.Click(Qt::Key_Return);
        for (int i = 0; i < 11; ++i)
            play.Click(Qt::Key_Down);
        QCOMPARE(play.Run().Play().Pair.Y, 14);
        QVERIFY(play.Pauses.empty());

        int chainShown = -1;
        bool busyAtInput = false;
        bool heldDuringLanding = false;
        QTimer::singleShot(kTwoLinkLandingMs / 2, play.Window.get(), [&] {
            busyAtInput = play.Window->Busy();
            chainShown = play.Text("LabelSt_0").trimmed().left(1).toInt();
            zeka::test::TypeKey(play.Window.get(), Qt::Key_Left);
            auto* toolbar = play.Window->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
            QWidget* end = toolbar->widgetForAction(play.Action("Toolbar1_ExitTest"));
            QTest::mouseClick(play.Window->windowHandle(), Qt::LeftButton, {},
                              end->mapTo(play.Window.get(), end->rect().center()));
            heldDuringLanding = play.Window->isVisible() && play.Run().Play().Pair.X == 3;
        });
        QElapsedTimer clock;
        clock.start();
        play.Click(Qt::Key_Down);  // lands; returns after the question (answered Yes)
        const qint64 elapsed = clock.elapsed();

        QVERIFY(busyAtInput);
        QCOMPARE(chainShown, 1);
        QVERIFY(heldDuringLanding);
        // What the landing asked for, counted, and what it took by the clock.
        QCOMPARE(std::accumulate(play.Pauses.begin(), play.Pauses.end(), 0), kTwoLinkLandingMs);
        QVERIFY2(elapsed >= kTwoLinkLandingMs - 20, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < kTwoLinkLandingMs + 1500, qPrintable(QString::number(elapsed)));
        if (question) {
            // The first pair of the restarted run, untouched, and the window still open.
            QCOMPARE(play.Ed.Prompts.Messages.size(), std::size_t{1});
            QCOMPARE(play.Run().Play().MoveCount, 1);
            QCOMPARE(play.Run().Play().Pair.X, 3);
            QVERIFY(play.Window->isVisible());
            QCOMPARE(play.Run().State(), RunState::Falling);
        } else {
            // The key moved the next pair, then the click ended the test.
            QVERIFY(play.Ed.Prompts.Messages.empty());
            QCOMPARE(play.Run().Play().MoveCount, 2);
            QCOMPARE(play.Run().Play().Pair.X, 2);
            QVERIFY(!play.Window->isVisible());
            QCOMPARE(play.Run().State(), RunState::Closed);
        }
    }

    // The close box during a pause of a chain: the window is hidden at once, the run ends
    // without drawing anything more, and the editor is as it was.
    void CloseBoxDuringALandingEndsTheTestAtOnce() {
        PlayFixture play(kTwoLinkField, {"RR", "BY"});
        zeka::Problem& problem = play.Ed.State.Current();
        problem.QuestType = zeka::KindFromCode(3);
        problem.QuestNum = 2;
        const zeka::ProblemSet before = play.Ed.State.Problems;
        play.Open(1.0);
        play.Click(Qt::Key_Return);
        for (int i = 0; i < 11; ++i)
            play.Click(Qt::Key_Down);

        QElapsedTimer sinceRequest;
        QImage fieldAtRequest;
        bool busyAtRequest = false;
        QTimer::singleShot(700, play.Window.get(), [&] {
            busyAtRequest = play.Window->Busy();
            fieldAtRequest = play.Field()->Image().toImage();
            sinceRequest.start();
            zeka::test::RequestClose(play.Window.get());
        });
        play.Click(Qt::Key_Down);  // lands; returns when the run has unwound
        const qint64 elapsed = sinceRequest.elapsed();

        QVERIFY(busyAtRequest);
        QVERIFY2(elapsed < 100, qPrintable(QString::number(elapsed)));
        QVERIFY(!play.Window->isVisible());
        QCOMPARE(play.Run().State(), RunState::Closed);
        QVERIFY(!play.Window->Busy());
        QVERIFY(play.Ed.Prompts.Messages.empty());
        QTest::qWait(50);
        QCOMPARE(play.Field()->Image().toImage(), fieldAtRequest);
        QVERIFY(play.Ed.State.Problems == before);
    }

    void CloseBoxDuringALandingEndsTheModalCommand() {
        PlayFixture play(kTwoLinkField, {"RR", "BY"});
        zeka::Problem& problem = play.Ed.State.Current();
        problem.QuestType = zeka::KindFromCode(3);
        problem.QuestNum = 2;
        zeka::ConnectPlayCommands(
            play.Ed.Window->Action(QStringLiteral("mnuTest")),
            play.Ed.Window->Action(QStringLiteral("mnuOption")), *play.Ed.Window,
            [&] { return play.Ed.Window->Heading(); }, play.Ed.State, play.Ed.Prompts);
        const zeka::ProblemSet before = play.Ed.State.Problems;

        // The real command: the window is modal and is destroyed when exec returns.
        bool closedInLanding = false;
        QElapsedTimer sinceRequest;
        zeka::test::WhenModal([&](QDialog* dialog) {
            auto* field = dialog->findChild<QWidget*>(QStringLiteral("PictureField"));
            QTest::keyClick(field, Qt::Key_Return);
            QTimer::singleShot(700, dialog, [&closedInLanding, &sinceRequest, dialog] {
                closedInLanding = static_cast<zeka::PlayWindow*>(dialog)->Busy();
                sinceRequest.start();
                zeka::test::RequestClose(dialog);
            });
            for (int i = 0; i < 12; ++i)
                QTest::keyClick(field, Qt::Key_Down);
        });
        play.Ed.Window->Action(QStringLiteral("mnuTest"))->trigger();

        QVERIFY(closedInLanding);
        QVERIFY2(sinceRequest.elapsed() < 100, qPrintable(QString::number(sinceRequest.elapsed())));
        QVERIFY(play.Ed.Prompts.Messages.empty());
        QVERIFY(play.Ed.State.Problems == before);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void ClosingDuringTheCollapseEndsTheTest() {
        PlayFixture play(kTwoLinkField, {"RB"});
        play.Open(1.0);
        play.Click(Qt::Key_Return);
        // Closed at the collapse's first pause, however slowly the build draws.
        play.DuringPause = [&](int) {
            if (play.Window->isVisible())
                play.Window->close();
        };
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
        const int fallen = play.Run().Play().Pair.Y - 3;
        QVERIFY2(fallen >= falls - 1 && fallen <= falls, qPrintable(QString::number(fallen)));
    }
};

QTEST_MAIN(PlayTimingTest)
#include "playtiming_test.moc"
