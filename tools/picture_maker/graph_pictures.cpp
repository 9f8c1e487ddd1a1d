// The pictures of questions 9 and 10, as data: the question and its answers as text, placed by first ink
// column and baseline row like the other pictures, and a graph whose every line is given by its pixel
// columns or rows and their colours, not computed from the scales, so that each lands exactly.

#include "graph.h"
#include "pictures.h"
#include "text.h"

#include <vector>

namespace picture_maker {

namespace {

// Liberation Serif has the advance widths of "Times New Roman"; 14 pt at 96 dots per inch.
constexpr double kTextEm = 14.0 * 96.0 / 72.0;

constexpr Rgb rgb(std::uint32_t hex)
{
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex)};
}

struct Word {
    const char *text; // UTF-8
    int firstInkColumn;
};

struct TextLine {
    std::vector<Word> words; // one entry: the whole line, placed by its first ink column
    int baselineRow;
};

// A label of the graph. The labels' face is narrower than the text's, so each one is set in the
// text's serif at its own size and squeezed across to its width.
struct Label {
    const char *text;
    double pixelsPerEm;
    double widthScale;
    int firstInkColumn;
    int baselineRow;
};

// A grid line and the pixel columns (or rows) over which it is smoothed.
using GridLine = std::vector<Stripe>;

void drawLines(Canvas &canvas, const Font &font, const std::vector<TextLine> &lines, const GreyRamp &ramp)
{
    for (const TextLine &line : lines)
        for (const Word &word : line.words)
            drawText(canvas, font, word.text, word.firstInkColumn, line.baselineRow, ramp);
}

void drawLabels(Canvas &canvas, const std::string &fontFile, const std::vector<Label> &labels, const GreyRamp &ramp)
{
    for (const Label &label : labels) {
        const Font font(fontFile, label.pixelsPerEm);
        drawLabel(canvas, font, label.text, label.widthScale, label.firstInkColumn, label.baselineRow, ramp);
    }
}

// ---------------------------------------------------------------------------------------------------
// Question 9: the distance-time graph. Origin at pixel (198, 224).

// clang-format off
const std::vector<TextLine> kQuestion9Text = {
    // Two blanks between "рисунке" and "представлен", so every word has its own column.
    {{{"На", 12}, {"рисунке", 38}, {"представлен", 113}, {"график", 217}, {"зависимости", 278}, {"пути", 382}}, 22},
    {{{"равномерного движения тела от времени.", 12}}, 44},
    {{{"Определите скорость движения тела.", 13}}, 65},
    {{{"80 м/с", 60}}, 151},
    {{{"40 м/с", 59}}, 173},
    {{{"5 м/с", 59}}, 194},
};

const std::vector<GridLine> kQuestion9Times = { // t = 1 ... 5 s
    {{221, rgb(0xAAFFAA)}, {222, rgb(0x33FE33)}},
    {{246, rgb(0x7CFF7C)}, {247, rgb(0x51FE51)}},
    {{270, rgb(0x4AFE4A)}, {271, rgb(0x86FE86)}},
    {{295, rgb(0x2EFE2E)}, {296, rgb(0xB4FEB4)}},
    {{319, rgb(0xE5FFE5)}, {320, rgb(0x23FE23)}, {321, rgb(0xDDFFDD)}},
};

const std::vector<GridLine> kQuestion9Distances = { // s = 5 ... 25 m
    {{199, rgb(0xE6FFE6)}, {200, rgb(0x23FE23)}, {201, rgb(0xDAFFDA)}},
    {{177, rgb(0x2FFE2F)}, {178, rgb(0xB0FEB0)}},
    {{153, rgb(0x44FE44)}, {154, rgb(0x8DFF8D)}},
    {{130, rgb(0x6BFE6B)}, {131, rgb(0x61FE61)}},
    {{106, rgb(0x8DFF8D)}, {107, rgb(0x44FE44)}},
};

const std::vector<Label> kQuestion9Labels = {
    // "s,м" and "t,с" piece by piece: their commas sit higher and closer than the face's own.
    {"s", 16.5, 0.85, 174, 98}, {",", 16.0, 1.0, 180, 97}, {"м", 16.5, 1.0, 184, 98},
    {"t", 16.5, 1.0, 333, 239}, {",", 16.0, 0.7, 339, 239}, {"с", 16.5, 0.72, 343, 239},
    {"20", 14.5, 0.86, 179, 135},
    {"10", 14.5, 0.85, 180, 183},
    {"0", 14.5, 0.72, 200, 239},
    {"1", 14.5, 0.5, 222, 239},
    {"2", 14.5, 1.0, 245, 239},
    {"3", 14.5, 1.0, 269, 239},
    {"4", 14.5, 0.86, 294, 239},
    {"5", 14.5, 0.83, 319, 239},
};
// clang-format on

Canvas drawQuestion9(const Fonts &fonts)
{
    Canvas canvas(434, 258);
    drawLines(canvas, Font(fonts.serifRegular, kTextEm), kQuestion9Text, kPerceptualRamp);

    for (const GridLine &line : kQuestion9Times) {
        greenRunsDown(canvas, line, 106, 219);
        tickDown(canvas, line, 220, 227);
    }
    for (const GridLine &line : kQuestion9Distances) {
        greenRunsAcross(canvas, line, 202, 321);
        tickAcross(canvas, line, 194, 201);
    }

    const Stripe distanceAxis[] = {{197, grey(0xDC)}, {198, grey(0x26)}, {199, grey(0xE5)}};
    greyRunsDown(canvas, distanceAxis, 91, 227);
    const Stripe timeAxis[] = {{223, grey(0xCB)}, {224, grey(0x29)}, {225, grey(0xF3)}};
    greyRunsAcross(canvas, timeAxis, 194, 334);
    greyPixel(canvas, 335, 224, 0x91);

    drawLine(canvas, 198, 94, 196, 96, 1.0);
    drawLine(canvas, 198, 94, 200, 96, 1.0);
    drawLine(canvas, 331, 224, 329, 222, 1.0);
    drawLine(canvas, 331, 224, 329, 226, 1.0);
    // The paper shows a little lighter just past each arrow's tip.
    greyPixel(canvas, 198, 90, 0xF6);
    greyPixel(canvas, 336, 224, 0xF6);

    drawLabels(canvas, fonts.serifRegular, kQuestion9Labels, kPerceptualRamp);

    // s = 5 m per second: from the origin to the crossing of t = 4 s with s = 20 m, over the grid.
    drawLine(canvas, 198, 224, 295, 130, 1.4);
    return canvas;
}

// ---------------------------------------------------------------------------------------------------
// Question 10: the speed-time graph. Origin at column 196, rows 229-230.

// clang-format off
// Every word at its own column, so that the spacing holds whatever the face's advances.
const std::vector<TextLine> kQuestion10Text = {
    {{{"На", 9}, {"рисунке", 35}, {"представлен", 105}, {"график", 209}, {"зависимости", 269}, {"скорости", 375}}, 24},
    {{{"равномерного", 9}, {"движения", 126}, {"от", 209}, {"времени.", 231}}, 45},
    {{{"Определите", 10}, {"путь,", 109}, {"пройденный", 155}, {"телом", 258}, {"за", 309}, {"4", 330}, {"с.", 345}}, 67},
    {{{"80 м", 73}}, 153},
    {{{"20 м", 72}}, 175},
    {{{"100м", 73}}, 196},
};

const std::vector<GridLine> kQuestion10Times = { // t = 1 ... 5 s
    {{219, rgb(0x4DFE4D)}, {220, rgb(0x86FE86)}},
    {{243, rgb(0xC9FEC9)}, {244, rgb(0x26FE26)}, {245, rgb(0xF6FEF6)}},
    {{267, rgb(0x48FE48)}, {268, rgb(0x8AFE8A)}},
    {{291, rgb(0xC5FEC5)}, {292, rgb(0x28FE28)}, {293, rgb(0xF9FEF9)}},
    {{316, rgb(0x48FE48)}, {317, rgb(0x8AFE8A)}},
};

// v = 5, 10, 15 and 25 m/s; the plotted line lies where v = 20 m/s would be.
const std::vector<GridLine> kQuestion10Speeds = {
    {{205, rgb(0xF9FEF9)}, {206, rgb(0x28FE28)}, {207, rgb(0xC5FEC5)}},
    {{183, rgb(0xA1FEA1)}, {184, rgb(0x39FE39)}},
    {{160, rgb(0x3DFE3D)}, {161, rgb(0x9DFE9D)}},
    {{114, rgb(0x5DFE5D)}, {115, rgb(0x73FE73)}},
};

const std::vector<Label> kQuestion10Labels = {
    {"v, м/с", 16.5, 0.91, 156, 107},
    {"t,с", 16.5, 0.95, 329, 244},
    {"20", 14.5, 0.86, 177, 142},
    {"10", 14.5, 0.85, 178, 189},
    {"0", 14.5, 1.0, 197, 244},
    {"1", 14.5, 0.7, 219, 244},
    {"2", 14.5, 1.0, 242, 244},
    {"3", 14.5, 1.0, 266, 244},
    {"4", 14.5, 1.0, 290, 244},
    {"5", 14.5, 1.0, 315, 244},
};
// clang-format on

// The rows of each row of cells, top to bottom, between the lines v = 25, 20, 15, 10, 5 and the axis.
struct CellRow {
    int top;
    int bottom;
};
constexpr CellRow kQuestion10CellRows[] = {{116, 135}, {139, 159}, {162, 182}, {185, 204}, {208, 228}};

// The light line beside the grid is uneven: it runs beside some lines, in some rows of cells only.
void drawQuestion10LightLine(Canvas &canvas)
{
    const Rgb light = rgb(0xFFFEFF);
    for (std::size_t row = 0; row < std::size(kQuestion10CellRows); ++row) {
        const CellRow cells = kQuestion10CellRows[row];
        const bool bothSides = row % 2 == 0;
        for (std::size_t t = 0; t < kQuestion10Times.size(); ++t) {
            const GridLine &line = kQuestion10Times[t];
            const bool last = t + 1 == kQuestion10Times.size();
            if (bothSides || (row == 1 && t == 0))
                paleRunDown(canvas, line.front().at - 1, cells.top, cells.bottom, light);
            if (bothSides || last)
                paleRunDown(canvas, line.back().at + 1, cells.top, cells.bottom, light);
        }
    }
    paleRunAcross(canvas, 113, 200, 317, light); // above v = 25
    paleRunAcross(canvas, 116, 200, 317, light); // below v = 25
    paleRunAcross(canvas, 162, 200, 317, light); // below v = 15
    paleRunAcross(canvas, 182, 200, 317, light); // above v = 10
    paleRunAcross(canvas, 208, 200, 317, light); // below v = 5
    for (int y = 158; y <= 159; ++y)
        paleRunAcross(canvas, y, 200, 218, light);
}

Canvas drawQuestion10(const Fonts &fonts)
{
    Canvas canvas(457, 258);
    drawLines(canvas, Font(fonts.serifRegular, kTextEm), kQuestion10Text, kLinearRamp);

    for (const GridLine &line : kQuestion10Times)
        greenRunsDown(canvas, line, 114, 228);
    for (const GridLine &line : kQuestion10Speeds)
        greenRunsAcross(canvas, line, 200, 317);
    drawQuestion10LightLine(canvas);

    // Everything black from here on gets a white edge where it borders the paper.
    const Canvas beforeBlack = canvas;

    const Stripe speedAxis[] = {{195, grey(0xCF)}, {196, grey(0x28)}, {197, grey(0xF3)}};
    greyRunsDown(canvas, speedAxis, 99, 233);
    const Stripe timeAxis[] = {{229, grey(0x79)}, {230, grey(0x5A)}};
    greyRunsAcross(canvas, timeAxis, 192, 331);

    for (const GridLine &line : kQuestion10Times)
        tickDown(canvas, line, 226, 233);
    for (const GridLine &line : kQuestion10Speeds)
        tickAcross(canvas, line, 192, 199);
    const Stripe speed20Tick[] = {{138, grey(0x00)}};
    greyRunsAcross(canvas, speed20Tick, 192, 199);

    drawLine(canvas, 196, 102, 194, 104, 1.0);
    drawLine(canvas, 196, 102, 198, 104, 1.0);
    drawLine(canvas, 327, 229.5, 325, 227, 1.0);
    drawLine(canvas, 327, 229.5, 325, 232, 1.0);

    drawLabels(canvas, fonts.serifRegular, kQuestion10Labels, kLinearRamp);

    // v = 20 m/s from t = 0 to t = 5 s, over the v = 20 grid line. Laid on as ink, unlike the ticks:
    // the t grid lines it crosses show through it, darkened.
    const Stripe plotted[] = {{136, grey(0xD2)}, {137, grey(0x00)}, {138, grey(0x25)}};
    greyRunsAcross(canvas, plotted, 195, 316);

    edgeAround(canvas, beforeBlack, rgb(0xFFFFFF));
    return canvas;
}

} // namespace

std::vector<PictureJob> graphPictures()
{
    return {{"question09.bmp", drawQuestion9}, {"question10.bmp", drawQuestion10}};
}

} // namespace picture_maker
