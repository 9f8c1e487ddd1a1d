#pragma once

#include "canvas.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace picture_maker {

// The 16 levels a pixel of text may take, from full ink (index 0, black) to no ink (index 15, the background).
using GreyRamp = std::array<std::uint8_t, 16>;

// The ramp with the perceptual spacing: #474747 ... #DCDCDC between black and #EAEAEA.
extern const GreyRamp kPerceptualRamp;
// The ramp in even sixteenths: 15, 29, 44, ... 205 between black and #EAEAEA.
extern const GreyRamp kLinearRamp;

// The ink box of drawn text, inclusive, in canvas pixels.
struct InkBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < left; }
};

// A face at one size: each letter keeps the fraction of its advance; pen positions are never rounded
// to whole pixels.
class Font final {
public:
    Font(const std::string &fontFile, double pixelsPerEm);
    ~Font();
    Font(const Font &) = delete;
    Font &operator=(const Font &) = delete;

    double pixelsPerEm() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
    friend InkBox drawText(Canvas &, const Font &, std::string_view, int, int, const GreyRamp &);
    friend InkBox measureText(const Font &, std::string_view, int, int);
};

// Draws UTF-8 text so that its leftmost ink column is firstInkColumn and its baseline is baselineRow;
// coverage is mapped onto the ramp. Returns the ink box of what was drawn.
InkBox drawText(Canvas &canvas, const Font &font, std::string_view utf8, int firstInkColumn, int baselineRow,
                const GreyRamp &ramp);

// The ink box that drawText would give, without drawing.
InkBox measureText(const Font &font, std::string_view utf8, int firstInkColumn, int baselineRow);

} // namespace picture_maker
