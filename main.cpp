#include "forms/form.h"
#include "quiz.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// What Qt says while it opens the window system is held back: when the display cannot be opened,
// Qt's own account ends in an abort with advice to reinstall, and one line naming the display that
// failed is what the user needs instead.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::mutex g_heldLock; // Qt may report from a thread of its own
std::vector<HeldMessage> g_held;
QtMessageHandler g_previousHandler = nullptr;
QByteArray g_noDisplayLine;

void releaseStartUpMessages()
{
    qInstallMessageHandler(g_previousHandler);
    const std::lock_guard lock(g_heldLock);
    for (const HeldMessage &held : g_held) {
        const QMessageLogContext context(held.file.isNull() ? nullptr : held.file.constData(), held.line,
                                         held.function.isNull() ? nullptr : held.function.constData(),
                                         held.category.isNull() ? nullptr : held.category.constData());
        g_previousHandler(held.type, context, held.text);
    }
    g_held.clear();
}

void holdStartUpMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    bool displayRefused = false;
    {
        const std::lock_guard lock(g_heldLock);
        if (type != QtFatalMsg) {
            g_held.push_back({type, context.file, context.function, context.category, context.line, text});
            return;
        }
        displayRefused = std::any_of(g_held.begin(), g_held.end(), [](const HeldMessage &held) {
            return held.text.contains(QLatin1String("connect to display"), Qt::CaseInsensitive);
        });
    }
    if (displayRefused) {
        std::fputs(g_noDisplayLine.constData(), stderr);
    } else {
        // Something else failed, such as a platform plug-in that does not load: Qt's own account
        // names it better than any guess of ours.
        releaseStartUpMessages();
        g_previousHandler(type, context, text);
    }
    std::fflush(stderr);
    std::_Exit(1);
}

// The value Qt takes for a command-line option of its own (the last one given), or the environment's.
QString optionOrEnvironment(int argc, char *argv[], const char *option, const char *variable)
{
    QString value = qEnvironmentVariable(variable);
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], option) == 0 || (argv[i][0] == '-' && qstrcmp(argv[i] + 1, option) == 0))
            value = QString::fromLocal8Bit(argv[++i]);
    }
    return value;
}

QByteArray noDisplayLine(int argc, char *argv[])
{
    const QString display = optionOrEnvironment(argc, argv, "-display", "DISPLAY");
    const QString line = display.isEmpty() ? QStringLiteral("no X11 display to open: DISPLAY is not set")
                                           : QStringLiteral("cannot open the X11 display \"%1\"").arg(display);
    return (QStringLiteral("kinematics-quiz: ") + line + QLatin1Char('\n')).toLocal8Bit();
}

} // namespace

int main(int argc, char *argv[])
{
    g_noDisplayLine = noDisplayLine(argc, argv);
    g_previousHandler = qInstallMessageHandler(holdStartUpMessage);
    QApplication application(argc, argv);
    releaseStartUpMessages();

    application.setApplicationName(QStringLiteral("kinematics-quiz"));
    // Closing a window ends the program through the windows themselves, never by accident of
    // which one happened to be visible last.
    application.setQuitOnLastWindowClosed(false);

    forms::Registry registry(quiz::createForm);
    quiz::startUp(registry);
    return application.exec();
}
