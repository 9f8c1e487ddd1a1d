// Each question window shows its picture pixel for pixel from Picture1's top-left corner, with
// nothing drawn past the box or the window; where the picture ends inside the box, the box's
// background fills in, and outside the box the window's surface shows. The geometry is written out
// by hand from the windows' layouts; the pictures are the committed bitmaps.

#include "committed_picture.h"
#include "quiz_fixture.h"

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

        const QImage bitmap = committedPicture(w.number);
        QVERIFY2(!bitmap.isNull(), qPrintable(committedPicturePath(w.number)));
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
        // Around each round button its square shows the window's surface, not the picture behind
        // it: the 2 x 2 pixels in each corner of the square lie outside the round button.
        for (const QRect &square : inFrontOfBox) {
            for (int i = 0; i < 16; ++i) {
                const int dx = i & 1, dy = i >> 1 & 1;
                const QPoint p(i & 4 ? square.right() - dx : square.left() + dx, i & 8 ? square.bottom() - dy : square.top() + dy);
                const QRgb actual = shown.pixel(p);
                if (!sameColour(actual, surface))
                    QFAIL(qPrintable(QStringLiteral("client pixel %1, %2 in a corner of an option button's square is %3, not the surface %4")
                                         .arg(p.x()).arg(p.y()).arg(colourName(actual), colourName(surface))));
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

    // Keyboard focus on the picture box shows as a frame along the edges of the part of it that
    // the window shows, and leaves the question itself untouched. A window that has seen no key
    // shows no frame, even where the box has the focus from the start (Form1).
    void focusFrame_data() { windowShowsItsPicture_data(); }
    void focusFrame()
    {
        QFETCH(int, row);
        const WindowPictures &w = kWindows[std::size_t(row)];
        const QImage bitmap = committedPicture(w.number);
        QVERIFY2(!bitmap.isNull(), qPrintable(committedPicturePath(w.number)));

        fixture::Quiz quiz;
        quiz::QuestionScreen &form = quiz.reach(w.number);
        auto *picture1 = form.findChild<QWidget *>(QStringLiteral("Picture1"));
        QCOMPARE(picture1->hasFocus(), w.number == 1);

        const QRect frame = w.box.intersected(QRect(QPoint(0, 0), w.client));
        std::vector<QRect> options;
        for (int which = 1; which <= 3; ++which) {
            QWidget *option = quiz.option(w.number, which);
            options.push_back(QRect(option->mapTo(&form, QPoint(0, 0)), option->size()));
        }
        // The option buttons lie in front of the box, frame and all.
        const auto underOption = [&](QPoint p) { return std::any_of(options.begin(), options.end(), [p](const QRect &r) { return r.contains(p); }); };
        const QRgb surface = form.palette().color(QPalette::Window).rgb();
        // What the box shows without a frame: the picture, or its own background below and right of it.
        const auto unframed = [&](QPoint p) {
            const QPoint inBox = p - w.box.topLeft();
            return bitmap.rect().contains(inBox) ? bitmap.pixel(inBox) : surface;
        };
        const auto onFrame = [&](QPoint p) {
            return p.x() == frame.left() || p.x() == frame.right() || p.y() == frame.top() || p.y() == frame.bottom();
        };
        // The frame's pixels that must show it: off its corners, over the background, and not
        // under an option button, which lies in front of the box.
        std::vector<QPoint> markable;
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            for (int x = frame.left(); x <= frame.right(); ++x) {
                const QPoint p(x, y);
                const bool nearCorner = (x - frame.left() < 2 || frame.right() - x < 2) && (y - frame.top() < 2 || frame.bottom() - y < 2);
                const QRgb plain = unframed(p);
                if (onFrame(p) && !nearCorner && !underOption(p) && (sameColour(plain, qRgb(0xEA, 0xEA, 0xEA)) || sameColour(plain, surface)))
                    markable.push_back(p);
            }
        }
        QVERIFY(int(markable.size()) > 2 * (frame.width() + frame.height()) - 100);

        // Compares the window with the unframed box: inside the frame always pixel for pixel; on the
        // frame either the same, or clearly marked (not merely tinted) wherever it can show.
        const auto expectFrame = [&](bool framed, const char *when) {
            const QImage shown = form.grab().toImage();
            for (int y = frame.top(); y <= frame.bottom(); ++y) {
                for (int x = frame.left(); x <= frame.right(); ++x) {
                    const QPoint p(x, y);
                    if ((framed && onFrame(p)) || underOption(p))
                        continue;
                    if (!sameColour(shown.pixel(p), unframed(p)))
                        QFAIL(qPrintable(QStringLiteral("%1: client pixel %2, %3 is %4, not %5")
                                             .arg(when).arg(x).arg(y).arg(colourName(shown.pixel(p)), colourName(unframed(p)))));
                }
            }
            if (!framed)
                return;
            for (const QPoint p : markable) {
                const QRgb a = shown.pixel(p);
                const QRgb b = unframed(p);
                const int difference = std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
                if (difference < 40)
                    QFAIL(qPrintable(QStringLiteral("%1: client pixel %2, %3 on the frame is %4, hardly marked against %5")
                                         .arg(when).arg(p.x()).arg(p.y()).arg(colourName(a), colourName(b))));
            }
        };

        expectFrame(false, "before any key");
        if (QTest::currentTestFailed())
            return;

        // Form1: Tab leaves the box and Backtab comes back to it; elsewhere Tab goes from "Далее" to it.
        const std::vector<Qt::Key> keys = w.number == 1 ? std::vector<Qt::Key>{Qt::Key_Tab, Qt::Key_Backtab} : std::vector<Qt::Key>{Qt::Key_Tab};
        for (Qt::Key key : keys)
            fixture::pressKey(&form, key);
        QVERIFY(picture1->hasFocus());
        expectFrame(true, "with the focus from the keyboard");
        if (QTest::currentTestFailed())
            return;

        fixture::pressKey(&form, Qt::Key_Tab);
        QVERIFY(!picture1->hasFocus());
        expectFrame(false, "after the focus has left");
    }
};

QTEST_MAIN(PictureWindowTest)
#include "picture_window_test.moc"
