// Random sessions of user actions on the real windows, checked step by step against a small
// reference model of the quiz's rules.

#include "quiz_fixture.h"

#include <QRandomGenerator>

#include <array>

using fixture::Quiz;

namespace {

// The rules, written from the user's side: one visible window, its count and caption, the selection.
struct Model {
    static constexpr std::array<std::array<const char *, 3>, 10> kSheet{{
        {"?", nullptr, "?"},       {nullptr, "???", "?"},     {"?", "?", nullptr},       {"???", nullptr, "???"},
        {"???", nullptr, "???"},   {nullptr, "???", "???"},   {"?", nullptr, "?"},       {nullptr, "???", "?"},
        {"???", "?", nullptr},     {nullptr, "?", "???"},
    }};

    int visible = 1; // 11: the result window
    std::array<int, 10> counts{};
    std::array<QString, 10> captions;
    int selected = 0; // on the visible window, 0: none

    void select(int option) { selected = option; }

    void pressNext()
    {
        if (visible > 10 || selected == 0)
            return;
        const int window = visible - 1;
        if (const char *mark = kSheet[std::size_t(window)][std::size_t(selected - 1)]) {
            captions[std::size_t(window)] = QString::fromLatin1(mark);
            ++counts[std::size_t(window)];
            return;
        }
        captions[std::size_t(window)] = QStringLiteral(" %1").arg(counts[std::size_t(window)]);
        ++visible;
        selected = 0;
    }

    QString score() const
    {
        int total = 0;
        for (int count : counts)
            total += count;
        const int score = (20 - total) / 4; // C++ truncates toward zero, as the quiz does
        return score < 0 ? QString::number(score) : QStringLiteral(" %1").arg(score);
    }
};

// Moves the keyboard focus with Tab until it rests on a widget that passes the test; false if it never does.
template <class Accept>
bool tabUntil(QWidget *window, Accept accept)
{
    for (int step = 0; step < 8 && !accept(window->focusWidget()); ++step)
        fixture::pressKey(window, Qt::Key_Tab);
    return accept(window->focusWidget());
}

// Picks an option from the keyboard as a user does: Tab into the group of options (it takes one
// tab stop), the arrow keys to the option, and Space.
bool selectByKeyboard(Quiz &quiz, int window, int option)
{
    QWidget *form = &quiz.question(window);
    const auto optionNumber = [&](QWidget *widget) {
        for (int which = 1; which <= 3; ++which) {
            if (widget == quiz.option(window, which))
                return which;
        }
        return 0;
    };
    if (!tabUntil(form, [&](QWidget *widget) { return optionNumber(widget) != 0; }))
        return false;
    for (int step = 0; step < 3 && optionNumber(form->focusWidget()) != option; ++step)
        fixture::pressKey(form, optionNumber(form->focusWidget()) < option ? Qt::Key_Down : Qt::Key_Up);
    if (optionNumber(form->focusWidget()) != option)
        return false;
    fixture::pressKey(form, Qt::Key_Space);
    return true;
}

} // namespace

class SessionModelTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::setStopHandler(fixture::throwStop); }

    void randomSessions()
    {
        const int sessions = qEnvironmentVariableIntValue("QUIZ_SESSIONS") > 0 ? qEnvironmentVariableIntValue("QUIZ_SESSIONS") : 2000;
        QRandomGenerator random(20261214);
        int finished = 0;
        for (int session = 0; session < sessions; ++session) {
            Quiz quiz;
            quiz.start();
            Model model;
            // Biased toward the right answer often enough that most sessions reach the result.
            for (int step = 0; step < 400 && model.visible <= 10; ++step) {
                const int window = model.visible;
                QWidget *form = &quiz.question(window);
                const int action = int(random.bounded(6));
                if (action <= 2) {
                    const int option = random.bounded(3) == 0 ? Quiz::rightOption(window) : int(random.bounded(1, 4));
                    if (action == 0 || action == 1)
                        quiz.clickOption(window, option);
                    else
                        QVERIFY2(selectByKeyboard(quiz, window, option), "option unreachable from the keyboard");
                    model.select(option);
                } else {
                    if (action == 3) {
                        quiz.clickNext(window);
                    } else {
                        QVERIFY2(tabUntil(form, [&](QWidget *widget) { return widget == quiz.command(window); }),
                                 "Далее unreachable by Tab");
                        fixture::pressKey(form, action == 4 ? Qt::Key_Space : Qt::Key_Return);
                    }
                    model.pressNext();
                }
                quiz.settle();

                const QString where = QStringLiteral("session %1 step %2 window %3").arg(session).arg(step).arg(window);
                QVERIFY2(quiz.visibleForms() == std::vector<int>{model.visible}, qPrintable(where));
                auto &shown = quiz.question(window);
                QVERIFY2(shown.errorCount() == model.counts[std::size_t(window - 1)], qPrintable(where));
                QVERIFY2(shown.label2Caption() == model.captions[std::size_t(window - 1)], qPrintable(where));
                if (model.visible == window) {
                    for (int which = 1; which <= 3; ++which)
                        QVERIFY2(quiz.option(window, which)->isChecked() == (which == model.selected), qPrintable(where));
                }
            }
            if (model.visible == 11) {
                ++finished;
                QVERIFY(quiz.result().isVisible());
                QCOMPARE(quiz.result().label2Caption(), model.score());
            }
        }
        // The sessions are only worth their time if most of them play through to the score.
        QVERIFY2(finished * 10 >= sessions * 9, qPrintable(QStringLiteral("%1 of %2 sessions finished").arg(finished).arg(sessions)));
    }
};

QTEST_MAIN(SessionModelTest)
#include "session_model_test.moc"
