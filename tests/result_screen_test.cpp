/*
 * Plays the quiz through the fixture's real windows and checks the result window. It checks the
 * score shown for many error totals, and that hidden question windows keep their counts but drop
 * their native windows and pictures. It also checks the order in which the result appears and
 * Form10 hides, the result window's fixed layout, and that Выход, the keyboard or closing any
 * window records end status 0. Each test builds its own Quiz, so the registry and end status start
 * fresh, and play() is the shared path to the result window.
 */
#include "quiz_fixture.h"

#include <QFontMetrics>

using fixture::Quiz;

namespace {

// Plays the whole quiz: on each window the given number of wrong picks, then the right answer.
void play(Quiz &quiz, const QList<int> &wrongPicks)
{
    quiz.start();
    for (int window = 1; window <= 10; ++window) {
        // With no wrong picks the window is answered at once; otherwise one wrong option is
        // selected and its button is pressed once per pick, so each press adds one to that
        // window's count with no settling in between.
        if (wrongPicks[window - 1] > 0) {
            quiz.clickOption(window, Quiz::aWrongOption(window));
            QAbstractButton *next = quiz.command(window);
            // click() fires the button directly rather than through a mouse event, and the loop
            // keeps pressing the same window's button, relying on a wrong answer leaving that
            // window on screen.
            for (int pick = 0; pick < wrongPicks[window - 1]; ++pick)
                next->click();
        }
        quiz.answer(window, Quiz::rightOption(window)); // settles, so the hidden window lets go of its buffer
    }
}

} // namespace

class ResultScreenTest final : public QObject {
    Q_OBJECT

private slots:
    // Installed once before all test functions, so a run time stop fails the current test as a
    // Stopped exception rather than ending the test process.
    void initTestCase() { forms::setStopHandler(fixture::throwStop); }

    void score_data()
    {
        QTest::addColumn<QList<int>>("wrongPicks");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("shown");
        // Each row fits (20 - total) / 4 truncated toward zero, shown with a space before a
        // non-negative score and a minus sign otherwise: 5 errors give 15/4 = 3, 21 give -1/4 = 0,
        // and 28 give -8/4 = -2.
        QTest::newRow("0: all right first time") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0 << " 5";
        QTest::newRow("1") << QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0} << 1 << " 4";
        QTest::newRow("4 on two windows") << QList<int>{2, 0, 0, 0, 0, 0, 0, 0, 2, 0} << 4 << " 4";
        QTest::newRow("5: three on Form2, two on Form9") << QList<int>{0, 3, 0, 0, 0, 0, 0, 0, 2, 0} << 5 << " 3";
        QTest::newRow("5 on Form1") << QList<int>{5, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 5 << " 3";
        QTest::newRow("8") << QList<int>{0, 0, 0, 0, 0, 8, 0, 0, 0, 0} << 8 << " 3";
        QTest::newRow("9") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0} << 9 << " 2";
        QTest::newRow("16") << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 0, 0} << 16 << " 1";
        QTest::newRow("17") << QList<int>{2, 2, 2, 2, 2, 2, 2, 1, 1, 1} << 17 << " 0";
        QTest::newRow("21: -1/4 truncates to 0") << QList<int>{3, 2, 2, 2, 2, 2, 2, 2, 2, 2} << 21 << " 0";
        QTest::newRow("23") << QList<int>{5, 2, 2, 2, 2, 2, 2, 2, 2, 2} << 23 << " 0";
        QTest::newRow("24") << QList<int>{3, 3, 3, 3, 3, 3, 2, 2, 1, 1} << 24 << "-1";
        QTest::newRow("27 all on Form10") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 27} << 27 << "-1";
        QTest::newRow("28") << QList<int>{1, 2, 3, 4, 5, 6, 7, 0, 0, 0} << 28 << "-2";
    }
    void score()
    {
        QFETCH(QList<int>, wrongPicks);
        QFETCH(int, total);
        QFETCH(QString, shown);
        Quiz quiz;
        play(quiz, wrongPicks);

        // Only the result window is on screen once window 10 is answered right.
        QCOMPARE(quiz.visibleForms(), std::vector<int>{11});
        auto &result = quiz.result();
        QCOMPARE(result.label2Caption(), shown);
        // The total must be held as a double and the score as a 32-bit integer, not merely compare
        // equal to these numbers.
        QVERIFY(result.totalErrors().isDouble());
        QCOMPARE(result.totalErrors().toDouble(), double(total));
        QVERIFY(result.resultScore().isInt32());
        QCOMPARE(forms::numberToText(result.resultScore()), shown);
        // The question windows were hidden, not closed: each still holds its count.
        for (int window = 1; window <= 10; ++window) {
            QVERIFY(quiz.isLoaded(window));
            QCOMPARE(quiz.question(window).label2Caption(), QStringLiteral(" %1").arg(wrongPicks[window - 1]));
        }
        // Reaching the result must not record any end.
        QVERIFY(!quiz.endStatus);
    }

    // A hidden question window gives up its native window and screen buffer, and keeps its count.
    void hiddenWindowsReleaseTheirBuffers()
    {
        Quiz quiz;
        // Counts 1, 2 and 3 make a total of 6, so the score is (20 - 6) / 4 = 3.5, truncated to 3.
        play(quiz, {1, 0, 2, 0, 0, 0, 0, 0, 0, 3});
        for (int window = 1; window <= 10; ++window) {
            auto &form = quiz.question(window);
            // A cleared WA_WState_Created means the native window was destroyed when the form was
            // hidden.
            QVERIFY2(!form.testAttribute(Qt::WA_WState_Created), qPrintable(QStringLiteral("Form%1 keeps its native window").arg(window)));
            QVERIFY(form.findChild<forms::PictureBox *>("Picture1")->picture().isNull());
        }
        QCOMPARE(quiz.question(3).label2Caption(), " 2");
        QCOMPARE(quiz.question(10).errorCount(), 3);
        QCOMPARE(quiz.result().label2Caption(), " 3");
    }

    // The result window comes up already showing the score, and only then does Form10 go.
    void handOverOrder()
    {
        struct Recorder final : QObject {
            QStringList events;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                // The caption is read at the moment of the Show event, so the expected ' 4' proves
                // the score was set before the window appeared.
                if (auto *result = qobject_cast<quiz::ResultScreen *>(watched); result && event->type() == QEvent::Show)
                    events << QStringLiteral("Form11 shown with '%1'").arg(result->label2Caption());
                if (auto *question = qobject_cast<quiz::QuestionScreen *>(watched);
                    question && question->id() == forms::FormId::Form10 && event->type() == QEvent::Hide)
                    events << QStringLiteral("Form10 hidden");
                // Returning false lets every event through unchanged; the filter only records.
                return false;
            }
        } recorder;
        Quiz quiz;
        auto &form10 = quiz.reach(10);
        // Installed only after reach, so the hand-overs of the first nine windows are not
        // recorded.
        qApp->installEventFilter(&recorder);
        // Form10's right option is 1, so option 2 counts one error and Form10 stays. The second
        // answer finishes with a total of 1, giving (20 - 1) / 4 = 4.
        quiz.answer(10, 2);
        quiz.answer(10, 1);
        qApp->removeEventFilter(&recorder);
        QCOMPARE(form10.label2Caption(), " 1");
        QCOMPARE(recorder.events, (QStringList{"Form11 shown with ' 4'", "Form10 hidden"}));
    }

    void layout()
    {
        // Kept alive for the whole test, so a label's black text can be told apart from the
        // desktop's default colour.
        fixture::DesktopTextColour desktop;
        Quiz quiz;
        play(quiz, QList<int>(10, 0));
        auto &result = quiz.result();
        QCOMPARE(result.windowTitle(), "Результат");
        QCOMPARE(result.size(), QSize(525, 238));
        // Equal minimum and maximum sizes make the window a fixed size.
        QCOMPARE(result.minimumSize(), result.maximumSize());

        QAbstractButton *exit = quiz.command(11);
        QCOMPARE(exit->text(), "Выход");
        QCOMPARE(exit->geometry(), QRect(224, 147, 81, 33));
        QCOMPARE(exit->font().pixelSize(), 19);
        // Focus resting on Выход is what lets Space and Enter in exitEndsTheProgram reach it.
        QCOMPARE(result.focusWidget(), exit);

        auto *label1 = result.findChild<QLabel *>("Label1");
        QCOMPARE(label1->text(), "Результат:");
        QCOMPARE(label1->geometry(), QRect(202, 59, 121, 25));
        QCOMPARE(label1->font().pixelSize(), 19);
        QVERIFY(!label1->font().bold());

        auto *label2 = result.findChild<QLabel *>("Label2");
        QCOMPARE(label2->geometry(), QRect(240, 99, 49, 33));
        QCOMPARE(label2->font().pixelSize(), 27);
        QVERIFY(label2->font().bold());
        for (QLabel *label : {label1, label2}) {
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
    }

    // A score wider than the label shows whole, centred where the label is.
    void wideScoreShowsWhole_data()
    {
        QTest::addColumn<int>("perWindow");
        QTest::addColumn<QString>("shown");
        // Ten windows of 42 give 420 errors, and (20 - 420) / 4 = -100. Ten of 32767 give 327670,
        // and -327650 / 4 = -81912.5 truncates to -81912.
        QTest::newRow("total 420") << 42 << "-100";
        QTest::newRow("every count at its ceiling") << 32767 << "-81912";
    }
    void wideScoreShowsWhole()
    {
        QFETCH(int, perWindow);
        QFETCH(QString, shown);
        Quiz quiz;
        play(quiz, QList<int>(10, perWindow));
        auto *label2 = quiz.result().findChild<QLabel *>("Label2");
        QCOMPARE(label2->text(), shown);
        // The label must be wide enough for the text, keep the centre of its designed rect within
        // a pixel, keep its top and stay inside the window.
        QVERIFY(label2->fontMetrics().horizontalAdvance(shown) <= label2->width());
        QVERIFY(qAbs(label2->geometry().center().x() - QRect(240, 99, 49, 33).center().x()) <= 1);
        QCOMPARE(label2->y(), 99);
        QVERIFY(quiz.result().rect().contains(label2->geometry()));
    }

    void exitEndsTheProgram_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("mouse") << 0;
        QTest::newRow("Space") << 1;
        QTest::newRow("Enter") << 2;
    }
    void exitEndsTheProgram()
    {
        QFETCH(int, how);
        Quiz quiz;
        play(quiz, QList<int>(10, 0));
        // Mode 0 clicks with the mouse; the keys go to the focused widget, which layout shows is
        // Выход.
        if (how == 0)
            quiz.clickNext(11);
        else
            fixture::pressKey(&quiz.result(), how == 1 ? Qt::Key_Space : Qt::Key_Return);
        QCOMPARE(quiz.endStatus, std::optional<int>(0));
        QCOMPARE(quiz.visibleForms(), std::vector<int>{});
    }

    // Closing any window from its title bar ends the program like "Выход", whatever is hidden.
    void closingAWindowEndsTheProgram_data()
    {
        QTest::addColumn<int>("answeredBefore");
        QTest::newRow("Form1 at start") << 0;
        QTest::newRow("Form5 with four hidden") << 4;
        QTest::newRow("the result window") << 10;
    }
    void closingAWindowEndsTheProgram()
    {
        QFETCH(int, answeredBefore);
        Quiz quiz;
        quiz.start();
        quiz.answerRightUpTo(answeredBefore);
        // With every earlier window answered right, the only one on screen is the next, and ten
        // answered leaves the result window, 11.
        const int visible = answeredBefore + 1;
        QCOMPARE(quiz.visibleForms(), std::vector<int>{visible});
        // close() returning true means the close was accepted rather than ignored.
        QVERIFY(quiz.registry.instance(forms::formId(visible)).close());
        QCOMPARE(quiz.endStatus, std::optional<int>(0));
        QCOMPARE(quiz.visibleForms(), std::vector<int>{});
    }
};

// Builds the QApplication the windows need and runs every private slot, with its _data rows, in
// order.
QTEST_MAIN(ResultScreenTest)
#include "result_screen_test.moc"
