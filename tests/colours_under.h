#pragma once

// What a scaled picture may show on the screen: each screen pixel takes its colour from the picture
// pixels it overlaps, exactly one at a whole scale; a filter at a fractional scale may reach their
// neighbours too, and mixes their colours without leaving their range.

#include <QImage>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>

inline bool isWholeScale(double scale)
{
    return scale == std::round(scale);
}

struct ColourRange {
    QRect pixels; // the picture pixels it was taken from
    std::array<int, 3> lo{255, 255, 255};
    std::array<int, 3> hi{0, 0, 0};

    bool holds(QRgb colour, int tolerance) const
    {
        const std::array<int, 3> channels{qRed(colour), qGreen(colour), qBlue(colour)};
        for (std::size_t k = 0; k < 3; ++k) {
            if (channels[k] < lo[k] - tolerance || channels[k] > hi[k] + tolerance)
                return false;
        }
        return true;
    }
};

// The colours of the picture pixels under screen pixel (x, y), for a picture whose corner stands
// at screen pixel `origin`, drawn `scale` times its size; `spare` more picture pixels on each side.
inline ColourRange coloursUnder(const QImage &picture, QPointF origin, double scale, int spare, int x, int y)
{
    ColourRange range;
    const int x0 = std::max(0, int(std::floor((x - origin.x()) / scale)) - spare);
    const int y0 = std::max(0, int(std::floor((y - origin.y()) / scale)) - spare);
    const int x1 = std::min(picture.width() - 1, int(std::ceil((x + 1 - origin.x()) / scale)) - 1 + spare);
    const int y1 = std::min(picture.height() - 1, int(std::ceil((y + 1 - origin.y()) / scale)) - 1 + spare);
    range.pixels = QRect(QPoint(x0, y0), QPoint(x1, y1));
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            const QRgb c = picture.pixel(px, py);
            const std::array<int, 3> channels{qRed(c), qGreen(c), qBlue(c)};
            for (std::size_t k = 0; k < 3; ++k) {
                range.lo[k] = std::min(range.lo[k], channels[k]);
                range.hi[k] = std::max(range.hi[k], channels[k]);
            }
        }
    }
    return range;
}
