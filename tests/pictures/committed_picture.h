#pragma once

// The question pictures as committed in assets/, read the way the program reads them.

#include "forms/bitmap.h"

#include <QImage>
#include <QString>

inline QString committedPicturePath(int number)
{
    return qEnvironmentVariable("QUIZ_SOURCE_DIR", QStringLiteral(".")) +
           QStringLiteral("/assets/question%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
}

// Null if the file is missing or not a 24-bit bitmap.
inline QImage committedPicture(int number)
{
    return forms::loadBitmap24(committedPicturePath(number));
}
