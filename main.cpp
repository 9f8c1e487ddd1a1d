#include "forms/form.h"
#include "quiz.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("kinematics-quiz"));
    // Closing a window ends the program through the windows themselves, never by accident of
    // which one happened to be visible last.
    application.setQuitOnLastWindowClosed(false);

    forms::Registry registry(quiz::createForm);
    quiz::startUp(registry);
    return application.exec();
}
