#pragma once

// Drives the quiz's real windows the way a user does, with a recorded end instead of a real exit.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/numeric.h"
#include "forms/registry.h"
#include "question_screens/question_screen.h"
#include "quiz.h"
#include "result_screen/result_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <optional>
#include <stdexcept>
#include <vector>

namespace fixture {

// A stop of the run time surfaces in a test as this exception instead of ending the process.
struct Stopped : std::runtime_error {
    explicit Stopped(forms::RunTimeError e) : std::runtime_error("run time stop"), error(e) {}
    forms::RunTimeError error;
};

[[noreturn]] inline void throwStop(forms::RunTimeError error)
{
    throw Stopped(error);
}

class Quiz final {
public:
    Quiz()
        : registry(quiz::createForm)
    {
        registry.setEndHandler([this](int status) { endStatus = status; });
    }

    forms::Registry registry;
    std::optional<int> endStatus;

    void start()
    {
        quiz::startUp(registry);
        settle();
    }

    // What happens between two actions of a user: pending events run, and the window on screen is
    // the active one, so the keyboard focus really lies in it.
    void settle()
    {
        QCoreApplication::processEvents();
        for (int number : visibleForms()) {
            QWidget &window = registry.instance(forms::formId(number));
            if (QApplication::activeWindow() != &window) {
                window.activateWindow();
                if (!QTest::qWaitForWindowActive(&window))
                    qWarning("window %d did not become active", number);
            }
        }
    }

    quiz::QuestionScreen &question(int number) { return registry.instance<quiz::QuestionScreen>(forms::formId(number)); }
    quiz::ResultScreen &result() { return registry.instance<quiz::ResultScreen>(forms::FormId::Form11); }
    forms::Form *existing(int number) const { return registry.existing(forms::formId(number)); }

    bool isLoaded(int number) const
    {
        const forms::Form *form = existing(number);
        return form && form->isLoaded();
    }

    // The numbers of the windows on screen, 1 to 11.
    std::vector<int> visibleForms() const
    {
        std::vector<int> visible;
        for (int number = 1; number <= forms::kFormCount; ++number) {
            if (const forms::Form *form = existing(number); form && form->isVisible())
                visible.push_back(number);
        }
        return visible;
    }

    QAbstractButton *option(int number, int which)
    {
        return question(number).findChild<QAbstractButton *>(QStringLiteral("Option%1").arg(which));
    }
    QAbstractButton *command(int number)
    {
        forms::Form &form = number == 11 ? static_cast<forms::Form &>(result()) : question(number);
        return form.findChild<QAbstractButton *>(QStringLiteral("Command1"));
    }

    void clickOption(int number, int which) { QTest::mouseClick(option(number, which), Qt::LeftButton); }
    void clickNext(int number)
    {
        QTest::mouseClick(command(number), Qt::LeftButton);
        settle();
    }

    // Select an option and press "Далее" with the mouse.
    void answer(int number, int which)
    {
        clickOption(number, which);
        clickNext(number);
    }

    // The right option of each window, as the quiz's answer sheet has it.
    static int rightOption(int number)
    {
        static constexpr int right[] = {2, 1, 3, 2, 2, 1, 2, 1, 3, 1};
        return right[number - 1];
    }
    static int aWrongOption(int number) { return rightOption(number) == 1 ? 2 : 1; }

    // Starts the quiz and answers every window before this one right at the first try.
    quiz::QuestionScreen &reach(int number)
    {
        start();
        answerRightUpTo(number - 1);
        return question(number);
    }

    // Answers windows 1 .. last right at the first try.
    void answerRightUpTo(int last)
    {
        for (int number = 1; number <= last; ++number)
            answer(number, rightOption(number));
    }
};

// Gives the desktop a window-text colour other than black while it lives, so that a label left in
// the desktop's colour and a label set to black look different.
class DesktopTextColour final {
public:
    static inline const QColor colour{0x12, 0x34, 0x56};

    DesktopTextColour()
        : m_original(QApplication::palette())
    {
        QPalette desktop = m_original;
        desktop.setColor(QPalette::WindowText, colour);
        QApplication::setPalette(desktop);
    }
    ~DesktopTextColour() { QApplication::setPalette(m_original); }
    DesktopTextColour(const DesktopTextColour &) = delete;
    DesktopTextColour &operator=(const DesktopTextColour &) = delete;

private:
    const QPalette m_original;
};

// Sends a key to whichever control of the window has the keyboard focus, as the keyboard does.
inline void pressKey(QWidget *window, Qt::Key key)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

} // namespace fixture
