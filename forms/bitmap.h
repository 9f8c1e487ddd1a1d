#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <optional>

namespace forms {

// What the header of a Windows bitmap file says about its pixels.
struct BitmapHeader {
    int width = 0;
    int height = 0; // negative: rows are stored top-down
    int bitsPerPixel = 0;
    int compression = -1; // 0: uncompressed
    quint32 pixelOffset = 0;
};

std::optional<BitmapHeader> readBitmapHeader(QByteArrayView file);

// Decodes an uncompressed 24-bit bitmap without going through the image plug-ins,
// which would cost the start-up a plug-in scan for one format. Anything else gives a null image.
QImage decodeBitmap24(QByteArrayView file);

// Reads and decodes a bitmap from a file or resource path ("":/..."").
QImage loadBitmap24(const QString &path);

} // namespace forms
