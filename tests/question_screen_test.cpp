/*
 * Exercises the quiz's question windows through the fixture's Quiz object: each test builds a
 * fresh Quiz, brings one window up with start, reach or answerRightUpTo, drives it with clicks and
 * keys, and then checks Label2's caption, the error count and which forms are visible. Data-driven
 * tests pair a `_data` slot that adds rows with a body that reads them back through QFETCH. The
 * stop handler is installed once in initTestCase, before any Quiz exists. The windows are compared
 * by number, so rows and expectations index windows 1 to 10, with window 11 reached only after
 * Form10 is answered.
 */
#include "quiz_fixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

using fixture::Quiz;

class QuestionScreenTest final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before every other slot, so each Quiz below is built with
    // fixture::throwStop as the forms' stop handler.
    void initTestCase() { forms::setStopHandler(fixture::throwStop); }

    void startUpShowsTheFirstWindowAlone()
    {
        Quiz quiz;
        quiz.start();
        QCOMPARE(quiz.visibleForms(), std::vector<int>{1});
        QVERIFY(quiz.isLoaded(1));
        QCOMPARE(quiz.existing(2), nullptr); // not even created, let alone loaded

        auto &form1 = quiz.question(1);
        QCOMPARE(form1.windowTitle(), "1");
        QCOMPARE(form1.errorCount(), 0);
        QCOMPARE(form1.label2Caption(), QString());
        QCOMPARE(form1.focusWidget(), form1.findChild<QWidget *>("Picture1"));
        for (int which = 1; which <= 3; ++which)
            QVERIFY(!quiz.option(1, which)->isChecked());

        // Centring is checked against the primary screen's available geometry, with a pixel of
        // slack either way because integer centres round when the window and the screen differ in
        // size by an odd number of pixels.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(form1.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(form1.frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    // Every window as the user first meets it: its caption, nothing selected, no verdict, "Далее" focused.
    void windowWhenFirstShown_data()
    {
        // Rows start at 2 because Form1 is checked by startUpShowsTheFirstWindowAlone, and there
        // Picture1, not Command1, starts with the focus.
        QTest::addColumn<int>("window");
        for (int number = 2; number <= 10; ++number)
            QTest::addRow("Form%d", number) << number;
    }
    void windowWhenFirstShown()
    {
        QFETCH(int, window);
        Quiz quiz;
        auto &form = quiz.reach(window);
        QCOMPARE(quiz.visibleForms(), std::vector<int>{window});
        QCOMPARE(quiz.existing(window + 1), nullptr);
        QCOMPARE(form.windowTitle(), QString::number(window));
        QCOMPARE(form.label2Caption(), QString());
        QCOMPARE(form.errorCount(), 0);
        // On Form2 to Form10 the focus starts on Command1 ("Далее"), unlike Form1.
        QCOMPARE(form.focusWidget(), quiz.command(window));
        for (int which = 1; which <= 3; ++which)
            QVERIFY(!quiz.option(window, which)->isChecked());
    }

    // The answer sheet: what each option does on each window.
    void answerKey_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("wrongMark"); // empty: the right option
        // Indexed as sheet[window - 1][option - 1], with one row per window; each row holds
        // exactly one empty entry, and that entry marks the right option. For example, the second
        // row starts with the empty entry, so Option1 is the right one on Form2.
        const char *sheet[10][3] = {
            {"?", "", "?"},     {"", "???", "?"},   {"?", "?", ""},     {"???", "", "???"}, {"???", "", "???"},
            {"", "???", "???"}, {"?", "", "?"},     {"", "???", "?"},   {"???", "?", ""},   {"", "?", "???"},
        };
        for (int window = 1; window <= 10; ++window) {
            for (int option = 1; option <= 3; ++option)
                QTest::addRow("Form%d Option%d", window, option) << window << option << QString(sheet[window - 1][option - 1]);
        }
    }
    void answerKey()
    {
        QFETCH(int, window);
        QFETCH(int, option);
        QFETCH(QString, wrongMark);
        Quiz quiz;
        auto &form = quiz.reach(window);

        // Nothing selected: the press changes nothing.
        quiz.clickNext(window);
        QCOMPARE(form.label2Caption(), QString());
        QCOMPARE(form.errorCount(), 0);
        QCOMPARE(quiz.visibleForms(), std::vector<int>{window});

        // Each answer call counts as one press of "Далее": for a wrong option the count goes to 1
        // here, and the repeated click takes it to 2.
        quiz.answer(window, option);
        if (!wrongMark.isEmpty()) {
            QCOMPARE(form.label2Caption(), wrongMark);
            QCOMPARE(form.errorCount(), 1);
            QCOMPARE(quiz.visibleForms(), std::vector<int>{window});
            QCOMPARE(quiz.existing(window + 1), nullptr);
            quiz.clickNext(window); // the same wrong option again counts again
            QCOMPARE(form.label2Caption(), wrongMark);
            QCOMPARE(form.errorCount(), 2);
        } else {
            // The right option writes the number of errors so far into Label2 after a leading
            // space (" 0" when there were none), hides this window and shows the next one.
            QCOMPARE(form.label2Caption(), " 0");
            QCOMPARE(form.errorCount(), 0);
            QCOMPARE(quiz.visibleForms(), std::vector<int>{window + 1});
            QVERIFY(quiz.isLoaded(window + 1));
            QVERIFY(!form.isVisible());
            // Window 11 is read through quiz.result() in form10OptionsAreOneGroup, not through
            // question(), so the count check here stops at Form10.
            if (window < 10)
                QCOMPARE(quiz.question(window + 1).errorCount(), 0);
            // Earlier windows stay loaded and keep what they showed.
            for (int earlier = 1; earlier < window; ++earlier)
                QCOMPARE(quiz.question(earlier).label2Caption(), " 0");
        }
    }

    // Sequences of presses: the caption after each, and the count the right press writes.
    void pressSequence_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<QStringList>("captions");
        // Every wrong press shows its own mark, and the final right press shows the number of
        // wrong presses before it; Form2's five wrong presses end in " 5".
        QTest::newRow("Form1: wrong, wrong, right") << 1 << QList<int>{1, 3, 2} << QStringList{"?", "?", " 2"};
        QTest::newRow("Form3: latest mark shows") << 3 << QList<int>{1, 2, 3} << QStringList{"?", "?", " 2"};
        QTest::newRow("Form4: marks of two wrong options") << 4 << QList<int>{1, 3, 2} << QStringList{"???", "???", " 2"};
        QTest::newRow("Form8: different marks") << 8 << QList<int>{2, 3, 1} << QStringList{"???", "?", " 2"};
        QTest::newRow("Form9: same wrong three times") << 9 << QList<int>{1, 1, 1, 3} << QStringList{"???", "???", "???", " 3"};
        QTest::newRow("Form2: five wrong presses")
            << 2 << QList<int>{2, 2, 3, 2, 3, 1} << QStringList{"???", "???", "?", "???", "?", " 5"};
        QTest::newRow("Form10: wrong then right") << 10 << QList<int>{3, 2, 1} << QStringList{"???", "?", " 2"};
    }
    void pressSequence()
    {
        QFETCH(int, window);
        QFETCH(QList<int>, options);
        QFETCH(QStringList, captions);
        Quiz quiz;
        auto &form = quiz.reach(window);
        for (qsizetype i = 0; i < options.size(); ++i) {
            quiz.answer(window, options[i]);
            QCOMPARE(form.label2Caption(), captions[i]);
            const bool last = i + 1 == options.size();
            // The window stays visible after each wrong press and hides only on the last, right
            // one.
            QCOMPARE(form.isVisible(), !last);
            // After press i (counting from 0) there have been i + 1 wrong presses, except at the
            // last press, which is right and adds nothing. For Form9, presses 0 to 2 give counts
            // 1, 2 and 3, and the right press at i = 3 keeps the count at 3.
            QCOMPARE(form.errorCount(), last ? qint16(i) : qint16(i + 1));
        }
        QCOMPARE(quiz.visibleForms(), std::vector<int>{window + 1});
    }

    // Places and sizes in pixels at 96 dpi, and which controls lie in front where they overlap.
    void layout_data()
    {
        // Each row gives the client size, Picture1's rectangle, each option's top-left corner in
        // window coordinates (every option is 17 x 17), Command1's top-left corner (81 x 33) and
        // Label2's rectangle.
        QTest::addColumn<int>("window");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QList<QPoint>>("options");
        QTest::addColumn<QPoint>("command");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<bool>("pictureCoversCommandTopRow");
        QTest::addColumn<bool>("labelInDesktopTextColour"); // otherwise black
        // clang-format off
        QTest::newRow("Form1") << 1 << QSize(558, 156) << QRect(0, 0, 553, 113) << QList<QPoint>{{32, 48}, {32, 72}, {32, 96}} << QPoint(272, 120) << QRect(192, 120, 65, 33) << false << false;
        QTest::newRow("Form2") << 2 << QSize(415, 140) << QRect(0, 0, 417, 105) << QList<QPoint>{{32, 32}, {32, 56}, {32, 80}} << QPoint(192, 104) << QRect(136, 104, 49, 33) << true << false;
        QTest::newRow("Form3") << 3 << QSize(566, 134) << QRect(0, 0, 569, 97) << QList<QPoint>{{32, 32}, {32, 53}, {32, 74}} << QPoint(264, 96) << QRect(208, 96, 49, 33) << true << false;
        QTest::newRow("Form4") << 4 << QSize(498, 164) << QRect(0, 0, 497, 121) << QList<QPoint>{{32, 56}, {32, 76}, {32, 96}} << QPoint(240, 128) << QRect(176, 128, 49, 33) << false << true;
        QTest::newRow("Form5") << 5 << QSize(370, 164) << QRect(0, 0, 369, 121) << QList<QPoint>{{32, 51}, {32, 72}, {32, 93}} << QPoint(163, 128) << QRect(107, 128, 49, 33) << false << false;
        QTest::newRow("Form6") << 6 << QSize(371, 157) << QRect(8, 0, 361, 121) << QList<QPoint>{{40, 48}, {40, 72}, {40, 96}} << QPoint(160, 120) << QRect(96, 120, 49, 33) << true << false;
        QTest::newRow("Form7") << 7 << QSize(520, 155) << QRect(0, 0, 521, 113) << QList<QPoint>{{32, 49}, {32, 71}, {32, 92}} << QPoint(240, 120) << QRect(184, 120, 49, 33) << false << false;
        QTest::newRow("Form8") << 8 << QSize(414, 197) << QRect(0, 0, 409, 161) << QList<QPoint>{{32, 92}, {32, 114}, {32, 136}} << QPoint(176, 160) << QRect(112, 160, 49, 33) << true << false;
        QTest::newRow("Form9") << 9 << QSize(427, 300) << QRect(0, 0, 433, 257) << QList<QPoint>{{40, 139}, {40, 160}, {40, 181}} << QPoint(192, 264) << QRect(136, 264, 49, 33) << false << false;
        QTest::newRow("Form10") << 10 << QSize(454, 301) << QRect(0, 0, 457, 257) << QList<QPoint>{{48, 140}, {48, 162}, {48, 184}} << QPoint(208, 264) << QRect(160, 264, 49, 33) << false << false;
        // clang-format on
    }
    void layout()
    {
        QFETCH(int, window);
        QFETCH(QSize, client);
        QFETCH(QRect, picture);
        QFETCH(QList<QPoint>, options);
        QFETCH(QPoint, command);
        QFETCH(QRect, label);
        QFETCH(bool, pictureCoversCommandTopRow);
        QFETCH(bool, labelInDesktopTextColour);
        // Kept alive for the whole test so that the label colour can be compared with
        // fixture::DesktopTextColour::colour where the row asks for it.
        fixture::DesktopTextColour desktop;
        Quiz quiz;
        auto &form = quiz.reach(window);

        QCOMPARE(form.size(), client);
        QCOMPARE(form.minimumSize(), client); // fixed: the user cannot resize it
        QCOMPARE(form.maximumSize(), client);
        auto *picture1 = form.findChild<QWidget *>("Picture1");
        QCOMPARE(picture1->geometry(), picture);
        for (int which = 1; which <= 3; ++which) {
            QAbstractButton *option = quiz.option(window, which);
            // Options are mapped into window coordinates because Form10's third option is a child
            // of Picture1, so its own geometry() would be relative to the picture rather than to
            // the form.
            const QRect onWindow(option->mapTo(&form, QPoint(0, 0)), option->size());
            QCOMPARE(onWindow, QRect(options[which - 1], QSize(17, 17)));
            QCOMPARE(option->text(), QString());
            // The options overlap Picture1, so finding the option at its centre proves that it is
            // stacked above the picture.
            QCOMPARE(form.childAt(onWindow.center()), option); // in front of the picture
        }
        QAbstractButton *command1 = quiz.command(window);
        QCOMPARE(command1->geometry(), QRect(command, QSize(81, 33)));
        QCOMPARE(command1->text(), "Далее");
        QCOMPARE(command1->font().family(), "Times New Roman");
        QCOMPARE(command1->font().pixelSize(), 19);
        QVERIFY(!command1->font().bold());
        auto *label2 = form.findChild<QLabel *>("Label2");
        QCOMPARE(label2->geometry(), label);
        QCOMPARE(label2->font().pixelSize(), 27);
        QVERIFY(label2->font().bold());
        QCOMPARE(label2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(label2->palette().color(QPalette::WindowText),
                 labelInDesktopTextColour ? fixture::DesktopTextColour::colour : QColor(Qt::black));

        // The picture box lies in front of the button and the label where they share a row.
        const QPoint commandTopRow(command.x() + 40, command.y());
        QCOMPARE(form.childAt(commandTopRow), pictureCoversCommandTopRow ? picture1 : static_cast<QWidget *>(command1));
        if (pictureCoversCommandTopRow)
            QCOMPARE(form.childAt(label.x() + 20, label.y()), picture1);
        // Twenty pixels down, the probe lies below every picture box in the table (Form6: label
        // row 140, box rows 0 to 120), so the label itself must be found there.
        QCOMPARE(form.childAt(label.x() + 20, label.y() + 20), label2);
    }

    // The order in which Tab visits the controls; the label takes no focus.
    void tabOrder_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("order");
        // Form2 to Form10 share this order; Form1 starts at Picture1 and places Option3 after
        // Command1.
        const QStringList commandFirst{"Command1", "Picture1", "Option1", "Option2", "Option3"};
        QTest::newRow("Form1") << 1 << QStringList{"Picture1", "Option1", "Option2", "Command1", "Option3"};
        for (int number = 2; number <= 10; ++number)
            QTest::addRow("Form%d", number) << number << commandFirst;
    }
    void tabOrder()
    {
        QFETCH(int, window);
        QFETCH(QStringList, order);
        Quiz quiz;
        auto &form = quiz.reach(window);
        const QStringList named{"Picture1", "Option1", "Option2", "Option3", "Command1", "Label2"};
        QWidget *first = form.findChild<QWidget *>(order.first());
        QStringList chain;
        QWidget *widget = first;
        // The loop walks nextInFocusChain from the first expected control and keeps only the named
        // controls that accept focus. It ends when the chain comes back round, or once 20 names
        // have been gathered.
        do {
            if (named.contains(widget->objectName()) && widget->focusPolicy() != Qt::NoFocus)
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != first && chain.size() < 20);
        QCOMPARE(chain, order);
    }

    // "Далее" answers Enter and Space only while it has the focus; it is no default button.
    void keyboardPress_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("focusOnCommand");
        QTest::addColumn<bool>("pressed");
        // Enter and Return both count as presses on "Далее"; the last two rows expect nothing
        // because the button is not the default.
        QTest::newRow("Enter on Далее") << Qt::Key_Enter << true << true;
        QTest::newRow("Return on Далее") << Qt::Key_Return << true << true;
        QTest::newRow("Space on Далее") << Qt::Key_Space << true << true;
        QTest::newRow("Return on an option") << Qt::Key_Return << false << false;
        QTest::newRow("Enter on an option") << Qt::Key_Enter << false << false;
    }
    void keyboardPress()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, focusOnCommand);
        QFETCH(bool, pressed);
        Quiz quiz;
        quiz.start();
        quiz.answerRightUpTo(1);
        auto &form = quiz.question(2);
        // Option2 on Form2 is a wrong option, so a press that reaches "Далее" shows up as a mark
        // and a count of 1. The focus is then put either on the command or on that option.
        quiz.clickOption(2, 2);
        (focusOnCommand ? static_cast<QWidget *>(quiz.command(2)) : quiz.option(2, 2))->setFocus();
        QVERIFY(!qobject_cast<QPushButton *>(quiz.command(2))->isDefault());
        fixture::pressKey(&form, key);
        QCOMPARE(form.label2Caption(), pressed ? QString("???") : QString());
        QCOMPARE(form.errorCount(), pressed ? 1 : 0);
    }

    // The count stops at its ceiling instead of ending the quiz; the mark shows and the window stays.
    void errorCountStopsAtItsCeiling()
    {
        Quiz quiz;
        auto &form2 = quiz.reach(2);
        quiz.clickOption(2, 2); // "???"
        QAbstractButton *next = quiz.command(2);
        // 32767 is the largest qint16, the type that pressSequence compares errorCount with, so
        // these presses on a wrong option bring the count exactly to its ceiling.
        for (int press = 0; press < 32767; ++press)
            next->click();
        QCOMPARE(form2.errorCount(), 32767);
        QCOMPARE(form2.label2Caption(), "???");
        // A further wrong press still updates the mark, but the count stays at the ceiling, the
        // window stays up and endStatus stays unset.
        quiz.answer(2, 3); // "?", one past the ceiling
        QCOMPARE(form2.label2Caption(), "?");
        QCOMPARE(form2.errorCount(), 32767);
        QCOMPARE(quiz.visibleForms(), std::vector<int>{2});
        QVERIFY(!quiz.endStatus);
        quiz.answer(2, 1);
        // The right answer then writes the capped count, " 32767", and moves on to Form3.
        QCOMPARE(form2.label2Caption(), " 32767");
        QCOMPARE(quiz.visibleForms(), std::vector<int>{3});
    }

    // Form10's third button sits inside the picture box yet belongs to the one group of three.
    void form10OptionsAreOneGroup()
    {
        Quiz quiz;
        quiz.start();
        quiz.answerRightUpTo(9);
        auto &form10 = quiz.question(10);
        QAbstractButton *option3 = quiz.option(10, 3);
        QCOMPARE(option3->parentWidget(), form10.findChild<QWidget *>("Picture1"));
        QCOMPARE(option3->mapTo(&form10, QPoint(0, 0)), QPoint(48, 184));

        // Each click unchecks the other selected option, whichever parent the two options have, so
        // all three options act as one exclusive group across the picture's child and the form's
        // own children.
        quiz.clickOption(10, 3);
        quiz.clickOption(10, 1);
        QVERIFY(!option3->isChecked());
        quiz.clickOption(10, 2);
        quiz.clickOption(10, 3);
        QVERIFY(!quiz.option(10, 2)->isChecked());
        // Option3 is still selected and is wrong on Form10, so this single press gives one mark
        // and one error.
        quiz.clickNext(10); // one wrong option, one error
        QCOMPARE(form10.label2Caption(), "???");
        QCOMPARE(form10.errorCount(), 1);

        // Answering Option1 unchecks Option3, leaves the count at 1 because the right press adds
        // nothing, and brings up window 11.
        quiz.answer(10, 1);
        QVERIFY(!option3->isChecked());
        QCOMPARE(form10.label2Caption(), " 1");
        QCOMPARE(form10.errorCount(), 1);
        QCOMPARE(quiz.visibleForms(), std::vector<int>{11});
        QCOMPARE(quiz.result().label2Caption(), " 4");
    }
};

QTEST_MAIN(QuestionScreenTest)
#include "question_screen_test.moc"
