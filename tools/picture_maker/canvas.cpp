/*
 * Turns a Canvas into an uncompressed 24-bit BMP: the little-endian helpers lay out the two
 * standard headers in a byte vector, then the pixels follow with the bottom row first, each pixel
 * as blue, green, red, and each row padded to a multiple of four bytes. The whole image is built
 * in memory first and then written with one fwrite.
 */
#include "canvas.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace picture_maker {

namespace {

void putLe16(std::vector<unsigned char> &out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFFu));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFFu));
}

void putLe32(std::vector<unsigned char> &out, std::uint32_t value)
{
    putLe16(out, value & 0xFFFFu);
    putLe16(out, (value >> 16) & 0xFFFFu);
}

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 3780; // 96 dots per inch

} // namespace

bool writeBmp24(const Canvas &canvas, const std::string &path)
{
    // An empty or negative size is rejected before the casts to unsigned, which would otherwise
    // wrap around.
    if (canvas.width() <= 0 || canvas.height() <= 0)
        return false;
    const auto width = static_cast<std::uint32_t>(canvas.width());
    const auto height = static_cast<std::uint32_t>(canvas.height());
    // BMP rows must start on 4-byte boundaries. For example, width 5 gives 15 bytes of pixels, (15
    // + 3) / 4 * 4 = 16, so each row gets one pad byte.
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * height;

    std::vector<unsigned char> file;
    file.reserve(kFileHeaderSize + kInfoHeaderSize + imageSize);
    // BITMAPFILEHEADER
    file.push_back('B');
    file.push_back('M');
    putLe32(file, kFileHeaderSize + kInfoHeaderSize + imageSize);
    putLe32(file, 0); // reserved
    putLe32(file, kFileHeaderSize + kInfoHeaderSize);
    // BITMAPINFOHEADER: positive height, so rows are stored bottom-up
    putLe32(file, kInfoHeaderSize);
    putLe32(file, width);
    putLe32(file, height);
    putLe16(file, 1);  // planes
    putLe16(file, 24); // bits per pixel
    putLe32(file, 0);  // BI_RGB: uncompressed
    putLe32(file, imageSize);
    putLe32(file, kPixelsPerMetre);
    putLe32(file, kPixelsPerMetre);
    putLe32(file, 0); // colours used
    putLe32(file, 0); // important colours

    // The height is written as a positive number, so the file's first row is the canvas's last
    // row.
    for (int y = canvas.height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb pixel = canvas.pixel(x, y);
            file.push_back(pixel.b);
            file.push_back(pixel.g);
            file.push_back(pixel.r);
        }
        for (std::uint32_t pad = width * 3; pad < stride; ++pad)
            file.push_back(0);
    }

    struct Closer {
        void operator()(std::FILE *f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> out(std::fopen(path.c_str(), "wb"));
    if (!out)
        return false;
    // On a short write, the unique_ptr still closes the file as it goes out of scope.
    if (std::fwrite(file.data(), 1, file.size(), out.get()) != file.size())
        return false;
    // The pointer is released before fclose so it is not closed a second time. A failure reported
    // by fclose, such as a failed final flush, still counts as a failed write.
    return std::fclose(out.release()) == 0;
}

} // namespace picture_maker
