/*
 * Decodes uncompressed 24-bit Windows bitmaps into RGB888 images. loadBitmap24 reads the whole
 * file and passes it to decodeBitmap24, which takes its fields from readBitmapHeader and returns a
 * null image for anything it cannot take.
 */
#include "forms/bitmap.h"

#include <QFile>

#include <cstdlib>

namespace forms {

namespace {

// Reads four bytes least significant first; the caller must make sure they lie inside the data.
quint32 le32(QByteArrayView data, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.data()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(QByteArrayView data, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.data()) + at;
    return quint16(p[0] | p[1] << 8);
}

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;

} // namespace

std::optional<BitmapHeader> readBitmapHeader(QByteArrayView file)
{
    // Both headers take 54 bytes, so every field read below lies inside the file.
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    // The info header's own size, at offset 14; one shorter than 40 bytes lacks the fields read
    // below.
    if (le32(file, kFileHeaderSize) < kInfoHeaderSize)
        return std::nullopt;
    BitmapHeader header;
    header.pixelOffset = le32(file, 10);
    header.width = int(le32(file, 18));
    header.height = int(le32(file, 22));
    header.bitsPerPixel = le16(file, 28);
    header.compression = int(le32(file, 30));
    return header;
}

QImage decodeBitmap24(QByteArrayView file)
{
    const auto header = readBitmapHeader(file);
    if (!header || header->bitsPerPixel != 24 || header->compression != 0)
        return {};
    const int width = header->width;
    const int height = std::abs(header->height);
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return {};
    // Rows are padded to a multiple of four bytes: a width of 553 gives 1659 bytes, stored as
    // 1660.
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    // The offset is checked first, so the subtraction cannot go negative.
    if (header->pixelOffset > quint32(file.size()) || file.size() - header->pixelOffset < stride * height)
        return {};

    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    // A positive height stores the bottom row first, so row y is read from row height - 1 - y.
    const bool bottomUp = header->height > 0;
    const auto *pixels = reinterpret_cast<const unsigned char *>(file.data()) + header->pixelOffset;
    for (int y = 0; y < height; ++y) {
        const unsigned char *source = pixels + stride * (bottomUp ? height - 1 - y : y);
        uchar *target = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // stored blue, green, red
            target[3 * x] = source[3 * x + 2];
            target[3 * x + 1] = source[3 * x + 1];
            target[3 * x + 2] = source[3 * x];
        }
    }
    return image;
}

QImage loadBitmap24(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeBitmap24(file.readAll());
}

} // namespace forms
