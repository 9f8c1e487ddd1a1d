#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace picture_maker {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb grey(std::uint8_t level) { return {level, level, level}; }
inline constexpr Rgb kBackground = grey(0xEA);

// A picture being drawn: rows top to bottom, pixels left to right.
class Canvas final {
public:
    Canvas(int width, int height, Rgb background = kBackground)
        : m_width(width), m_height(height), m_pixels(std::size_t(width) * std::size_t(height), background) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    Rgb pixel(int x, int y) const { return m_pixels[index(x, y)]; }
    // Drawing past the edge is clipped, as it would be on a window.
    void setPixel(int x, int y, Rgb colour)
    {
        if (contains(x, y))
            m_pixels[index(x, y)] = colour;
    }

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(m_width) + std::size_t(x); }

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

// Writes a bottom-up, uncompressed, 24-bit BMP. Returns false when the file cannot be written.
bool writeBmp24(const Canvas &canvas, const std::string &path);

} // namespace picture_maker
