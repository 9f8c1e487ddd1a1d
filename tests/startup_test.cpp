// The program started where it cannot open a window: one line that names the display, status 1,
// and no abort. Runs the real program in a child process, with the platform a user gets: X11.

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
        QTest::newRow("the last -display counts") << ":917" << QStringList{"-display", ":918", "--display", ":919"}
                                                  << "kinematics-quiz: cannot open the X11 display \":919\"";
    }
    void noDisplay()
    {
        QFETCH(QString, display);
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        const Ended ended = run(display, QString(), arguments);
        QCOMPARE(ended.status, QProcess::NormalExit); // no abort, no core
        QCOMPARE(ended.code, 1);
        QCOMPARE(ended.errors, line + QLatin1Char('\n'));
    }

    // Any other failure to open the window system is Qt's to explain; it still ends with status 1.
    void platformThatCannotStart()
    {
        const Ended ended = run(QStringLiteral(":917"), QStringLiteral("no-such-platform"), {});
        QCOMPARE(ended.status, QProcess::NormalExit);
        QCOMPARE(ended.code, 1);
        QVERIFY2(ended.errors.contains(QLatin1String("\"no-such-platform\"")), qPrintable(ended.errors));
        QVERIFY2(!ended.errors.contains(QLatin1String("X11 display")), qPrintable(ended.errors));
    }

private:
    struct Ended {
        QProcess::ExitStatus status;
        int code;
        QString errors;
    };

    // Runs the program with the given DISPLAY (none if empty) and Qt platform (Qt's default if empty).
    static Ended run(const QString &display, const QString &platform, const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"})
            environment.remove(QString::fromLatin1(variable));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());

        QProcess quiz;
        quiz.setProcessEnvironment(environment);
        quiz.start(qEnvironmentVariable("QUIZ_BINARY_DIR") + QStringLiteral("/kinematics-quiz"), arguments);
        if (!quiz.waitForStarted() || !quiz.waitForFinished(60000))
            return {QProcess::CrashExit, -1, quiz.errorString()};
        if (!quiz.readAllStandardOutput().isEmpty())
            return {quiz.exitStatus(), quiz.exitCode(), QStringLiteral("(something on standard output)")};
        return {quiz.exitStatus(), quiz.exitCode(), QString::fromLocal8Bit(quiz.readAllStandardError())};
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
