#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace picture_maker {

const GreyRamp kPerceptualRamp = {0x00, 0x47, 0x5F, 0x72, 0x81, 0x8E, 0x99, 0xA4,
                                  0xAD, 0xB6, 0xBF, 0xC7, 0xCE, 0xD6, 0xDC, 0xEA};
const GreyRamp kLinearRamp = {0, 15, 29, 44, 59, 73, 88, 102, 117, 132, 146, 161, 176, 190, 205, 234};

// Where the face's heights lie, in pixels above the baseline of the unhinted outlines at this size.
struct VerticalMetrics {
    double descender = 0;  // bottom of "p" and "y" (negative)
    double xHeight = 0;    // flat top of "x"
    double capHeight = 0;  // flat top of "H"
    double overshoot = 0;  // how far round letters pass those lines, with a margin
};

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    double pixelsPerEm = 0.0;
    VerticalMetrics metrics;

    ~Impl()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

namespace {

// The outlines are loaded unhinted and fitted to the pixel grid vertically only, by a fitting of our
// own (see fitY): the baseline, the x-height and the cap height each land on a whole pixel and the
// overshoots of round letters are folded onto those lines, as a light hinter does, but without the
// x-height increase that the font's own hints and FreeType's auto-hinter apply (which make capitals
// 13 px tall at this size); so capitals and digits are 12 px and lowercase letters 9 px, the heights
// the pictures are drawn to. Horizontally nothing is fitted: shapes and advances stay as designed,
// and the letters stand at their fractional pen positions.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING;

// Letters drawn shorter or taller than Liberation Serif has them, to keep the proportions of
// "Times New Roman" that the pictures are drawn in: the feet of "д" and the tails of "ц" and "щ"
// reach 2 px below the baseline, not 4; the slash rises one pixel above the digits.
constexpr double kShortFeetDepth = 2.0;
bool hasShortFeet(char32_t code)
{
    return code == U'\u0434' || code == U'\u0446' || code == U'\u0449'; // д ц щ
}
bool risesAboveCapitals(char32_t code)
{
    return code == U'/';
}

std::vector<char32_t> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07;
            extra = 3;
        } else {
            throw std::runtime_error("invalid UTF-8 in picture text");
        }
        if (i + std::size_t(extra) >= text.size() && extra > 0)
            throw std::runtime_error("truncated UTF-8 in picture text");
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                throw std::runtime_error("invalid UTF-8 in picture text");
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(code);
        i += std::size_t(extra) + 1;
    }
    return out;
}

// Coverage of a line of text, 0 (none) to 255 (full), in pixels; x grows to the right, row 0 is the
// row just above the baseline and rows grow downward.
struct CoverageRaster {
    int left = 0; // pixel column of the first element
    int top = 0;  // pixel row of the first element, relative to the baseline row
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    std::uint8_t at(int x, int y) const { return values[std::size_t(y - top) * std::size_t(width) + std::size_t(x - left)]; }
};

struct Span {
    int x;
    int y; // FreeType scan line, y up
    int length;
    int coverage;
};

FT_BBox unhintedBox(FT_Face face, char32_t code)
{
    FT_BBox box{};
    const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
    if (index == 0 || FT_Load_Glyph(face, index, kLoadFlags) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        throw std::runtime_error("the face lacks a reference letter");
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    return box;
}

VerticalMetrics measureVertical(FT_Face face)
{
    const auto px = [](FT_Pos v) { return double(v) / 64.0; };
    VerticalMetrics m;
    m.descender = std::min(px(unhintedBox(face, U'p').yMin), px(unhintedBox(face, U'y').yMin));
    m.xHeight = px(unhintedBox(face, U'x').yMax);
    m.capHeight = px(unhintedBox(face, U'H').yMax);
    const FT_BBox o = unhintedBox(face, U'o');
    const FT_BBox bigO = unhintedBox(face, U'O');
    m.overshoot = std::max({px(o.yMax) - m.xHeight, px(bigO.yMax) - m.capHeight, -px(o.yMin)}) + 0.1;
    return m;
}

// A piecewise-linear map of heights (pixels, up) through knots of (source, target), ascending in the
// source; beyond the first and the last knot it goes on with slope 1.
class YFit {
public:
    void add(double source, double target) { m_knots.push_back({source, target}); }

    double operator()(double y) const
    {
        if (y <= m_knots.front().source)
            return m_knots.front().target + (y - m_knots.front().source);
        for (std::size_t i = 1; i < m_knots.size(); ++i) {
            const Knot &a = m_knots[i - 1];
            const Knot &b = m_knots[i];
            if (y <= b.source)
                return a.target + (y - a.source) * (b.target - a.target) / (b.source - a.source);
        }
        return m_knots.back().target + (y - m_knots.back().source);
    }

private:
    struct Knot {
        double source;
        double target;
    };
    std::vector<Knot> m_knots;
};

void fitY(FT_Outline *outline, char32_t code, const VerticalMetrics &m)
{
    if (outline->n_points == 0)
        return;
    FT_BBox box;
    FT_Outline_Get_CBox(outline, &box);
    const double top = double(box.yMax) / 64.0;
    const double bottom = double(box.yMin) / 64.0;
    const double xTarget = std::round(m.xHeight);
    const double capTarget = std::round(m.capHeight);

    YFit fit;
    if (hasShortFeet(code) && bottom < -m.overshoot - 1.0)
        fit.add(bottom, -kShortFeetDepth);
    else
        fit.add(m.descender, -std::round(-m.descender));
    fit.add(-m.overshoot, 0); // round bottoms fold onto the baseline
    fit.add(0, 0);
    fit.add(m.xHeight, xTarget);
    fit.add(m.xHeight + m.overshoot, xTarget); // round tops of lowercase letters fold onto the x-height
    if (risesAboveCapitals(code) && top > m.xHeight + m.overshoot + 1.0) {
        fit.add(top, capTarget + 1.0);
    } else {
        fit.add(m.capHeight, capTarget);
        fit.add(m.capHeight + m.overshoot, capTarget); // and those of capitals and digits onto the cap height
    }
    for (short i = 0; i < outline->n_points; ++i) {
        FT_Vector &point = outline->points[i];
        point.y = FT_Pos(std::lround(fit(double(point.y) / 64.0) * 64.0));
    }
}

void collectSpans(int y, int count, const FT_Span *spans, void *user)
{
    auto *out = static_cast<std::vector<Span> *>(user);
    for (int i = 0; i < count; ++i)
        out->push_back({spans[i].x, y, spans[i].len, spans[i].coverage});
}

CoverageRaster rasterise(const Font::Impl &impl, std::string_view utf8)
{
    std::vector<Span> spans;
    FT_Fixed pen = 0; // 16.16 pixels
    bool first = true;
    for (const char32_t code : decodeUtf8(utf8)) {
        const FT_UInt index = FT_Get_Char_Index(impl.face, FT_ULong(code));
        if (index == 0 && code != U' ')
            throw std::runtime_error("the face has no glyph for a character of the picture text");
        if (FT_Load_Glyph(impl.face, index, kLoadFlags) != 0)
            throw std::runtime_error("cannot load a glyph");
        FT_GlyphSlot slot = impl.face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
            throw std::runtime_error("glyph is not an outline");
        FT_Outline *outline = &slot->outline;
        fitY(outline, code, impl.metrics);
        if (first && outline->n_points > 0) {
            // Put the first letter's left outline edge on a pixel boundary.
            FT_BBox box;
            FT_Outline_Get_CBox(outline, &box);
            pen = -FT_Fixed(box.xMin) * 1024;
        }
        first = false;
        if (outline->n_points > 0) {
            FT_Outline_Translate(outline, FT_Pos(pen / 1024), 0);
            FT_Raster_Params params{};
            params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT;
            params.gray_spans = collectSpans;
            params.user = &spans;
            if (FT_Outline_Render(impl.library, outline, &params) != 0)
                throw std::runtime_error("cannot render a glyph");
        }
        pen += slot->linearHoriAdvance; // unhinted advance, 16.16 pixels
    }

    CoverageRaster raster;
    if (spans.empty())
        return raster;
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const Span &s : spans) {
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x + s.length - 1);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    raster.left = minX;
    raster.top = -maxY;
    raster.width = maxX - minX + 1;
    raster.height = maxY - minY + 1;
    raster.values.assign(std::size_t(raster.width) * std::size_t(raster.height), 0);
    for (const Span &s : spans) {
        const int row = -s.y - raster.top;
        for (int x = s.x; x < s.x + s.length; ++x) {
            auto &value = raster.values[std::size_t(row) * std::size_t(raster.width) + std::size_t(x - minX)];
            value = std::uint8_t(std::min(255, int(value) + s.coverage));
        }
    }
    return raster;
}

// Index into a GreyRamp: 0 for full coverage, 15 for none.
int rampIndex(std::uint8_t coverage)
{
    return 15 - (int(coverage) * 15 + 127) / 255;
}

InkBox inkOf(const CoverageRaster &raster)
{
    InkBox box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = raster.top; y < raster.top + raster.height; ++y)
        for (int x = raster.left; x < raster.left + raster.width; ++x)
            if (rampIndex(raster.at(x, y)) < 15) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    if (box.left == INT_MAX)
        return InkBox{};
    return box;
}

// The line laid out, with the offset that brings its first ink column to firstInkColumn and its
// baseline to baselineRow.
struct PlacedLine {
    CoverageRaster raster;
    int dx = 0;
    int dy = 0;
    InkBox ink;
};

PlacedLine place(const Font::Impl &impl, std::string_view utf8, int firstInkColumn, int baselineRow)
{
    PlacedLine line;
    line.raster = rasterise(impl, utf8);
    const InkBox local = inkOf(line.raster);
    if (local.empty()) {
        line.ink = InkBox{firstInkColumn, baselineRow, firstInkColumn - 1, baselineRow - 1};
        return line;
    }
    line.dx = firstInkColumn - local.left;
    line.dy = baselineRow;
    line.ink = InkBox{local.left + line.dx, local.top + line.dy, local.right + line.dx, local.bottom + line.dy};
    return line;
}

} // namespace

Font::Font(const std::string &fontFile, double pixelsPerEm) : m_impl(std::make_unique<Impl>())
{
    m_impl->pixelsPerEm = pixelsPerEm;
    if (FT_Init_FreeType(&m_impl->library) != 0)
        throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(m_impl->library, fontFile.c_str(), 0, &m_impl->face) != 0)
        throw std::runtime_error("cannot open the font file " + fontFile);
    // The size in 26.6 points at 96 dots per inch (3/4 pt to the pixel): 14 pt gives exactly 18 2/3 px.
    const auto points = FT_F26Dot6(pixelsPerEm * 48.0 + 0.5);
    if (FT_Set_Char_Size(m_impl->face, 0, points, 96, 96) != 0)
        throw std::runtime_error("cannot set the size of the face");
    m_impl->metrics = measureVertical(m_impl->face);
}

Font::~Font() = default;

double Font::pixelsPerEm() const
{
    return m_impl->pixelsPerEm;
}

InkBox drawText(Canvas &canvas, const Font &font, std::string_view utf8, int firstInkColumn, int baselineRow,
                const GreyRamp &ramp)
{
    const PlacedLine line = place(*font.m_impl, utf8, firstInkColumn, baselineRow);
    const CoverageRaster &r = line.raster;
    for (int y = r.top; y < r.top + r.height; ++y) {
        for (int x = r.left; x < r.left + r.width; ++x) {
            const int index = rampIndex(r.at(x, y));
            if (index == 15)
                continue;
            const int cx = x + line.dx;
            const int cy = y + line.dy;
            if (!canvas.contains(cx, cy))
                continue;
            const Rgb ink = grey(ramp[std::size_t(index)]);
            const Rgb old = canvas.pixel(cx, cy);
            // Where ink meets ink already drawn, the darker wins.
            if (int(ink.r) + ink.g + ink.b < int(old.r) + old.g + old.b)
                canvas.setPixel(cx, cy, ink);
        }
    }
    return line.ink;
}

InkBox measureText(const Font &font, std::string_view utf8, int firstInkColumn, int baselineRow)
{
    return place(*font.m_impl, utf8, firstInkColumn, baselineRow).ink;
}

} // namespace picture_maker
