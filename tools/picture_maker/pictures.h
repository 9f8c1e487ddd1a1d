#pragma once

#include "canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace picture_maker {

struct Fonts {
    std::string serifRegular; // the face of the question texts
};

struct PictureJob {
    std::string fileName; // e.g. "question01.bmp"
    std::function<Canvas(const Fonts &)> draw;
};

// The pictures made of text alone (questions 1 to 8).
std::vector<PictureJob> textPictures();
// The pictures with a graph (questions 9 and 10).
std::vector<PictureJob> graphPictures();

} // namespace picture_maker
