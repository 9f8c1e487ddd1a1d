// Checks the committed pictures of questions 1 to 8 against what each must hold: its size, a plain
// background, the greys of its text, and where every line's ink lies. The numbers are written here by
// hand, not taken from the tool that draws the pictures, so that a slip in the tool's data is caught
// rather than copied. They say what each picture may hold, with tolerances where a difference leaves
// the text looking the same (a few lone odd greys, a line's ink a pixel off); the exact bytes that
// the tool draws today are picture_regeneration_test's to hold.

#include "forms/bitmap.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr int kBackground = 0xEA;
constexpr int kUnknown = -1;

// The 14 greys between black and the background that the pictures use.
const std::set<int> kPerceptualGreys = {0x47, 0x5F, 0x72, 0x81, 0x8E, 0x99, 0xA4,
                                        0xAD, 0xB6, 0xBF, 0xC7, 0xCE, 0xD6, 0xDC};
const std::set<int> kSixteenthGreys = {15, 29, 44, 59, 73, 88, 102, 117, 132, 146, 161, 176, 190, 205};
const std::set<int> kBothGreys = [] {
    std::set<int> both = kPerceptualGreys;
    both.insert(kSixteenthGreys.begin(), kSixteenthGreys.end());
    return both;
}();

enum class Greys { Perceptual, Sixteenths, Both };

const std::set<int> &greysOf(Greys greys)
{
    switch (greys) {
    case Greys::Perceptual:
        return kPerceptualGreys;
    case Greys::Sixteenths:
        return kSixteenthGreys;
    case Greys::Both:
        break;
    }
    return kBothGreys;
}

struct Word {
    int first;
    int last;
};

struct Line {
    const char *name;
    int firstInk;  // within 1 px
    int lastInk;   // within 3 px
    int inkTop;    // within 1 px
    int inkBottom; // within 1 px; kUnknown where the lowest ink row is left free
    int baseline;  // within 1 px
    Greys greys;
    std::vector<Word> words; // each word's first and last ink column (within 3 px), where they are held one by one
};

struct Picture {
    const char *file;
    const char *question;
    int width;
    int height;
    // What the box and the window let show: columns 0 .. shownWidth-1, rows 0 .. shownHeight-1.
    int shownWidth;
    int shownHeight;
    // How many pixels may hold a grey outside their line's set. A few lone odd greys leave the text
    // looking the same, so they pass (the pictures as drawn have none); a line smoothed with the wrong
    // set of greys gives hundreds.
    int strayAllowed;
    std::vector<Line> lines;
};

const Greys P = Greys::Perceptual;
const Greys S = Greys::Sixteenths;

// clang-format off
const std::vector<Picture> kPictures = {
    {"question01.bmp", "question 1", 559, 119, 553, 113, 0, {
        {"question, first line", 12, 546, 7, 23, 19, P,
         {{12, 123}, {130, 174}, {180, 204}, {210, 288}, {295, 365}, {370, 377}, {384, 485}, {490, 546}}},
        {"question, second line", 11, 252, 30, 43, 41, P, {{11, 92}, {98, 105}, {112, 193}, {198, 252}}},
        {"answer 1", 59, 104, 54, 62, 62, P, {}},
        {"answer 2", 59, 103, 76, 84, 84, P, {}},
        {"answer 3", 59, 168, 97, 105, 105, P, {{59, 111}, {117, 168}}},
    }},
    // Box 417 x 105, client area 415 wide.
    {"question02.bmp", "question 2", 423, 106, 415, 105, 0, {
        {"question", 8, 405, 13, 29, 25, P, {}},
        {"answer 1", 55, 326, 35, 51, 47, P, {}},
        {"answer 2", 55, 273, 60, 70, 68, P, {}},
        {"answer 3", 55, 368, 78, 94, 90, P, {}},
    }},
    // Box 569 x 97, client area 566 wide.
    {"question03.bmp", "question 3", 569, 101, 566, 97, 0, {
        {"question", 9, 556, 11, 26, 22, P, {}},
        {"answer 1", 56, 165, 35, 47, 43, P, {}},
        {"answer 2", 56, 195, 52, 68, 64, P, {}},
        {"answer 3", 56, 145, 78, 90, 86, P, {}},
    }},
    {"question04.bmp", "question 4", 505, 122, 497, 121, 0, {
        {"question, first line", 10, 481, 12, 28, 24, P, {}},
        {"question, second line", 10, 493, 34, 48, 45, P, {}},
        {"answer 1", 57, 178, 59, 71, 67, P, {}},
        {"answer 2", 57, 160, 80, 92, 88, P, {}},
        {"answer 3", 57, 388, 102, 114, 110, P, {}},
    }},
    // The box is 2 rows taller than the bitmap; only its last column is cut off.
    // Up to two pixels of other greys; the second line may take its greys from both sets.
    {"question05.bmp", "question 5", 370, 119, 369, 119, 2, {
        {"question, first line", 10, 312, 10, 25, 21, P, {}},
        {"question, second line", 11, 358, 30, 46, 42, Greys::Both, {}},
        {"answer 1", 57, 104, 52, 64, 64, S, {}},
        {"answer 2", 57, 95, 73, 85, 85, S, {}},
        {"answer 3", 57, 109, 94, 109, 106, S, {}},
    }},
    // The box starts 8 px in and is 361 x 121; the bitmap is 4 rows shorter. Up to five pixels of other greys.
    {"question06.bmp", "question 6", 364, 117, 361, 117, 5, {
        {"question, first line", 8, 355, 8, 24, 20, S, {}},
        {"question, second line", 7, 276, 30, 46, 42, S, {}},
        {"answer 1", 54, 97, 52, 63, 63, S, {}},
        {"answer 2", 54, 106, 74, 85, 85, S, {}},
        {"answer 3", 54, 97, 95, 106, 106, S, {}},
    }},
    // Box 521 x 113, client area 520 wide.
    {"question07.bmp", "question 7", 523, 117, 520, 113, 5, {
        {"question, first line", 8, 513, 7, 23, 19, S, {}},
        {"question, second line", 7, 211, 29, 45, 41, S, {}},
        {"answer 1", 54, 75, 51, 62, 62, S, {}},
        {"answer 2", 54, 84, 73, 84, 84, S, {}},
        {"answer 3", 54, 84, 94, 105, 105, S, {}},
    }},
    // Box 409 x 161. Up to eight pixels of other greys. Each line is held by its ink top and its
    // baseline; how far its descenders reach is left free.
    {"question08.bmp", "question 8", 413, 163, 409, 161, 8, {
        {"line 1", 8, 330, 9, kUnknown, 20, S, {}},
        {"line 2", 8, 403, 30, kUnknown, 41, S, {}},
        {"line 3", 8, 351, 52, kUnknown, 63, S, {}},
        {"line 4", 8, 373, 73, kUnknown, 84, S, {}},
        {"answer 1", 55, 93, 94, kUnknown, 106, S, {}},
        {"answer 2", 56, 102, 115, kUnknown, 127, S, {}},
        {"answer 3", 56, 102, 137, kUnknown, 149, S, {}},
    }},
};
// clang-format on

QString assetPath(const char *file)
{
    return qEnvironmentVariable("QUIZ_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/assets/") +
           QString::fromLatin1(file);
}

QByteArray readAsset(const char *file)
{
    QFile f(assetPath(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

int greyAt(const QImage &image, int x, int y)
{
    return qRed(image.pixel(x, y));
}

bool isInk(const QImage &image, int x, int y)
{
    return image.pixel(x, y) != qRgb(kBackground, kBackground, kBackground);
}

// The rows that belong to a line: from below the descenders of the line above (4 px under its
// baseline) to the descenders of this one; the first line starts at the top, the last ends at the
// bottom of the bitmap.
std::pair<int, int> lineRows(const Picture &picture, std::size_t index)
{
    const int first = index == 0 ? 0 : picture.lines[index - 1].baseline + 5;
    const int last = index + 1 == picture.lines.size() ? picture.height - 1 : picture.lines[index].baseline + 4;
    return {first, last};
}

struct Measured {
    int firstInk = -1;
    int lastInk = -1;
    int inkTop = -1;
    int inkBottom = -1;
    int baseline = -1;
    std::vector<Word> words;
};

// Measures a line's ink within its rows. The baseline is the lowest row in which near-black pixels
// are at least a third as many as in the line's fullest row: the feet of the letters make a dense
// row there, and descenders and overshoots below it are sparse.
Measured measureLine(const QImage &image, int firstRow, int lastRow)
{
    Measured m;
    std::vector<bool> inkColumn(std::size_t(image.width()), false);
    std::vector<int> darkInRow;
    for (int y = firstRow; y <= lastRow; ++y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image, x, y))
                continue;
            inkColumn[std::size_t(x)] = true;
            if (m.inkTop < 0)
                m.inkTop = y;
            m.inkBottom = y;
            if (greyAt(image, x, y) < 0x80)
                ++dark;
        }
        darkInRow.push_back(dark);
    }
    const int fullest = *std::max_element(darkInRow.begin(), darkInRow.end());
    for (int i = 0; i < int(darkInRow.size()); ++i)
        if (fullest > 0 && 3 * darkInRow[std::size_t(i)] >= fullest)
            m.baseline = firstRow + i;

    // Words: runs of ink columns; a gap of 3 or more blank columns separates words (letters of a
    // word stand 0 to 2 px apart, words 3 to 6 px).
    int gap = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (inkColumn[std::size_t(x)]) {
            if (m.firstInk < 0)
                m.firstInk = x;
            m.lastInk = x;
            if (m.words.empty() || gap >= 3)
                m.words.push_back({x, x});
            else
                m.words.back().last = x;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return m;
}

void addPictureRows()
{
    QTest::addColumn<int>("picture");
    for (int i = 0; i < int(kPictures.size()); ++i)
        QTest::newRow(kPictures[std::size_t(i)].file) << i;
}

} // namespace

class PictureTextTest final : public QObject {
    Q_OBJECT

private slots:
    void format_data() { addPictureRows(); }
    void format()
    {
        QFETCH(int, picture);
        const Picture &p = kPictures[std::size_t(picture)];
        const QByteArray file = readAsset(p.file);
        QVERIFY2(!file.isEmpty(), qPrintable(QStringLiteral("cannot read ") + assetPath(p.file)));
        const auto header = forms::readBitmapHeader(file);
        QVERIFY(header.has_value());
        QCOMPARE(header->bitsPerPixel, 24);
        QCOMPARE(header->compression, 0);
        QCOMPARE(header->width, p.width);
        QCOMPARE(std::abs(header->height), p.height);
        const QImage image = forms::decodeBitmap24(file);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(p.width, p.height));
    }

    // Background #EAEAEA out to all four edges, and nothing but the lines' ink elsewhere.
    void background_data() { addPictureRows(); }
    void background()
    {
        QFETCH(int, picture);
        const Picture &p = kPictures[std::size_t(picture)];
        const QImage image = forms::decodeBitmap24(readAsset(p.file));
        QVERIFY(!image.isNull());
        for (int x = 0; x < p.width; ++x) {
            QVERIFY2(!isInk(image, x, 0), qPrintable(QStringLiteral("top edge, column %1").arg(x)));
            QVERIFY2(!isInk(image, x, p.height - 1), qPrintable(QStringLiteral("bottom edge, column %1").arg(x)));
        }
        for (int y = 0; y < p.height; ++y) {
            QVERIFY2(!isInk(image, 0, y), qPrintable(QStringLiteral("left edge, row %1").arg(y)));
            QVERIFY2(!isInk(image, p.width - 1, y), qPrintable(QStringLiteral("right edge, row %1").arg(y)));
        }
        // Every ink pixel lies in the box of one of the lines (with the tolerances above).
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                if (!isInk(image, x, y))
                    continue;
                const bool inALine = std::any_of(p.lines.begin(), p.lines.end(), [&](const Line &line) {
                    const int bottom = line.inkBottom == kUnknown ? line.baseline + 4 : line.inkBottom;
                    return x >= line.firstInk - 1 && x <= line.lastInk + 3 && y >= line.inkTop - 1 && y <= bottom + 1;
                });
                QVERIFY2(inALine, qPrintable(QStringLiteral("ink outside every line at column %1, row %2").arg(x).arg(y)));
            }
        }
    }

    // Greys only: black, the background and each line's own set of greys, apart from the few lone
    // pixels of other greys that a picture may hold (strayAllowed).
    void palette_data() { addPictureRows(); }
    void palette()
    {
        QFETCH(int, picture);
        const Picture &p = kPictures[std::size_t(picture)];
        const QImage image = forms::decodeBitmap24(readAsset(p.file));
        QVERIFY(!image.isNull());
        int strays = 0;
        for (std::size_t i = 0; i < p.lines.size(); ++i) {
            const auto [firstRow, lastRow] = lineRows(p, i);
            const std::set<int> &greys = greysOf(p.lines[i].greys);
            for (int y = firstRow; y <= lastRow; ++y) {
                for (int x = 0; x < p.width; ++x) {
                    const QRgb c = image.pixel(x, y);
                    QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c),
                             qPrintable(QStringLiteral("colour at column %1, row %2").arg(x).arg(y)));
                    const int level = qRed(c);
                    if (level != 0 && level != kBackground && !greys.count(level))
                        ++strays;
                }
            }
        }
        QVERIFY2(strays <= p.strayAllowed, qPrintable(QStringLiteral("%1 pixels of other greys").arg(strays)));
    }

    // What the box or the window cuts off holds background only.
    void clipped_data() { addPictureRows(); }
    void clipped()
    {
        QFETCH(int, picture);
        const Picture &p = kPictures[std::size_t(picture)];
        const QImage image = forms::decodeBitmap24(readAsset(p.file));
        QVERIFY(!image.isNull());
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (x >= p.shownWidth || y >= p.shownHeight)
                    QVERIFY2(!isInk(image, x, y), qPrintable(QStringLiteral("ink cut off at column %1, row %2").arg(x).arg(y)));
    }

    void lines_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("line");
        for (std::size_t i = 0; i < kPictures.size(); ++i)
            for (std::size_t j = 0; j < kPictures[i].lines.size(); ++j)
                QTest::addRow("%s %s", kPictures[i].file, kPictures[i].lines[j].name) << int(i) << int(j);
    }
    void lines()
    {
        QFETCH(int, picture);
        QFETCH(int, line);
        const Picture &p = kPictures[std::size_t(picture)];
        const Line &expected = p.lines[std::size_t(line)];
        const QImage image = forms::decodeBitmap24(readAsset(p.file));
        QVERIFY(!image.isNull());
        const auto [firstRow, lastRow] = lineRows(p, std::size_t(line));
        const Measured m = measureLine(image, firstRow, lastRow);
        const QString got = QStringLiteral("measured columns %1-%2, rows %3-%4, baseline %5")
                                .arg(m.firstInk).arg(m.lastInk).arg(m.inkTop).arg(m.inkBottom).arg(m.baseline);
        const QString bottom = expected.inkBottom == kUnknown ? QStringLiteral("?") : QString::number(expected.inkBottom);
        qInfo("%s, %s: expected columns %d-%d, rows %d-%s, baseline %d; %s", p.question, expected.name,
              expected.firstInk, expected.lastInk, expected.inkTop, qPrintable(bottom), expected.baseline,
              qPrintable(got));
        QVERIFY2(m.firstInk >= 0, "no ink");
        QVERIFY2(std::abs(m.firstInk - expected.firstInk) <= 1, qPrintable(got));
        QVERIFY2(std::abs(m.lastInk - expected.lastInk) <= 3, qPrintable(got));
        QVERIFY2(std::abs(m.inkTop - expected.inkTop) <= 1, qPrintable(got));
        if (expected.inkBottom != kUnknown)
            QVERIFY2(std::abs(m.inkBottom - expected.inkBottom) <= 1, qPrintable(got));
        QVERIFY2(std::abs(m.baseline - expected.baseline) <= 1, qPrintable(got));

        if (expected.words.empty())
            return;
        QCOMPARE(m.words.size(), expected.words.size());
        for (std::size_t i = 0; i < expected.words.size(); ++i) {
            const QString word = QStringLiteral("word %1: expected %2-%3, measured %4-%5")
                                     .arg(i + 1)
                                     .arg(expected.words[i].first)
                                     .arg(expected.words[i].last)
                                     .arg(m.words[i].first)
                                     .arg(m.words[i].last);
            QVERIFY2(std::abs(m.words[i].first - expected.words[i].first) <= 3, qPrintable(word));
            QVERIFY2(std::abs(m.words[i].last - expected.words[i].last) <= 3, qPrintable(word));
        }
    }
};

QTEST_GUILESS_MAIN(PictureTextTest)
#include "picture_text_test.moc"
