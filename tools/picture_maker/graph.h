#pragma once

#include "canvas.h"
#include "text.h"

#include <span>
#include <string_view>

namespace picture_maker {

// Drawing of the graphs. Black parts are laid on as ink that darkens whatever lies under it, so
// where two of them cross (an axis and a tick, an axis and a plotted line) the darker wins. The ticks and
// the drawn lines hide a green grid line under them instead: there they show the greys they have on the
// paper, so that a tick is one grey piece right up to the grid line it continues, and a plotted line
// keeps its greys where it crosses the grid.

// Black ink covering the given fraction (0..1) of a pixel; a green grid line under it shows through,
// darkened.
void inkPixel(Canvas &canvas, int x, int y, double coverage);

// Black ink as strong as it must be for the background to show as `grey`; greys lighter than the
// background are laid on background pixels only (the pale rims beside a line) and never lighten ink.
void greyPixel(Canvas &canvas, int x, int y, std::uint8_t grey);

// A 1-px line that lies between pixel columns or rows is seen as a few neighbouring columns or rows
// of different strength: one of them, at its own column (or row) and grey or colour.
struct Stripe {
    int at = 0;
    Rgb colour;
};

// Greys in runs from..to (inclusive) along columns (vertical) or rows (horizontal), one run per stripe,
// laid on as ink (a green line under them shows through).
void greyRunsDown(Canvas &canvas, std::span<const Stripe> columns, int fromRow, int toRow);
void greyRunsAcross(Canvas &canvas, std::span<const Stripe> rows, int fromColumn, int toColumn);

// A grid line in green laid on the picture. Where it meets another green line the two deepen each
// other, as two layers of the same transparent green would.
void greenRunsDown(Canvas &canvas, std::span<const Stripe> columns, int fromRow, int toRow);
void greenRunsAcross(Canvas &canvas, std::span<const Stripe> rows, int fromColumn, int toColumn);

// A tick continues its grid line across an axis: the same split over columns or rows, in greys whose
// ink matches the strength of the green (its red, as the green pixel's red is what white lost to it).
// Where the tick still lies on its grid line, its greys hide the green.
void tickDown(Canvas &canvas, std::span<const Stripe> gridColumns, int fromRow, int toRow);
void tickAcross(Canvas &canvas, std::span<const Stripe> gridRows, int fromColumn, int toColumn);

// A pale colour laid only where the picture still shows its background.
void paleRunDown(Canvas &canvas, int column, int fromRow, int toRow, Rgb colour);
void paleRunAcross(Canvas &canvas, int row, int fromColumn, int toColumn, Rgb colour);

// A straight anti-aliased black line between pixel centres, `width` px thick, with square ends that
// stop half a pixel past the end points. It is drawn over the grid: every pixel of it that lies on a
// green line shows the line's grey, not the green.
void drawLine(Canvas &canvas, double x0, double y0, double x1, double y1, double width);

// Every background pixel next to (also diagonally) a pixel that `drawn` darkened relative to
// `before` takes the given colour: the edge that sets the black parts of a graph off from the paper.
void edgeAround(Canvas &drawn, const Canvas &before, Rgb colour);

// A graph label: text in `font`, squeezed or stretched across by `widthScale`, placed by its first ink
// column and baseline row and smoothed onto `ramp` like the rest of the picture's text.
// Returns the ink box it drew.
InkBox drawLabel(Canvas &canvas, const Font &font, std::string_view utf8, double widthScale, int firstInkColumn,
                 int baselineRow, const GreyRamp &ramp);

} // namespace picture_maker
