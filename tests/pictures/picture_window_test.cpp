// Each question window shows its picture: unscaled from Picture1's top-left corner, cut off at the
// box's and the window's edges, with the box's own background where the box is larger than the
// picture, and the window's surface outside the box. The geometry is transcribed from the windows'
// layouts; the pictures are the committed bitmaps.

#include "forms/bitmap.h"
#include "quiz_fixture.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <algorithm>

#include <vector>

namespace {

struct WindowPictures {
    int number;
    QSize client;
    QRect box; // Picture1, in client pixels
    QSize bitmap;
};

// clang-format off
const std::vector<WindowPictures> kWindows = {
    {1,  {558, 156}, {0, 0, 553, 113}, {559, 119}},
    {2,  {415, 140}, {0, 0, 417, 105}, {423, 106}},
    {3,  {566, 134}, {0, 0, 569, 97},  {569, 101}},
    {4,  {498, 164}, {0, 0, 497, 121}, {505, 122}},
    {5,  {370, 164}, {0, 0, 369, 121}, {370, 119}}, // two rows of the box's own background below
    {6,  {371, 157}, {8, 0, 361, 121}, {364, 117}}, // 8 px in; four rows of the box's background below
    {7,  {520, 155}, {0, 0, 521, 113}, {523, 117}},
    {8,  {414, 197}, {0, 0, 409, 161}, {413, 163}},
    {9,  {427, 300}, {0, 0, 433, 257}, {434, 258}},
    {10, {454, 301}, {0, 0, 457, 257}, {457, 258}},
};
// clang-format on

QString assetPath(int number)
{
    return qEnvironmentVariable("QUIZ_SOURCE_DIR", QStringLiteral(".")) +
           QStringLiteral("/assets/question%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
}

bool sameColour(QRgb a, QRgb b)
{
    return qRed(a) == qRed(b) && qGreen(a) == qGreen(b) && qBlue(a) == qBlue(b);
}

QString colourName(QRgb c)
{
    return QColor(c).name();
}

} // namespace

class PictureWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::setStopHandler(fixture::throwStop); }

    void windowShowsItsPicture_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(kWindows.size()); ++i)
            QTest::addRow("Form%d", kWindows[std::size_t(i)].number) << i;
    }
    void windowShowsItsPicture()
    {
        QFETCH(int, row);
        const WindowPictures &w = kWindows[std::size_t(row)];

        QFile file(assetPath(w.number));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QImage bitmap = forms::decodeBitmap24(file.readAll());
        QVERIFY(!bitmap.isNull());
        QCOMPARE(bitmap.size(), w.bitmap);

        fixture::Quiz quiz;
        quiz.registry.show(forms::formId(w.number));
        quiz::QuestionScreen &form = quiz.question(w.number);
        QVERIFY(form.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const QImage shown = form.grab().toImage();
        QCOMPARE(shown.size(), w.client);
        const QRgb surface = form.palette().color(QPalette::Window).rgb();
        QVERIFY2(!sameColour(surface, qRgb(0xEA, 0xEA, 0xEA)),
                 "the window's surface has the pictures' background colour, so the test could not tell them apart");

        auto *picture1 = form.findChild<QWidget *>(QStringLiteral("Picture1"));
        QVERIFY(picture1);
        QCOMPARE(picture1->geometry(), w.box);

        // The controls that may cover the box (the option buttons, in front of it) or the window's
        // surface outside it (those and "Далее"); the empty label shows the surface.
        std::vector<QRect> inFrontOfBox;
        for (int which = 1; which <= 3; ++which) {
            QWidget *option = quiz.option(w.number, which);
            QVERIFY(option);
            inFrontOfBox.push_back(QRect(option->mapTo(&form, QPoint(0, 0)), option->size()));
        }
        std::vector<QRect> onSurface = inFrontOfBox;
        onSurface.push_back(quiz.command(w.number)->geometry());
        const auto covered = [](const std::vector<QRect> &rects, QPoint p) {
            return std::any_of(rects.begin(), rects.end(), [p](const QRect &r) { return r.contains(p); });
        };

        int pictureSeen = 0;
        int boxBackgroundSeen = 0;
        for (int y = 0; y < w.client.height(); ++y) {
            for (int x = 0; x < w.client.width(); ++x) {
                const QPoint p(x, y);
                QRgb expected;
                QString what;
                if (w.box.contains(p)) {
                    if (covered(inFrontOfBox, p))
                        continue;
                    const QPoint inBox = p - w.box.topLeft();
                    if (bitmap.rect().contains(inBox)) {
                        expected = bitmap.pixel(inBox);
                        what = QStringLiteral("bitmap pixel %1, %2").arg(inBox.x()).arg(inBox.y());
                        ++pictureSeen;
                    } else {
                        expected = surface;
                        what = QStringLiteral("the box's own background");
                        ++boxBackgroundSeen;
                    }
                } else {
                    if (covered(onSurface, p))
                        continue;
                    expected = surface;
                    what = QStringLiteral("the window's surface");
                }
                const QRgb actual = shown.pixel(p);
                if (!sameColour(actual, expected))
                    QFAIL(qPrintable(QStringLiteral("client pixel %1, %2 is %3, not %4 (%5)")
                                         .arg(x).arg(y).arg(colourName(actual), colourName(expected), what)));
            }
        }
        const QRect boxShown = w.box.intersected(QRect(QPoint(0, 0), w.client));
        const QSize bitmapShown = boxShown.size().boundedTo(w.bitmap);
        QVERIFY(pictureSeen > 0);
        QVERIFY(pictureSeen <= bitmapShown.width() * bitmapShown.height());
        // Where the box is larger than the bitmap, its own background shows: Form5 two rows, Form6 four.
        const int boxBackgroundRows = qMax(0, boxShown.height() - w.bitmap.height());
        const int boxBackgroundColumns = qMax(0, boxShown.width() - w.bitmap.width());
        if (boxBackgroundRows == 0 && boxBackgroundColumns == 0)
            QCOMPARE(boxBackgroundSeen, 0);
        else
            QVERIFY(boxBackgroundSeen > 0);
        if (w.number == 5)
            QCOMPARE(boxBackgroundRows, 2);
        if (w.number == 6)
            QCOMPARE(boxBackgroundRows, 4);
    }
};

QTEST_MAIN(PictureWindowTest)
#include "picture_window_test.moc"
