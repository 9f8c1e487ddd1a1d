// Regenerating the question pictures gives the committed files byte for byte, where the font file
// is the one they were made with.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kFontFile = QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf");
// Debian 12 fonts-liberation2 2.1.5-1.
const QByteArray kFontSha256 = "29d12439831b7f59194efec85872f24f54eff05738933f9a860220d2abff88ba";

// Returns an empty array both when the file cannot be opened and when it is empty, so callers
// treat either case as the file being absent.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class PictureRegenerationTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any data row. It skips the whole suite unless the exact font, the expected
    // FreeType and the built tool are all present. It then has the tool draw every picture into
    // m_output, so each sameBytes row only compares two files.
    void initTestCase()
    {
        const QByteArray font = readAll(kFontFile);
        if (font.isEmpty())
            QSKIP(qPrintable(QStringLiteral("the font %1 is not installed").arg(kFontFile)));
        // The hex form compares directly with kFontSha256 and reads plainly in the skip message.
        const QByteArray sha = QCryptographicHash::hash(font, QCryptographicHash::Sha256).toHex();
        if (sha != kFontSha256)
            QSKIP(qPrintable(QStringLiteral("%1 is not the font the pictures were made with (SHA-256 %2, not %3)")
                                 .arg(kFontFile, QString::fromLatin1(sha), QString::fromLatin1(kFontSha256))));

#ifdef QUIZ_FREETYPE_VERSION
        // The rasteriser matters as much as the font: the pictures were made with Debian 12's FreeType.
        if (QStringLiteral(QUIZ_FREETYPE_VERSION) != QStringLiteral("2.12.1"))
            QSKIP("the picture tool is built with FreeType " QUIZ_FREETYPE_VERSION ", not 2.12.1, which made the pictures");
#endif
        const QString tool = qEnvironmentVariable("QUIZ_BINARY_DIR") + QStringLiteral("/tools/picture_maker/picture_maker");
        // A tool path that is missing or not executable gives a skip rather than a failure.
        if (!QFileInfo(tool).isExecutable())
            QSKIP(qPrintable(QStringLiteral("the picture tool was not built (no %1; FreeType missing?)").arg(tool)));

        QVERIFY(m_output.isValid());
        QProcess process;
        process.start(tool, {m_output.path(), kFontFile});
        // Waits up to 120 seconds. A timeout fails setup, and with it every row.
        QVERIFY2(process.waitForFinished(120000), "the picture tool did not finish");
        // On a crash or a non-zero exit code, the tool's standard error becomes the failure
        // message.
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 process.readAllStandardError().constData());
    }

    void sameBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mine"); // made by the text pictures, which must be committed
        for (int number = 1; number <= 10; ++number) {
            // Pads the number to two digits, so 3 gives question03.bmp. Only numbers 1 to 8 are
            // marked mine.
            const QString name = QStringLiteral("question%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(name)) << name << (number <= 8);
        }
    }
    void sameBytes()
    {
        QFETCH(QString, name);
        QFETCH(bool, mine);
        const QString committedPath = qEnvironmentVariable("QUIZ_SOURCE_DIR") + QStringLiteral("/assets/") + name;
        const QString generatedPath = m_output.filePath(name);
        const bool committed = QFileInfo::exists(committedPath);
        const bool generated = QFileInfo::exists(generatedPath);
        // For a picture that is not mine, a missing committed file is a skip. For a mine picture,
        // a missing file fails at the next check.
        if (!mine && !committed && !generated)
            QSKIP("neither drawn by the tool nor committed yet");
        if (!mine && !committed)
            QSKIP("drawn by the tool but not committed yet");
        QVERIFY2(committed, qPrintable(committedPath + QStringLiteral(" is not committed")));
        QVERIFY2(generated, qPrintable(QStringLiteral("the tool did not draw ") + name));
        const QByteArray expected = readAll(committedPath);
        const QByteArray actual = readAll(generatedPath);
        // Comparing sizes first reports a length mismatch plainly, before the byte comparison.
        QCOMPARE(actual.size(), expected.size());
        QVERIFY2(actual == expected, qPrintable(name + QStringLiteral(" differs from the committed file; "
                                                                      "regenerate with `make pictures`")));
    }

private:
    // Shared between initTestCase, which fills it, and every sameBytes row, which reads from it.
    QTemporaryDir m_output;
};

QTEST_GUILESS_MAIN(PictureRegenerationTest)
#include "picture_regeneration_test.moc"
