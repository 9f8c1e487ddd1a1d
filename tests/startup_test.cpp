// The program started where it cannot open a window: one line that names the display, status 1,
// and no abort. Runs the real program in a child process.

#include <QDir>
#include <QProcess>
#include <QTest>

class StartupTest final : public QObject {
    Q_OBJECT

private slots:
    void noDisplay_data()
    {
        QTest::addColumn<QString>("display"); // empty: DISPLAY unset
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        QTest::newRow("DISPLAY unset") << QString() << QStringList{}
                                       << "kinematics-quiz: no X11 display to open: DISPLAY is not set";
        QTest::newRow("DISPLAY names no server") << ":917" << QStringList{} << "kinematics-quiz: cannot open the X11 display \":917\"";
        QTest::newRow("-display names no server") << ":917" << QStringList{"-display", ":918"}
                                                  << "kinematics-quiz: cannot open the X11 display \":918\"";
    }
    void noDisplay()
    {
        QFETCH(QString, display);
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the platform a user gets: X11
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
        environment.remove(QStringLiteral("DISPLAY"));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());

        QProcess quiz;
        quiz.setProcessEnvironment(environment);
        quiz.start(qEnvironmentVariable("QUIZ_BINARY_DIR") + QStringLiteral("/kinematics-quiz"), arguments);
        QVERIFY2(quiz.waitForStarted(), qPrintable(quiz.errorString()));
        QVERIFY(quiz.waitForFinished(60000));

        const QString errors = QString::fromLocal8Bit(quiz.readAllStandardError());
        QCOMPARE(quiz.exitStatus(), QProcess::NormalExit); // no abort, no core
        QCOMPARE(quiz.exitCode(), 1);
        QCOMPARE(errors, line + QLatin1Char('\n'));
        QCOMPARE(quiz.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
