/*
 * Sets the rules by which graph parts are laid onto a Canvas, one pixel at a time. Ink scales a
 * pixel toward black by its coverage. A green grid colour replaces non-green pixels and blends
 * with green ones. Pale colours land only on exact background pixels. A cover first turns green
 * back to background before inking. The run, tick and line functions all go through these rules,
 * so the order of calls decides the result: a pale rim laid after ink leaves the ink alone, and a
 * tick laid after a grid line hides it. edgeAround needs a copy of the canvas taken before the
 * black parts were drawn. drawLabel renders onto its own scratch canvas and only then writes greys
 * onto the target.
 */
#include "graph.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace picture_maker {

namespace {

std::uint8_t channel(double value)
{
    // The value is rounded first and then clamped, so 255.6 gives 256 and then 255, and any
    // negative value gives 0.
    return std::uint8_t(std::clamp(std::lround(value), 0L, 255L));
}

bool isGreen(Rgb colour)
{
    // Greys, including the background, have equal channels, so they never count as green.
    return colour.g > colour.r;
}

int brightness(Rgb colour)
{
    // Ranges from 0 to 765. edgeAround only compares two of these sums.
    return colour.r + colour.g + colour.b;
}

void greenPixel(Canvas &canvas, int x, int y, Rgb colour)
{
    if (!canvas.contains(x, y))
        return;
    const Rgb under = canvas.pixel(x, y);
    // A non-green pixel (paper, ink or pale) is simply replaced by the grid colour.
    if (!isGreen(under)) {
        canvas.setPixel(x, y, colour);
        return;
    }
    // Each green lets through its share of white's red and blue; two of them let through the product.
    const auto filter = [](std::uint8_t a, std::uint8_t b) { return channel(a * b / 255.0); };
    canvas.setPixel(x, y, {filter(under.r, colour.r), std::min(under.g, colour.g), filter(under.b, colour.b)});
}

void palePixel(Canvas &canvas, int x, int y, Rgb colour)
{
    // This needs exact equality with the background, so ink, green and an earlier pale colour are
    // never overwritten.
    if (canvas.contains(x, y) && canvas.pixel(x, y) == kBackground)
        canvas.setPixel(x, y, colour);
}

} // namespace

void inkPixel(Canvas &canvas, int x, int y, double coverage)
{
    if (!canvas.contains(x, y) || coverage <= 0.0)
        return;
    // Coverage above 1 acts as 1. For example, coverage 0.25 over the background 0xEA (234) keeps
    // 0.75, so 234 * 0.75 = 175.5, which rounds to 176 in each channel.
    const double keep = 1.0 - std::min(coverage, 1.0);
    const Rgb under = canvas.pixel(x, y);
    canvas.setPixel(x, y, {channel(under.r * keep), channel(under.g * keep), channel(under.b * keep)});
}

void greyPixel(Canvas &canvas, int x, int y, std::uint8_t grey)
{
    // The coverage is chosen relative to the background: grey 117 gives 1 - 117 / 234 = 0.5,
    // turning a 234 pixel into 117. A grey equal to the background gives coverage 0, so nothing is
    // drawn. Over darker pixels the same coverage darkens them further.
    if (grey > kBackground.r)
        palePixel(canvas, x, y, picture_maker::grey(grey));
    else
        inkPixel(canvas, x, y, 1.0 - double(grey) / kBackground.r);
}

namespace {

// Ink that hides a green line under it: the green gives way to the paper before the ink goes on, so
// the pixel shows the grey the ink has there. Over other ink it darkens, as inkPixel does.
void coverPixel(Canvas &canvas, int x, int y, double coverage)
{
    if (!canvas.contains(x, y) || coverage <= 0.0)
        return;
    // Resetting the green to the background first makes the pixel end up exactly at the grey that
    // greyPixel would give on bare paper.
    if (isGreen(canvas.pixel(x, y)))
        canvas.setPixel(x, y, kBackground);
    inkPixel(canvas, x, y, coverage);
}

void coverGreyPixel(Canvas &canvas, int x, int y, std::uint8_t grey)
{
    // A grey lighter than the background gives negative coverage, which coverPixel ignores.
    coverPixel(canvas, x, y, 1.0 - double(grey) / kBackground.r);
}

} // namespace

void greyRunsDown(Canvas &canvas, std::span<const Stripe> columns, int fromRow, int toRow)
{
    // Runs include both ends, and fromRow > toRow draws nothing. Only the red channel is used, as
    // the grey level.
    for (const Stripe &stripe : columns)
        for (int y = fromRow; y <= toRow; ++y)
            greyPixel(canvas, stripe.at, y, stripe.colour.r);
}

void greyRunsAcross(Canvas &canvas, std::span<const Stripe> rows, int fromColumn, int toColumn)
{
    for (const Stripe &stripe : rows)
        for (int x = fromColumn; x <= toColumn; ++x)
            greyPixel(canvas, x, stripe.at, stripe.colour.r);
}

void greenRunsDown(Canvas &canvas, std::span<const Stripe> columns, int fromRow, int toRow)
{
    // The full stripe colour is passed on, since greenPixel blends each channel on its own.
    for (const Stripe &stripe : columns)
        for (int y = fromRow; y <= toRow; ++y)
            greenPixel(canvas, stripe.at, y, stripe.colour);
}

void greenRunsAcross(Canvas &canvas, std::span<const Stripe> rows, int fromColumn, int toColumn)
{
    for (const Stripe &stripe : rows)
        for (int x = fromColumn; x <= toColumn; ++x)
            greenPixel(canvas, x, stripe.at, stripe.colour);
}

namespace {

// Only the part of a green that is darker than the paper becomes ink; the faintest fringes vanish.
std::vector<Stripe> tickGreys(std::span<const Stripe> grid)
{
    std::vector<Stripe> greys;
    for (const Stripe &stripe : grid)
        if (stripe.colour.r < kBackground.r)
            greys.push_back({stripe.at, grey(stripe.colour.r)});
    return greys;
}

} // namespace

void tickDown(Canvas &canvas, std::span<const Stripe> gridColumns, int fromRow, int toRow)
{
    // coverGreyPixel is used rather than greyPixel so that the part of the tick lying on the grid
    // line shows grey, not darkened green.
    for (const Stripe &stripe : tickGreys(gridColumns))
        for (int y = fromRow; y <= toRow; ++y)
            coverGreyPixel(canvas, stripe.at, y, stripe.colour.r);
}

void tickAcross(Canvas &canvas, std::span<const Stripe> gridRows, int fromColumn, int toColumn)
{
    for (const Stripe &stripe : tickGreys(gridRows))
        for (int x = fromColumn; x <= toColumn; ++x)
            coverGreyPixel(canvas, x, stripe.at, stripe.colour.r);
}

void paleRunDown(Canvas &canvas, int column, int fromRow, int toRow, Rgb colour)
{
    // This goes through palePixel, so only the still-bare background along the run changes.
    for (int y = fromRow; y <= toRow; ++y)
        palePixel(canvas, column, y, colour);
}

void paleRunAcross(Canvas &canvas, int row, int fromColumn, int toColumn, Rgb colour)
{
    for (int x = fromColumn; x <= toColumn; ++x)
        palePixel(canvas, x, row, colour);
}

void drawLine(Canvas &canvas, double x0, double y0, double x1, double y1, double width)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length = std::hypot(dx, dy);
    // A zero-length line draws nothing, which also keeps the divisions below from dividing by
    // zero.
    if (length == 0.0)
        return;
    // The box extends half the width plus one pixel past the end points. This covers the one-pixel
    // soft edge and the square caps; pixels off the canvas are dropped by coverPixel.
    const double reach = width / 2 + 1.0;
    const int left = int(std::floor(std::min(x0, x1) - reach));
    const int right = int(std::ceil(std::max(x0, x1) + reach));
    const int top = int(std::floor(std::min(y0, y1) - reach));
    const int bottom = int(std::ceil(std::max(y0, y1) + reach));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Coverage of the pixel by a box-filtered band: across the line, then along it.
            const double along = ((x - x0) * dx + (y - y0) * dy) / length;
            const double across = std::abs((x - x0) * dy - (y - y0) * dx) / length;
            // For width 1.4: at across 0 this gives 1.2, clamped to 1; at across 1 it gives 0.2;
            // from across 1.2 onward it gives 0.
            const double byWidth = std::clamp(width / 2 + 0.5 - across, 0.0, 1.0);
            // Each end fades linearly over one pixel. At along = -0.5 the factor is 0.5, and it
            // reaches 1 at along = 0 and stays there until along = length.
            const double byLength = std::clamp(along + 1.0, 0.0, 1.0) * std::clamp(length - along + 1.0, 0.0, 1.0);
            coverPixel(canvas, x, y, byWidth * byLength);
        }
    }
}

void edgeAround(Canvas &drawn, const Canvas &before, Rgb colour)
{
    // All flags are fixed before any edge is laid. Edge pixels added in the second pass therefore
    // never count as darkened themselves and cannot spread the edge further. before must have at
    // least drawn's size, since its pixels are read unchecked.
    std::vector<bool> darkened(std::size_t(drawn.width()) * std::size_t(drawn.height()));
    const auto at = [&](int x, int y) { return std::size_t(y) * std::size_t(drawn.width()) + std::size_t(x); };
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            darkened[at(x, y)] = brightness(drawn.pixel(x, y)) < brightness(before.pixel(x, y));
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (darkened[at(x, y)])
                for (int ny = y - 1; ny <= y + 1; ++ny)
                    for (int nx = x - 1; nx <= x + 1; ++nx)
                        palePixel(drawn, nx, ny, colour);
}

InkBox drawLabel(Canvas &canvas, const Font &font, std::string_view utf8, double widthScale, int firstInkColumn,
                 int baselineRow, const GreyRamp &ramp)
{
    // Set the text unsqueezed on white with a ramp even in coverage, so coverage can be read back.
    constexpr int kMargin = 2;
    // If the text has no ink, nothing is drawn and an empty box is returned.
    const InkBox natural = measureText(font, utf8, 0, 0);
    if (natural.empty())
        return {};
    const int sourceWidth = natural.right - natural.left + 1;
    // This baseline puts the top of the ink kMargin rows below the top of the scratch canvas.
    const int sourceBaseline = kMargin - natural.top;
    Canvas source(sourceWidth + 2 * kMargin, natural.bottom - natural.top + 1 + 2 * kMargin, grey(255));
    GreyRamp evenOnWhite{};
    // The steps are evenly spaced, 17 apart, so darkness read back as (255 - r) / 255 is
    // proportional to the step.
    for (std::size_t i = 0; i < evenOnWhite.size(); ++i)
        evenOnWhite[i] = std::uint8_t(17 * i);
    drawText(source, font, utf8, kMargin, sourceBaseline, evenOnWhite);

    // Resample across: target column j gathers the ink of source columns [j, j + 1) / widthScale.
    const int targetWidth = int(std::ceil(sourceWidth * widthScale));
    const auto coverage = [&](int column, int row) {
        // With scale 0.5, column 3 spans source columns 6 to 8, and its sum can reach 2 before
        // level clamps it. With scale 2, column 3 spans 1.5 to 2.0: half of source column 1,
        // multiplied back by 2.
        const double from = column / widthScale;
        const double to = (column + 1) / widthScale;
        double sum = 0.0;
        for (int s = int(std::floor(from)); s < int(std::ceil(to)); ++s) {
            if (s < 0 || s >= sourceWidth)
                continue;
            const double overlap = std::min(to, s + 1.0) - std::max(from, double(s));
            sum += overlap * (255 - source.pixel(kMargin + s, row).r) / 255.0;
        }
        // Squeezed, the strokes keep their weight, as in a narrow cut of a face; stretched, they widen.
        return sum * std::max(widthScale, 1.0);
    };
    const auto level = [&](int column, int row) {
        // Coverage 0 maps to the last ramp step, which counts as blank and is skipped. Coverage of
        // 1 or more maps to step 0.
        return int(std::lround((1.0 - std::min(coverage(column, row), 1.0)) * (ramp.size() - 1)));
    };

    // Blank leading target columns, left by side bearings or resampling, are skipped so that the
    // first inked column lands on firstInkColumn.
    int firstColumn = -1;
    for (int column = 0; column < targetWidth && firstColumn < 0; ++column)
        for (int row = 0; row < source.height(); ++row)
            if (level(column, row) < int(ramp.size()) - 1) {
                firstColumn = column;
                break;
            }
    if (firstColumn < 0)
        return {};

    // The box starts inverted, so the first drawn pixel sets all four sides. At least one pixel is
    // drawn, because firstColumn has ink.
    InkBox box{canvas.width(), canvas.height(), -1, -1};
    for (int row = 0; row < source.height(); ++row) {
        for (int column = firstColumn; column < targetWidth; ++column) {
            const int step = level(column, row);
            if (step == int(ramp.size()) - 1)
                continue;
            const int x = firstInkColumn + column - firstColumn;
            const int y = baselineRow + row - sourceBaseline;
            // Ramp steps lighter than the background reach bare paper only, through palePixel.
            greyPixel(canvas, x, y, ramp[std::size_t(step)]);
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

} // namespace picture_maker
