// Measures the committed pictures of questions 9 and 10 (the distance-time and the speed-time graph).
// Every number here is written down by hand, not taken from the tool that draws the pictures, so a
// slip in the tool's data is caught instead of copied.

#include "forms/bitmap.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

namespace {

constexpr int kBackground = 0xEA;

const std::set<int> kPerceptualGreys
    = {0x00, 0x47, 0x5F, 0x72, 0x81, 0x8E, 0x99, 0xA4, 0xAD, 0xB6, 0xBF, 0xC7, 0xCE, 0xD6, 0xDC, kBackground};
const std::set<int> kSixteenthGreys = {0, 15, 29, 44, 59, 73, 88, 102, 117, 132, 146, 161, 176, 190, 205, kBackground};

bool isGrey(QRgb p)
{
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}
bool isBackground(QRgb p)
{
    return isGrey(p) && qRed(p) == kBackground;
}
// Ink of text, labels and black lines on the paper: a grey darker than the background.
bool isInk(QRgb p)
{
    return isGrey(p) && qRed(p) < kBackground;
}
bool isGreen(QRgb p)
{
    return qGreen(p) > qRed(p);
}
// Black or nearly so, also where a black line lies over a green one.
bool isDark(QRgb p)
{
    return qGreen(p) < 0x80;
}
// A pixel of a grid line as drawn, not darkened by anything laid over it.
bool isGridGreen(QRgb p)
{
    return isGreen(p) && qGreen(p) >= 253;
}
bool isWhite(QRgb p)
{
    return p == qRgb(0xFF, 0xFF, 0xFF);
}

QString assetPath(const QString &picture)
{
    return qEnvironmentVariable("QUIZ_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/assets/") + picture
        + QStringLiteral(".bmp");
}

// The ink box of the pixels in `area` that satisfy `accept`; empty when there are none.
template <typename Accept> QRect boxOf(const QImage &image, QRect area, Accept accept)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (accept(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The baseline: the lowest row that carries a good share of the line's black (descenders, commas and
// the feet of "д" carry only a little).
int baselineOf(const QImage &image, QRect band)
{
    QList<int> counts;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        int count = 0;
        for (int x = band.left(); x <= band.right(); ++x)
            count += qRed(image.pixel(x, y)) < 0x80 && isGrey(image.pixel(x, y));
        counts.append(count);
    }
    const int most = *std::max_element(counts.cbegin(), counts.cend());
    int baseline = -1;
    for (int i = 0; i < counts.size(); ++i)
        if (counts[i] * 10 >= most * 3)
            baseline = band.top() + i;
    return baseline;
}

bool near(int actual, int expected, int tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

QString hex(QRgb p)
{
    return QStringLiteral("#%1").arg(p & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Checks a measured ink box against the expected one, within (left, right) and (top, bottom) tolerances.
void compareBox(QRect measured, QRect expected, int leftTolerance, int rightTolerance, int rowTolerance)
{
    QVERIFY2(!measured.isEmpty(), "no ink where it was expected");
    const QByteArray what = QStringLiteral("measured columns %1-%2 rows %3-%4, expected %5-%6, %7-%8")
                                .arg(measured.left())
                                .arg(measured.right())
                                .arg(measured.top())
                                .arg(measured.bottom())
                                .arg(expected.left())
                                .arg(expected.right())
                                .arg(expected.top())
                                .arg(expected.bottom())
                                .toUtf8();
    QVERIFY2(near(measured.left(), expected.left(), leftTolerance), what);
    QVERIFY2(near(measured.right(), expected.right(), rightTolerance), what);
    QVERIFY2(near(measured.top(), expected.top(), rowTolerance), what);
    QVERIFY2(near(measured.bottom(), expected.bottom(), rowTolerance), what);
}

QRect span(int left, int right, int top, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

class PictureGraphTest final : public QObject {
    Q_OBJECT

private:
    QImage picture(const QString &name) const
    {
        return name == QLatin1String("question09") ? m_question9 : m_question10;
    }

    QImage m_question9;
    QImage m_question10;

private slots:
    void initTestCase();

    void format_data();
    void format();
    void drawnOnlyWhereDescribed_data();
    void drawnOnlyWhereDescribed();
    void cutOffPartsAreBackground_data();
    void cutOffPartsAreBackground();
    void textKeepsToItsGreys_data();
    void textKeepsToItsGreys();
    void everyPixelHasEqualRedAndBlue_data();
    void everyPixelHasEqualRedAndBlue();

    void textLines_data();
    void textLines();
    void words_data();
    void words();
    void doubleBlankOnQuestion9();

    void axes_data();
    void axes();
    void acrossAxes_data();
    void acrossAxes();
    void arrowheads_data();
    void arrowheads();

    void gridLines_data();
    void gridLines();
    void gridCrossingsAreDeeperGreen_data();
    void gridCrossingsAreDeeperGreen();
    void noDarkenedGreen_data();
    void noDarkenedGreen();
    void ticks_data();
    void ticks();
    void lightLineBesideQuestion10Grid_data();
    void lightLineBesideQuestion10Grid();

    void labels_data();
    void labels();

    void distanceLineCrossesGrid_data();
    void distanceLineCrossesGrid();
    void distanceLineOverGrid_data();
    void distanceLineOverGrid();
    void distanceLineEndsOnCrossing();
    void speedLine();

    void whiteEdgeOnlyAroundQuestion10Graph();
};

void PictureGraphTest::initTestCase()
{
    m_question9 = forms::loadBitmap24(assetPath(QStringLiteral("question09")));
    m_question10 = forms::loadBitmap24(assetPath(QStringLiteral("question10")));
    QVERIFY2(!m_question9.isNull(), qPrintable(assetPath(QStringLiteral("question09"))));
    QVERIFY2(!m_question10.isNull(), qPrintable(assetPath(QStringLiteral("question10"))));
}

// --- the bitmap as a whole ---------------------------------------------------------------------------

// clang-format off
void PictureGraphTest::format_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("question 9") << "question09" << 434 << 258;
    QTest::newRow("question 10") << "question10" << 457 << 258;
}
// clang-format on

void PictureGraphTest::format()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFile file(assetPath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto header = forms::readBitmapHeader(file.readAll());
    QVERIFY(header.has_value());
    QCOMPARE(header->bitsPerPixel, 24);
    QCOMPARE(header->compression, 0);
    QCOMPARE(header->width, width);
    QCOMPARE(std::abs(header->height), height);
    QCOMPARE(picture(name).size(), QSize(width, height));
}

// clang-format off
void PictureGraphTest::drawnOnlyWhereDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QRect>>("areas"); // question, answers, graph
    QTest::addColumn<QRect>("allDrawn");
    QTest::newRow("question 9") << "question09"
                                << QList<QRect>{span(12, 418, 10, 69), span(59, 106, 139, 194), span(174, 348, 90, 241)}
                                << span(12, 418, 10, 241);
    QTest::newRow("question 10") << "question10"
                                 << QList<QRect>{span(9, 445, 12, 71), span(72, 110, 142, 196), span(154, 345, 95, 248)}
                                 << span(9, 445, 12, 248);
}
// clang-format on

void PictureGraphTest::drawnOnlyWhereDescribed()
{
    QFETCH(QString, name);
    QFETCH(QList<QRect>, areas);
    QFETCH(QRect, allDrawn);
    const QImage image = picture(name);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (isBackground(p))
                continue;
            const bool described = std::any_of(areas.cbegin(), areas.cend(),
                                               [&](QRect area) { return area.adjusted(-1, -1, 1, 1).contains(x, y); });
            QVERIFY2(described,
                     qPrintable(QStringLiteral("%1 at (%2, %3) outside everything drawn").arg(hex(p)).arg(x).arg(y)));
        }
    compareBox(boxOf(image, image.rect(), [](QRgb p) { return !isBackground(p); }), allDrawn, 1, 1, 1);
}

// clang-format off
void PictureGraphTest::cutOffPartsAreBackground_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shownWidth");  // the window's client width
    QTest::addColumn<int>("shownHeight"); // the picture box's height
    QTest::newRow("question 9") << "question09" << 427 << 257;
    QTest::newRow("question 10") << "question10" << 454 << 257;
}
// clang-format on

void PictureGraphTest::cutOffPartsAreBackground()
{
    QFETCH(QString, name);
    QFETCH(int, shownWidth);
    QFETCH(int, shownHeight);
    const QImage image = picture(name);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x >= shownWidth || y >= shownHeight)
                QVERIFY2(isBackground(image.pixel(x, y)), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

// clang-format off
void PictureGraphTest::textKeepsToItsGreys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QRect>>("textAreas");
    QTest::addColumn<bool>("perceptual");
    QTest::newRow("question 9") << "question09" << QList<QRect>{span(12, 418, 10, 69), span(59, 106, 139, 194)} << true;
    QTest::newRow("question 10") << "question10" << QList<QRect>{span(9, 445, 12, 71), span(72, 110, 142, 196)}
                                 << false;
}
// clang-format on

void PictureGraphTest::textKeepsToItsGreys()
{
    QFETCH(QString, name);
    QFETCH(QList<QRect>, textAreas);
    QFETCH(bool, perceptual);
    const std::set<int> &greys = perceptual ? kPerceptualGreys : kSixteenthGreys;
    const QImage image = picture(name);
    for (QRect area : textAreas)
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY2(isGrey(p) && greys.count(qRed(p)),
                         qPrintable(QStringLiteral("%1 at (%2, %3)").arg(hex(p)).arg(x).arg(y)));
            }
}

// clang-format off
void PictureGraphTest::everyPixelHasEqualRedAndBlue_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("question 9") << "question09";
    QTest::newRow("question 10") << "question10";
}
// clang-format on

void PictureGraphTest::everyPixelHasEqualRedAndBlue()
{
    QFETCH(QString, name);
    const QImage image = picture(name);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY2(qRed(p) == qBlue(p), qPrintable(QStringLiteral("%1 at (%2, %3)").arg(hex(p)).arg(x).arg(y)));
        }
}

// --- the question and its answers --------------------------------------------------------------------

// clang-format off
void PictureGraphTest::textLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("band"); // where to look: the line's rows with a little room, left of the graph
    QTest::addColumn<QRect>("ink");
    QTest::addColumn<int>("baseline");

    QTest::newRow("9: question, 1st line") << "question09" << span(0, 433, 2, 30) << span(12, 418, 10, 26) << 22;
    QTest::newRow("9: question, 2nd line") << "question09" << span(0, 433, 31, 50) << span(12, 341, 36, 48) << 44;
    QTest::newRow("9: question, 3rd line") << "question09" << span(0, 433, 51, 75) << span(13, 305, 54, 69) << 65;
    QTest::newRow("9: 80 м/с") << "question09" << span(0, 160, 132, 156) << span(60, 106, 139, 151) << 151;
    QTest::newRow("9: 40 м/с") << "question09" << span(0, 160, 157, 177) << span(59, 106, 161, 173) << 173;
    QTest::newRow("9: 5 м/с") << "question09" << span(0, 160, 178, 200) << span(59, 97, 182, 194) << 194;

    QTest::newRow("10: question, 1st line") << "question10" << span(0, 456, 2, 32) << span(9, 445, 12, 28) << 24;
    QTest::newRow("10: question, 2nd line") << "question10" << span(0, 456, 33, 52) << span(9, 299, 37, 49) << 45;
    QTest::newRow("10: question, 3rd line") << "question10" << span(0, 456, 53, 80) << span(10, 354, 55, 71) << 67;
    QTest::newRow("10: 80 м") << "question10" << span(0, 150, 135, 158) << span(73, 106, 142, 153) << 153;
    QTest::newRow("10: 20 м") << "question10" << span(0, 150, 159, 179) << span(72, 106, 164, 175) << 175;
    QTest::newRow("10: 100м") << "question10" << span(0, 150, 180, 202) << span(73, 110, 185, 196) << 196;
}
// clang-format on

void PictureGraphTest::textLines()
{
    QFETCH(QString, name);
    QFETCH(QRect, band);
    QFETCH(QRect, ink);
    QFETCH(int, baseline);
    const QImage image = picture(name);
    compareBox(boxOf(image, band, isInk), ink, 1, 3, 1);
    const int measuredBaseline = baselineOf(image, band);
    QVERIFY2(near(measuredBaseline, baseline, 1), qPrintable(QStringLiteral("baseline %1").arg(measuredBaseline)));
}

namespace {

// The words of a line: runs of ink columns separated by at least `gap` columns of background.
QList<QPair<int, int>> wordsOf(const QImage &image, QRect band, int gap = 3)
{
    QList<QPair<int, int>> words;
    int blank = gap;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool ink = false;
        for (int y = band.top(); y <= band.bottom() && !ink; ++y)
            ink = isInk(image.pixel(x, y));
        if (!ink) {
            ++blank;
            continue;
        }
        if (blank >= gap)
            words.append({x, x});
        words.last().second = x;
        blank = 0;
    }
    return words;
}

} // namespace

// clang-format off
void PictureGraphTest::words_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("last");

    QTest::newRow("9: На рисунке  представлен ...") << "question09" << span(0, 433, 2, 30)
                                                     << QList<int>{12, 38, 113, 217, 278, 382}
                                                     << QList<int>{31, 102, 210, 271, 376, 418};
    QTest::newRow("10: На рисунке представлен ...") << "question10" << span(0, 456, 2, 32)
                                                     << QList<int>{9, 35, 105, 209, 269, 375}
                                                     << QList<int>{28, 99, 202, 263, 369, 445};
    QTest::newRow("10: равномерного движения ...") << "question10" << span(0, 456, 33, 52)
                                                    << QList<int>{9, 126, 209, 231} << QList<int>{120, 203, 225, 299};
    QTest::newRow("10: Определите путь, ...") << "question10" << span(0, 456, 53, 80)
                                             << QList<int>{10, 109, 155, 258, 309, 330, 345}
                                             << QList<int>{103, 148, 253, 304, 323, 337, 354};
}
// clang-format on

void PictureGraphTest::words()
{
    QFETCH(QString, name);
    QFETCH(QRect, band);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, last);
    const auto measured = wordsOf(picture(name), band);
    QCOMPARE(measured.size(), first.size());
    for (int i = 0; i < measured.size(); ++i) {
        const QByteArray what = QStringLiteral("word %1 at %2-%3, expected %4-%5")
                                    .arg(i + 1)
                                    .arg(measured[i].first)
                                    .arg(measured[i].second)
                                    .arg(first[i])
                                    .arg(last[i])
                                    .toUtf8();
        QVERIFY2(near(measured[i].first, first[i], 1), what);
        QVERIFY2(near(measured[i].second, last[i], 3), what);
    }
}

void PictureGraphTest::doubleBlankOnQuestion9()
{
    // Two blanks between "рисунке" and "представлен" leave 10 px of paper, any other pair 5 to 7 px.
    const auto measured = wordsOf(m_question9, span(0, 433, 2, 30));
    QCOMPARE(measured.size(), 6);
    for (int i = 0; i + 1 < measured.size(); ++i) {
        const int paper = measured[i + 1].first - measured[i].second - 1;
        if (i == 1)
            QVERIFY2(paper >= 9 && paper <= 12, qPrintable(QString::number(paper)));
        else
            QVERIFY2(paper >= 4 && paper <= 8, qPrintable(QString::number(paper)));
    }
}

// --- axes and arrowheads -----------------------------------------------------------------------------

// clang-format off
void PictureGraphTest::axes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("at");    // the axis's column (vertical) or row
    QTest::addColumn<int>("from");  // its first pixel (row or column), within 1 px
    QTest::addColumn<int>("to");    // its last pixel, the tip of the t axis included
    QTest::newRow("9: s axis") << "question09" << true << 198 << 91 << 227;
    QTest::newRow("9: t axis") << "question09" << false << 224 << 194 << 335;
    QTest::newRow("10: v axis") << "question10" << true << 196 << 99 << 233;
    QTest::newRow("10: t axis, upper row") << "question10" << false << 229 << 192 << 331;
    QTest::newRow("10: t axis, lower row") << "question10" << false << 230 << 192 << 331;
}
// clang-format on

void PictureGraphTest::axes()
{
    QFETCH(QString, name);
    QFETCH(bool, vertical);
    QFETCH(int, at);
    QFETCH(int, from);
    QFETCH(int, to);
    const QImage image = picture(name);
    const QRect line = vertical ? span(at, at, from - 10, to + 10) : span(from - 10, to + 10, at, at);
    const QRect extent = boxOf(image, line, [](QRgb p) { return isGrey(p) && qRed(p) < 0xC0; });
    QVERIFY(!extent.isEmpty());
    const int first = vertical ? extent.top() : extent.left();
    const int last = vertical ? extent.bottom() : extent.right();
    QVERIFY2(near(first, from, 1) && near(last, to, 1), qPrintable(QStringLiteral("%1 to %2").arg(first).arg(last)));
}

// clang-format off
void PictureGraphTest::acrossAxes_data()
{
    // The greys of an axis across its width, at a point where nothing crosses it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QList<int>>("greys"); // from `start` rightwards (vertical axis) or downwards
    QTest::newRow("9: s axis") << "question09" << QPoint(197, 165) << true << QList<int>{0xDC, 0x26, 0xE5};
    QTest::newRow("9: t axis") << "question09" << QPoint(260, 223) << false << QList<int>{0xCB, 0x29, 0xF3};
    QTest::newRow("9: t axis, pale row to its end") << "question09" << QPoint(333, 225) << false << QList<int>{0xF3};
    QTest::newRow("9: t axis, tip") << "question09" << QPoint(334, 224) << true << QList<int>{0x29, 0x91};
    QTest::newRow("10: v axis") << "question10" << QPoint(195, 170) << true << QList<int>{0xCF, 0x28, 0xF3};
    QTest::newRow("10: t axis") << "question10" << QPoint(255, 229) << false << QList<int>{0x79, 0x5A};
}
// clang-format on

void PictureGraphTest::acrossAxes()
{
    QFETCH(QString, name);
    QFETCH(QPoint, start);
    QFETCH(bool, vertical);
    QFETCH(QList<int>, greys);
    const QImage image = picture(name);
    for (int i = 0; i < greys.size(); ++i) {
        const QPoint at = vertical ? start + QPoint(i, 0) : start + QPoint(0, i);
        const QRgb p = image.pixel(at);
        QVERIFY2(isGrey(p) && near(qRed(p), greys[i], 10),
                 qPrintable(QStringLiteral("%1 at (%2, %3), expected grey %4")
                                .arg(hex(p))
                                .arg(at.x())
                                .arg(at.y())
                                .arg(greys[i], 0, 16)));
    }
}

// clang-format off
void PictureGraphTest::arrowheads_data()
{
    // Each barb reaches its end; one pixel further out the paper shows. The head stands short of the
    // tip: between the tip and the barbs, the axis runs alone.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QPoint>>("barbEnds");   // dark
    QTest::addColumn<QList<QPoint>>("beyondBarbs"); // not dark
    QTest::addColumn<QList<QPoint>>("besideTip");  // not dark: where a head at the very tip would be
    QTest::newRow("9: s axis") << "question09" << QList<QPoint>{{196, 96}, {200, 96}, {197, 95}, {199, 95}}
                               << QList<QPoint>{{195, 97}, {201, 97}, {194, 96}, {202, 96}}
                               << QList<QPoint>{{197, 92}, {199, 92}};
    QTest::newRow("9: t axis") << "question09" << QList<QPoint>{{329, 222}, {329, 226}, {330, 223}, {330, 225}}
                               << QList<QPoint>{{328, 221}, {328, 227}, {329, 220}, {329, 228}}
                               << QList<QPoint>{{333, 223}, {333, 225}};
    QTest::newRow("10: v axis") << "question10" << QList<QPoint>{{194, 104}, {198, 104}}
                                << QList<QPoint>{{193, 105}, {199, 105}} << QList<QPoint>{{195, 100}, {197, 100}};
    QTest::newRow("10: t axis") << "question10" << QList<QPoint>{{325, 227}, {325, 232}}
                                << QList<QPoint>{{324, 226}, {324, 233}} << QList<QPoint>{{330, 228}, {330, 231}};
}
// clang-format on

void PictureGraphTest::arrowheads()
{
    QFETCH(QString, name);
    QFETCH(QList<QPoint>, barbEnds);
    QFETCH(QList<QPoint>, beyondBarbs);
    QFETCH(QList<QPoint>, besideTip);
    const QImage image = picture(name);
    for (QPoint at : barbEnds)
        QVERIFY2(isGrey(image.pixel(at)) && isDark(image.pixel(at)),
                 qPrintable(QStringLiteral("(%1, %2) %3").arg(at.x()).arg(at.y()).arg(hex(image.pixel(at)))));
    for (QPoint at : beyondBarbs + besideTip)
        QVERIFY2(!isDark(image.pixel(at)),
                 qPrintable(QStringLiteral("(%1, %2) %3").arg(at.x()).arg(at.y()).arg(hex(image.pixel(at)))));
}

// --- the grid ----------------------------------------------------------------------------------------

namespace {

// The run of green pixels around `around` along a line across the grid line at `across`.
QList<QRgb> greenRunAt(const QImage &image, bool vertical, int across, int around, int &start)
{
    QList<QRgb> run;
    start = -1;
    for (int i = around - 3; i <= around + 5; ++i) {
        const QRgb p = vertical ? image.pixel(i, across) : image.pixel(across, i);
        if (isGreen(p)) {
            if (run.isEmpty())
                start = i;
            run.append(p);
        } else if (!run.isEmpty()) {
            break;
        }
    }
    return run;
}

} // namespace

// clang-format off
void PictureGraphTest::gridLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QList<int>>("positions"); // its columns (vertical) or rows, in order
    QTest::addColumn<QList<int>>("colours");
    QTest::addColumn<int>("from"); // where the strongest of them begins and ends, along the line
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("samples"); // rows (or columns) where no other line crosses

    const QList<int> rows9{112, 212};
    const QList<int> columns9{208, 308};
    QTest::newRow("9: t = 1 s") << "question09" << true << QList<int>{221, 222} << QList<int>{0xAAFFAA, 0x33FE33} << 106 << 219 << rows9;
    QTest::newRow("9: t = 2 s") << "question09" << true << QList<int>{246, 247} << QList<int>{0x7CFF7C, 0x51FE51} << 106 << 219 << rows9;
    QTest::newRow("9: t = 3 s") << "question09" << true << QList<int>{270, 271} << QList<int>{0x4AFE4A, 0x86FE86} << 106 << 219 << rows9;
    QTest::newRow("9: t = 4 s") << "question09" << true << QList<int>{295, 296} << QList<int>{0x2EFE2E, 0xB4FEB4} << 106 << 219 << rows9;
    QTest::newRow("9: t = 5 s") << "question09" << true << QList<int>{319, 320, 321} << QList<int>{0xE5FFE5, 0x23FE23, 0xDDFFDD} << 106 << 219 << rows9;
    QTest::newRow("9: s = 25 m") << "question09" << false << QList<int>{106, 107} << QList<int>{0x8DFF8D, 0x44FE44} << 202 << 321 << columns9;
    QTest::newRow("9: s = 20 m") << "question09" << false << QList<int>{130, 131} << QList<int>{0x6BFE6B, 0x61FE61} << 202 << 321 << columns9;
    QTest::newRow("9: s = 15 m") << "question09" << false << QList<int>{153, 154} << QList<int>{0x44FE44, 0x8DFF8D} << 202 << 321 << columns9;
    QTest::newRow("9: s = 10 m") << "question09" << false << QList<int>{177, 178} << QList<int>{0x2FFE2F, 0xB0FEB0} << 202 << 321 << columns9;
    QTest::newRow("9: s = 5 m") << "question09" << false << QList<int>{199, 200, 201} << QList<int>{0xE6FFE6, 0x23FE23, 0xDAFFDA} << 202 << 321 << columns9;

    const QList<int> rows10{125, 195};
    const QList<int> columns10{208, 305};
    // The t lines run down to the axis, but their last three rows (226-228) lie under the ticks.
    QTest::newRow("10: t = 1") << "question10" << true << QList<int>{219, 220} << QList<int>{0x4DFE4D, 0x86FE86} << 114 << 225 << rows10;
    QTest::newRow("10: t = 2") << "question10" << true << QList<int>{243, 244, 245} << QList<int>{0xC9FEC9, 0x26FE26, 0xF6FEF6} << 114 << 225 << rows10;
    QTest::newRow("10: t = 3") << "question10" << true << QList<int>{267, 268} << QList<int>{0x48FE48, 0x8AFE8A} << 114 << 225 << rows10;
    QTest::newRow("10: t = 4") << "question10" << true << QList<int>{291, 292, 293} << QList<int>{0xC5FEC5, 0x28FE28, 0xF9FEF9} << 114 << 225 << rows10;
    QTest::newRow("10: t = 5") << "question10" << true << QList<int>{316, 317} << QList<int>{0x48FE48, 0x8AFE8A} << 114 << 225 << rows10;
    QTest::newRow("10: v = 25") << "question10" << false << QList<int>{114, 115} << QList<int>{0x5DFE5D, 0x73FE73} << 200 << 317 << columns10;
    QTest::newRow("10: v = 15") << "question10" << false << QList<int>{160, 161} << QList<int>{0x3DFE3D, 0x9DFE9D} << 200 << 317 << columns10;
    QTest::newRow("10: v = 10") << "question10" << false << QList<int>{183, 184} << QList<int>{0xA1FEA1, 0x39FE39} << 200 << 317 << columns10;
    QTest::newRow("10: v = 5") << "question10" << false << QList<int>{205, 206, 207} << QList<int>{0xF9FEF9, 0x28FE28, 0xC5FEC5} << 200 << 317 << columns10;
}
// clang-format on

void PictureGraphTest::gridLines()
{
    QFETCH(QString, name);
    QFETCH(bool, vertical);
    QFETCH(QList<int>, positions);
    QFETCH(QList<int>, colours);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, samples);
    const QImage image = picture(name);

    for (int across : samples) {
        int start = -1;
        const QList<QRgb> run = greenRunAt(image, vertical, across, positions.first(), start);
        QVERIFY2(near(start, positions.first(), 1), qPrintable(QStringLiteral("green begins at %1").arg(start)));
        QCOMPARE(run.size(), positions.size());
        for (int i = 0; i < run.size(); ++i) {
            const QRgb expected = QRgb(colours[i]);
            QVERIFY2(near(qRed(run[i]), qRed(expected), 8) && qGreen(run[i]) >= 253,
                     qPrintable(QStringLiteral("%1, expected %2").arg(hex(run[i]), hex(expected))));
        }
    }

    // Along its strongest pixel column (or row), the line runs from `from` to `to`.
    const auto strongest = std::min_element(colours.cbegin(), colours.cend(),
                                            [](int a, int b) { return qRed(QRgb(a)) < qRed(QRgb(b)); });
    const int at = positions[int(strongest - colours.cbegin())];
    const QRect line = vertical ? span(at, at, from - 8, to + 8) : span(from - 8, to + 8, at, at);
    const QRect extent = boxOf(image, line, isGreen);
    const int first = vertical ? extent.top() : extent.left();
    const int last = vertical ? extent.bottom() : extent.right();
    QVERIFY2(near(first, from, 1) && near(last, to, 1),
             qPrintable(QStringLiteral("green from %1 to %2").arg(first).arg(last)));
}

// clang-format off
void PictureGraphTest::gridCrossingsAreDeeperGreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("columns"); // the strongest column of each vertical line
    QTest::addColumn<QList<int>>("rows");    // the strongest row of each horizontal line
    QTest::addColumn<QList<QPoint>>("underBlack"); // crossings that the plotted line covers
    QTest::newRow("question 9") << "question09" << QList<int>{222, 247, 270, 295, 320} << QList<int>{200, 177, 153, 131, 107}
                                << QList<QPoint>{{222, 200}, {247, 177}, {270, 153}, {295, 131}};
    QTest::newRow("question 10") << "question10" << QList<int>{219, 244, 267, 292, 316} << QList<int>{206, 184, 160, 114}
                                 << QList<QPoint>{};
}
// clang-format on

void PictureGraphTest::gridCrossingsAreDeeperGreen()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, rows);
    QFETCH(QList<QPoint>, underBlack);
    const QImage image = picture(name);
    for (int x : columns)
        for (int y : rows) {
            if (underBlack.contains(QPoint(x, y)))
                continue;
            const QRgb crossing = image.pixel(x, y);
            // The same lines a few pixels away from the crossing.
            const QRgb alongColumn = image.pixel(x, y + 8);
            const QRgb alongRow = image.pixel(x + 8, y);
            const QByteArray what = QStringLiteral("(%1, %2) %3 against %4 and %5")
                                        .arg(x)
                                        .arg(y)
                                        .arg(hex(crossing), hex(alongColumn), hex(alongRow))
                                        .toUtf8();
            QVERIFY2(isGreen(crossing) && qGreen(crossing) >= 253, what);
            QVERIFY2(qRed(crossing) < std::min(qRed(alongColumn), qRed(alongRow)), what);
        }
}

// clang-format off
void PictureGraphTest::noDarkenedGreen_data()
{
    // Where a tick or the distance line meets a grid line, its greys hide the green there: no green
    // is left darkened by black laid over it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::newRow("question 9") << "question09" << QList<QRect>{span(0, 433, 0, 257)};
    // The speed line lets the t lines show through it, darkened, on rows 136 and 138.
    QTest::newRow("question 10, off the speed line") << "question10"
                                                     << QList<QRect>{span(0, 456, 0, 135), span(0, 456, 139, 257)};
}
// clang-format on

void PictureGraphTest::noDarkenedGreen()
{
    QFETCH(QString, name);
    QFETCH(QList<QRect>, areas);
    const QImage image = picture(name);
    for (QRect area : areas)
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY2(!isGreen(p) || isGridGreen(p),
                         qPrintable(QStringLiteral("%1 at (%2, %3)").arg(hex(p)).arg(x).arg(y)));
            }
}

// clang-format off
void PictureGraphTest::ticks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("vertical"); // a tick on the t axis, across its rows
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QList<int>>("colours"); // its grid line's greens
    QTest::addColumn<QList<int>>("axis");    // the rows (or columns) of the axis it crosses
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    const QList<int> tAxis9{223, 224, 225};
    const QList<int> sAxis9{197, 198, 199};
    QTest::newRow("9: t = 1 s") << "question09" << true << QList<int>{221, 222} << QList<int>{0xAAFFAA, 0x33FE33} << tAxis9 << 220 << 227;
    QTest::newRow("9: t = 2 s") << "question09" << true << QList<int>{246, 247} << QList<int>{0x7CFF7C, 0x51FE51} << tAxis9 << 220 << 227;
    QTest::newRow("9: t = 3 s") << "question09" << true << QList<int>{270, 271} << QList<int>{0x4AFE4A, 0x86FE86} << tAxis9 << 220 << 227;
    QTest::newRow("9: t = 4 s") << "question09" << true << QList<int>{295, 296} << QList<int>{0x2EFE2E, 0xB4FEB4} << tAxis9 << 220 << 227;
    QTest::newRow("9: t = 5 s") << "question09" << true << QList<int>{319, 320, 321} << QList<int>{0xE5FFE5, 0x23FE23, 0xDDFFDD} << tAxis9 << 220 << 227;
    QTest::newRow("9: s = 25 m") << "question09" << false << QList<int>{106, 107} << QList<int>{0x8DFF8D, 0x44FE44} << sAxis9 << 194 << 201;
    QTest::newRow("9: s = 20 m") << "question09" << false << QList<int>{130, 131} << QList<int>{0x6BFE6B, 0x61FE61} << sAxis9 << 194 << 201;
    QTest::newRow("9: s = 15 m") << "question09" << false << QList<int>{153, 154} << QList<int>{0x44FE44, 0x8DFF8D} << sAxis9 << 194 << 201;
    QTest::newRow("9: s = 10 m") << "question09" << false << QList<int>{177, 178} << QList<int>{0x2FFE2F, 0xB0FEB0} << sAxis9 << 194 << 201;
    QTest::newRow("9: s = 5 m") << "question09" << false << QList<int>{199, 200, 201} << QList<int>{0xE6FFE6, 0x23FE23, 0xDAFFDA} << sAxis9 << 194 << 201;

    // The t ticks begin on the last rows of their grid lines (226-228), above the axis.
    const QList<int> tAxis10{229, 230};
    const QList<int> vAxis10{195, 196, 197};
    QTest::newRow("10: t = 1") << "question10" << true << QList<int>{219, 220} << QList<int>{0x4DFE4D, 0x86FE86} << tAxis10 << 226 << 233;
    QTest::newRow("10: t = 2") << "question10" << true << QList<int>{243, 244, 245} << QList<int>{0xC9FEC9, 0x26FE26, 0xF6FEF6} << tAxis10 << 226 << 233;
    QTest::newRow("10: t = 3") << "question10" << true << QList<int>{267, 268} << QList<int>{0x48FE48, 0x8AFE8A} << tAxis10 << 226 << 233;
    QTest::newRow("10: t = 4") << "question10" << true << QList<int>{291, 292, 293} << QList<int>{0xC5FEC5, 0x28FE28, 0xF9FEF9} << tAxis10 << 226 << 233;
    QTest::newRow("10: t = 5") << "question10" << true << QList<int>{316, 317} << QList<int>{0x48FE48, 0x8AFE8A} << tAxis10 << 226 << 233;
    QTest::newRow("10: v = 25") << "question10" << false << QList<int>{114, 115} << QList<int>{0x5DFE5D, 0x73FE73} << vAxis10 << 192 << 199;
    QTest::newRow("10: v = 15") << "question10" << false << QList<int>{160, 161} << QList<int>{0x3DFE3D, 0x9DFE9D} << vAxis10 << 192 << 199;
    QTest::newRow("10: v = 10") << "question10" << false << QList<int>{183, 184} << QList<int>{0xA1FEA1, 0x39FE39} << vAxis10 << 192 << 199;
    QTest::newRow("10: v = 5") << "question10" << false << QList<int>{205, 206, 207} << QList<int>{0xF9FEF9, 0x28FE28, 0xC5FEC5} << vAxis10 << 192 << 199;
}
// clang-format on

void PictureGraphTest::ticks()
{
    QFETCH(QString, name);
    QFETCH(bool, vertical);
    QFETCH(QList<int>, positions);
    QFETCH(QList<int>, colours);
    QFETCH(QList<int>, axis);
    QFETCH(int, from);
    QFETCH(int, to);
    const QImage image = picture(name);
    const auto pixel = [&](int position, int along) {
        return vertical ? image.pixel(position, along) : image.pixel(along, position);
    };

    // Split like its grid line, in greys as strong as the greens, all along its length: also where it
    // still lies on the grid line, whose green it hides. Only on the axis do the two inks mix.
    for (int i = 0; i < positions.size(); ++i) {
        const int red = qRed(QRgb(colours[i]));
        for (int along = from; along <= to; ++along) {
            if (axis.contains(along))
                continue;
            const QRgb p = pixel(positions[i], along);
            const QByteArray what = QStringLiteral("%1 at %2 %3, %4 %5 where the line is %6")
                                        .arg(hex(p))
                                        .arg(vertical ? "column" : "row")
                                        .arg(positions[i])
                                        .arg(vertical ? "row" : "column")
                                        .arg(along)
                                        .arg(hex(QRgb(colours[i])))
                                        .toUtf8();
            if (red >= kBackground)
                QVERIFY2(!isInk(p), what);
            else
                QVERIFY2(isGrey(p) && near(qRed(p), red, 10), what);
        }
    }

    // From the axis outwards both ways, along the strongest pixels, the tick ends at `from` and `to`.
    const auto strongest = std::min_element(colours.cbegin(), colours.cend(),
                                            [](int a, int b) { return qRed(QRgb(a)) < qRed(QRgb(b)); });
    const int at = positions[int(strongest - colours.cbegin())];
    int first = axis.first();
    while (isInk(pixel(at, first - 1)))
        --first;
    int last = axis.last();
    while (isInk(pixel(at, last + 1)))
        ++last;
    QVERIFY2(first == from && last == to, qPrintable(QStringLiteral("tick from %1 to %2").arg(first).arg(last)));
}

// clang-format off
void PictureGraphTest::lightLineBesideQuestion10Grid_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("light"); // #FFFEFF, or else the plain background

    QTest::newRow("1st row of cells, left of t = 1") << QPoint(218, 125) << true;
    QTest::newRow("1st row of cells, right of t = 1") << QPoint(221, 125) << true;
    QTest::newRow("1st row of cells, left of t = 3") << QPoint(266, 125) << true;
    QTest::newRow("1st row of cells, right of t = 4") << QPoint(294, 125) << true;
    QTest::newRow("3rd row of cells, left of t = 2") << QPoint(242, 172) << true;
    QTest::newRow("3rd row of cells, right of t = 2") << QPoint(246, 172) << true;
    QTest::newRow("5th row of cells, left of t = 5") << QPoint(315, 218) << true;
    QTest::newRow("5th row of cells, right of t = 5") << QPoint(318, 218) << true;
    QTest::newRow("2nd row of cells, left of t = 1") << QPoint(218, 150) << true;
    QTest::newRow("2nd row of cells, right of t = 1") << QPoint(221, 150) << false;
    QTest::newRow("2nd row of cells, left of t = 3") << QPoint(266, 150) << false;
    QTest::newRow("2nd row of cells, left of t = 5") << QPoint(315, 150) << false;
    QTest::newRow("2nd row of cells, right of t = 5") << QPoint(318, 150) << true;
    QTest::newRow("4th row of cells, left of t = 1") << QPoint(218, 195) << false;
    QTest::newRow("4th row of cells, right of t = 3") << QPoint(269, 195) << false;
    QTest::newRow("4th row of cells, right of t = 5") << QPoint(318, 195) << true;
    QTest::newRow("above v = 25") << QPoint(250, 113) << true;
    QTest::newRow("below v = 25") << QPoint(250, 116) << true;
    QTest::newRow("above v = 15") << QPoint(250, 159) << false;
    QTest::newRow("below v = 15") << QPoint(250, 162) << true;
    QTest::newRow("above v = 10") << QPoint(250, 182) << true;
    QTest::newRow("below v = 10") << QPoint(250, 185) << false;
    QTest::newRow("above v = 5") << QPoint(250, 204) << false;
    QTest::newRow("below v = 5") << QPoint(250, 208) << true;
    QTest::newRow("band in the cell t 0-1, v 15-20, upper row") << QPoint(200, 158) << true;
    QTest::newRow("band in the cell t 0-1, v 15-20, lower row") << QPoint(210, 159) << true;
    QTest::newRow("above that band") << QPoint(210, 157) << false;
}
// clang-format on

void PictureGraphTest::lightLineBesideQuestion10Grid()
{
    QFETCH(QPoint, at);
    QFETCH(bool, light);
    const QRgb p = m_question10.pixel(at);
    if (light)
        QCOMPARE(hex(p), QStringLiteral("#FFFEFF"));
    else
        QVERIFY2(isBackground(p), qPrintable(hex(p)));
}

// --- labels ------------------------------------------------------------------------------------------

// clang-format off
void PictureGraphTest::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ink");

    QTest::newRow("9: s,м") << "question09" << span(174, 193, 91, 99);
    QTest::newRow("9: s of s,м") << "question09" << span(174, 178, 91, 98);
    QTest::newRow("9: comma of s,м") << "question09" << span(180, 182, 97, 99);
    QTest::newRow("9: м of s,м") << "question09" << span(184, 193, 91, 98);
    QTest::newRow("9: t,с") << "question09" << span(333, 347, 230, 241);
    QTest::newRow("9: t of t,с") << "question09" << span(333, 337, 230, 239);
    QTest::newRow("9: comma of t,с") << "question09" << span(339, 340, 238, 241);
    QTest::newRow("9: с of t,с") << "question09" << span(343, 347, 232, 239);
    QTest::newRow("9: 20") << "question09" << span(179, 190, 126, 135);
    QTest::newRow("9: 10") << "question09" << span(180, 190, 174, 183);
    QTest::newRow("9: 0") << "question09" << span(200, 204, 230, 239);
    QTest::newRow("9: 1") << "question09" << span(222, 224, 230, 239);
    QTest::newRow("9: 2") << "question09" << span(245, 250, 230, 239);
    QTest::newRow("9: 3") << "question09" << span(269, 274, 230, 239);
    QTest::newRow("9: 4") << "question09" << span(294, 299, 230, 239);
    QTest::newRow("9: 5") << "question09" << span(319, 323, 230, 239);

    QTest::newRow("10: v, м/с") << "question10" << span(156, 191, 96, 109);
    QTest::newRow("10: t,с") << "question10" << span(329, 343, 235, 246);
    QTest::newRow("10: 20") << "question10" << span(177, 188, 133, 142);
    QTest::newRow("10: 10") << "question10" << span(178, 188, 180, 189);
    QTest::newRow("10: 0") << "question10" << span(197, 203, 235, 244);
    QTest::newRow("10: 1") << "question10" << span(219, 222, 235, 244);
    QTest::newRow("10: 2") << "question10" << span(242, 247, 235, 244);
    QTest::newRow("10: 3") << "question10" << span(266, 271, 235, 244);
    QTest::newRow("10: 4") << "question10" << span(290, 296, 235, 244);
    QTest::newRow("10: 5") << "question10" << span(315, 320, 235, 244);
}
// clang-format on

void PictureGraphTest::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, ink);
    // Looking one pixel around the expected box finds a label up to a pixel off; one further off shows
    // cut at the edge of the search, or not at all, and fails.
    const QImage image = picture(name);
    compareBox(boxOf(image, ink.adjusted(-1, -1, 1, 1), isInk), ink, 1, 1, 1);
}

// --- the plotted lines -------------------------------------------------------------------------------

// clang-format off
void PictureGraphTest::distanceLineCrossesGrid_data()
{
    QTest::addColumn<int>("column"); // the strongest column of a t grid line
    QTest::addColumn<int>("top");    // the rows of the s grid line it should meet there
    QTest::addColumn<int>("bottom");
    QTest::newRow("t = 1 s, s = 5 m") << 222 << 199 << 201;
    QTest::newRow("t = 2 s, s = 10 m") << 247 << 177 << 178;
    QTest::newRow("t = 3 s, s = 15 m") << 270 << 153 << 154;
    QTest::newRow("t = 4 s, s = 20 m") << 295 << 130 << 131;
}
// clang-format on

void PictureGraphTest::distanceLineCrossesGrid()
{
    QFETCH(int, column);
    QFETCH(int, top);
    QFETCH(int, bottom);
    // Where the black line runs through the green column: the middle of its dark pixels there.
    double weight = 0;
    double sum = 0;
    for (int y = 108; y <= 218; ++y) {
        const QRgb p = m_question9.pixel(column, y);
        if (isDark(p)) {
            weight += 255 - qGreen(p);
            sum += (255 - qGreen(p)) * y;
        }
    }
    QVERIFY2(weight > 0, "the plotted line does not show over the grid line");
    const double crossing = sum / weight;
    QVERIFY2(crossing >= top - 1 && crossing <= bottom + 1, qPrintable(QString::number(crossing)));
}

// clang-format off
void PictureGraphTest::distanceLineOverGrid_data()
{
    // The rows around each crossing of grid lines that the line runs through: the s line's rows and
    // those in which the line passes the t line's columns.
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::newRow("t = 1 s, s = 5 m") << 196 << 205;
    QTest::newRow("t = 2 s, s = 10 m") << 173 << 182;
    QTest::newRow("t = 3 s, s = 15 m") << 149 << 158;
    QTest::newRow("t = 4 s, s = 20 m, where it ends") << 130 << 134;
}
// clang-format on

void PictureGraphTest::distanceLineOverGrid()
{
    QFETCH(int, top);
    QFETCH(int, bottom);
    const auto describe = [&](int x, int y) {
        return QStringLiteral("%1 at (%2, %3)").arg(hex(m_question9.pixel(x, y))).arg(x).arg(y).toUtf8();
    };
    for (int y = top; y <= bottom; ++y) {
        // Right of the ticks on the s axis and left of the t = 5 s line, the darkest pixel is the line's.
        int darkest = 203;
        for (int x = 204; x <= 300; ++x)
            if (qGreen(m_question9.pixel(x, y)) < qGreen(m_question9.pixel(darkest, y)))
                darkest = x;

        // Over the grid the line keeps its own greys: a near-black core with a grey either side, the
        // same as where it crosses bare paper.
        const QRgb black = m_question9.pixel(darkest, y);
        QVERIFY2(isGrey(black) && qRed(black) <= 0x24, describe(darkest, y));
        QVERIFY2(isInk(m_question9.pixel(darkest - 1, y)), describe(darkest - 1, y));
        QVERIFY2(isInk(m_question9.pixel(darkest + 1, y)), describe(darkest + 1, y));

        // Out to where the paper or an untouched grid line shows again, every pixel of it is grey.
        const auto ofTheLine = [&](int x) {
            const QRgb p = m_question9.pixel(x, y);
            return !isBackground(p) && !isGridGreen(p);
        };
        for (int step : {-1, 1})
            for (int x = darkest + step; ofTheLine(x); x += step)
                QVERIFY2(isGrey(m_question9.pixel(x, y)), describe(x, y));
    }
}

void PictureGraphTest::distanceLineEndsOnCrossing()
{
    // Inside the grid, away from the axes and the ticks, everything dark is the plotted line.
    const QRect dark = boxOf(m_question9, span(202, 330, 100, 219), isDark);
    QVERIFY(!dark.isEmpty());
    QVERIFY2(near(dark.right(), 295, 1) && near(dark.top(), 130, 1),
             qPrintable(QStringLiteral("ends at column %1, row %2").arg(dark.right()).arg(dark.top())));
    // Its upper end is the top-right pixel: the line rises to the right and stops there.
    QVERIFY(isDark(m_question9.pixel(295, 130)) || isDark(m_question9.pixel(295, 131)));
    // From the origin: its lowest dark pixels, just right of the s axis, lie at the t axis.
    const QRect start = boxOf(m_question9, span(200, 206, 212, 223), isDark);
    QVERIFY2(near(start.left(), 200, 1) && start.bottom() >= 221,
             qPrintable(QStringLiteral("%1, %2").arg(start.left()).arg(start.bottom())));
}

void PictureGraphTest::speedLine()
{
    // v = 20 m/s: black on row 137, from the v axis (column 195) to the t = 5 line (column 316).
    const QRect row137
        = boxOf(m_question10, span(192, 330, 137, 137), [](QRgb p) { return isGrey(p) && qRed(p) < 0x30; });
    QVERIFY2(near(row137.left(), 195, 1) && near(row137.right(), 316, 1),
             qPrintable(QStringLiteral("%1 to %2").arg(row137.left()).arg(row137.right())));
    // Its three rows, away from the grid lines; the v = 20 grid line does not show beside it.
    for (int x : {205, 230, 280, 310}) {
        const QList<int> greys{0xD2, 0x00, 0x25};
        for (int i = 0; i < greys.size(); ++i) {
            const QRgb p = m_question10.pixel(x, 136 + i);
            QVERIFY2(isGrey(p) && near(qRed(p), greys[i], 12),
                     qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(136 + i).arg(hex(p))));
        }
        QVERIFY(!isGreen(m_question10.pixel(x, 135)) && !isGreen(m_question10.pixel(x, 139)));
    }
    // Its tick on the v axis, left of where the line begins, lies on row 138.
    for (int x = 192; x <= 194; ++x) {
        QVERIFY2(isDark(m_question10.pixel(x, 138)), qPrintable(hex(m_question10.pixel(x, 138))));
        QVERIFY(!isDark(m_question10.pixel(x, 137)) && !isDark(m_question10.pixel(x, 139)));
    }
}

// --- the white edge of question 10's graph -----------------------------------------------------------

void PictureGraphTest::whiteEdgeOnlyAroundQuestion10Graph()
{
    // Around the black parts, the paper next to them is white nearly everywhere.
    const QRect graph = span(154, 345, 95, 248);
    int paper = 0;
    int white = 0;
    for (int y = graph.top(); y <= graph.bottom(); ++y)
        for (int x = graph.left(); x <= graph.right(); ++x) {
            const QRgb p = m_question10.pixel(x, y);
            if (!(isGrey(p) && qRed(p) < 0xA0))
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb next = m_question10.pixel(x + dx, y + dy);
                    paper += isBackground(next) || isWhite(next);
                    white += isWhite(next);
                }
        }
    QVERIFY(paper > 0);
    QVERIFY2(white * 10 >= paper * 9,
             qPrintable(QStringLiteral("%1 of %2 paper pixels beside black are white").arg(white).arg(paper)));

    // Nothing else has such an edge: not the text of question 10, nothing at all on question 9.
    QVERIFY(boxOf(m_question9, m_question9.rect(), isWhite).isEmpty());
    const QRect whiteOn10 = boxOf(m_question10, m_question10.rect(), isWhite);
    QVERIFY2(graph.contains(whiteOn10),
             qPrintable(QStringLiteral("white from (%1, %2) to (%3, %4)")
                            .arg(whiteOn10.left())
                            .arg(whiteOn10.top())
                            .arg(whiteOn10.right())
                            .arg(whiteOn10.bottom())));
}

QTEST_GUILESS_MAIN(PictureGraphTest)
#include "picture_graph_test.moc"
