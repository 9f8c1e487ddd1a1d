// The question pictures on a screen scaled by QT_SCALE_FACTOR (this suite runs once per factor, and
// once unscaled).
// At a whole factor each picture pixel becomes a square of screen pixels, exactly. At a fractional
// one the picture is filtered: its edges take in-between greys instead of whole repeated rows and
// columns, and yet every screen pixel stays within the colours of the picture pixels under it, so
// the picture keeps its place and scale under the option buttons.

#include "colours_under.h"
#include "committed_picture.h"
#include "quiz_fixture.h"

#include <QImage>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

QRgb opaque(QRgb c)
{
    return c | 0xff000000u;
}

} // namespace

class PictureScalingTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::setStopHandler(fixture::throwStop); }

    void pictureAtTheScreensScale_data()
    {
        QTest::addColumn<int>("window");
        for (int number = 1; number <= 10; ++number)
            QTest::addRow("Form%d", number) << number;
    }
    void pictureAtTheScreensScale()
    {
        QFETCH(int, window);
        const QImage bitmap = committedPicture(window).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!bitmap.isNull(), qPrintable(committedPicturePath(window)));

        fixture::Quiz quiz;
        quiz.registry.show(forms::formId(window));
        quiz::QuestionScreen &form = quiz.question(window);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const qreal factor = form.devicePixelRatioF();
        QCOMPARE(factor, qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0);
        const bool whole = isWholeScale(factor);

        const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto *picture1 = form.findChild<QWidget *>(QStringLiteral("Picture1"));
        const QRect box = picture1->geometry();
        // The screen pixels that show the picture: within the box, the window and the bitmap, and
        // off the option buttons (with a pixel to spare where a button's edge falls between pixels).
        const QRectF pictureArea = QRectF(box.topLeft(), bitmap.size()).intersected(QRectF(box)).intersected(QRectF(form.rect()));
        std::vector<QRectF> buttons;
        for (int which = 1; which <= 3; ++which) {
            QWidget *option = quiz.option(window, which);
            buttons.push_back(QRectF(option->mapTo(&form, QPoint(0, 0)), option->size()).adjusted(-1, -1, 1, 1));
        }

        QSet<QRgb> pictureColours;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x)
                pictureColours.insert(opaque(bitmap.pixel(x, y)));
        }

        int inked = 0;      // screen pixels off the background
        int inBetween = 0;  // of those, colours the picture does not have
        const int left = int(std::ceil(pictureArea.left() * factor));
        const int top = int(std::ceil(pictureArea.top() * factor));
        const int right = int(std::floor(pictureArea.right() * factor)); // exclusive
        const int bottom = int(std::floor(pictureArea.bottom() * factor));
        QVERIFY(right <= shown.width() && bottom <= shown.height());
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const QPointF logical((x + 0.5) / factor, (y + 0.5) / factor);
                if (std::any_of(buttons.begin(), buttons.end(), [&](const QRectF &r) { return r.contains(logical); }))
                    continue;
                const QRgb seen = opaque(shown.pixel(x, y));
                // At a fractional factor a filter may reach the neighbours of the pixels overlapped.
                const ColourRange under = coloursUnder(bitmap, QPointF(box.topLeft()) * factor, factor, whole ? 0 : 1, x, y);
                if (!under.holds(seen, whole ? 0 : 2))
                    QFAIL(qPrintable(QStringLiteral("screen pixel %1, %2 is %3, outside the colours of picture pixels %4..%5, %6..%7")
                                         .arg(x).arg(y).arg(QColor(seen).name())
                                         .arg(under.pixels.left()).arg(under.pixels.right()).arg(under.pixels.top()).arg(under.pixels.bottom())));
                if (seen != opaque(qRgb(0xEA, 0xEA, 0xEA))) {
                    ++inked;
                    inBetween += !pictureColours.contains(seen);
                }
            }
        }
        QVERIFY(inked > 1000);
        if (whole) {
            QCOMPARE(inBetween, 0);
        } else {
            // Repeating whole pixels would leave no colour that the picture lacks.
            QVERIFY2(inBetween * 5 > inked, qPrintable(QStringLiteral("%1 of %2 inked screen pixels have in-between colours").arg(inBetween).arg(inked)));
        }
    }
};

QTEST_MAIN(PictureScalingTest)
#include "picture_scaling_test.moc"
