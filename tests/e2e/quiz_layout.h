#pragma once

// The quiz's windows as their layout places them, in pixels of the client area at 96 dpi: what a
// user clicks on, and where the answer lines stand in the pictures.

#include <array>

namespace quizlayout {

struct Box {
    int x, y, width, height;
};

struct Point {
    int x, y;
};

// Where the answer line beside an option has its ink, to a pixel or two: first and last row and
// column, in the client area.
struct Ink {
    int top, bottom, left, right;
};

struct QuestionWindow {
    const char *title;
    int width, height;
    Box picture;
    std::array<Point, 3> options; // top-left corner of each 17 x 17 button
    Point command;                // top-left corner of the 81 x 33 "Далее"
    Box label;
    int right;                            // 1, 2 or 3
    std::array<const char *, 3> wrongMark; // nullptr for the right option
    std::array<Ink, 3> answers;
};

constexpr int kOptionSize = 17;
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 33;

// clang-format off
inline constexpr std::array<QuestionWindow, 10> kQuestions{{
    {"1", 558, 156, {0, 0, 553, 113}, {{{32, 48}, {32, 72}, {32, 96}}}, {272, 120}, {192, 120, 65, 33}, 2,
     {"?", nullptr, "?"}, {{{54, 62, 59, 104}, {76, 84, 59, 103}, {97, 105, 59, 168}}}},
    {"2", 415, 140, {0, 0, 417, 105}, {{{32, 32}, {32, 56}, {32, 80}}}, {192, 104}, {136, 104, 49, 33}, 1,
     {nullptr, "???", "?"}, {{{35, 51, 55, 326}, {60, 70, 55, 273}, {78, 94, 55, 368}}}},
    {"3", 566, 134, {0, 0, 569, 97}, {{{32, 32}, {32, 53}, {32, 74}}}, {264, 96}, {208, 96, 49, 33}, 3,
     {"?", "?", nullptr}, {{{35, 47, 56, 165}, {52, 68, 56, 195}, {78, 90, 56, 145}}}},
    {"4", 498, 164, {0, 0, 497, 121}, {{{32, 56}, {32, 76}, {32, 96}}}, {240, 128}, {176, 128, 49, 33}, 2,
     {"???", nullptr, "???"}, {{{59, 71, 57, 178}, {80, 92, 57, 160}, {102, 114, 57, 388}}}},
    {"5", 370, 164, {0, 0, 369, 121}, {{{32, 51}, {32, 72}, {32, 93}}}, {163, 128}, {107, 128, 49, 33}, 2,
     {"???", nullptr, "???"}, {{{52, 64, 57, 104}, {73, 85, 57, 95}, {94, 109, 57, 109}}}},
    {"6", 371, 157, {8, 0, 361, 121}, {{{40, 48}, {40, 72}, {40, 96}}}, {160, 120}, {96, 120, 49, 33}, 1,
     {nullptr, "???", "???"}, {{{52, 63, 62, 105}, {74, 85, 62, 114}, {95, 106, 62, 105}}}},
    {"7", 520, 155, {0, 0, 521, 113}, {{{32, 49}, {32, 71}, {32, 92}}}, {240, 120}, {184, 120, 49, 33}, 2,
     {"?", nullptr, "?"}, {{{51, 62, 54, 75}, {73, 84, 54, 84}, {94, 105, 54, 84}}}},
    {"8", 414, 197, {0, 0, 409, 161}, {{{32, 92}, {32, 114}, {32, 136}}}, {176, 160}, {112, 160, 49, 33}, 1,
     {nullptr, "???", "?"}, {{{94, 106, 55, 93}, {115, 127, 56, 102}, {137, 149, 56, 102}}}},
    {"9", 427, 300, {0, 0, 433, 257}, {{{40, 139}, {40, 160}, {40, 181}}}, {192, 264}, {136, 264, 49, 33}, 3,
     {"???", "?", nullptr}, {{{139, 151, 60, 106}, {161, 173, 59, 106}, {182, 194, 59, 97}}}},
    {"10", 454, 301, {0, 0, 457, 257}, {{{48, 140}, {48, 162}, {48, 184}}}, {208, 264}, {160, 264, 49, 33}, 1,
     {nullptr, "?", "???"}, {{{142, 153, 73, 106}, {164, 175, 72, 106}, {185, 196, 73, 110}}}},
}};
// clang-format on

inline constexpr const char *kResultTitle = "Результат";
constexpr int kResultWidth = 525;
constexpr int kResultHeight = 238;
constexpr Point kExitButton{224, 147};
constexpr Box kScoreLabel{240, 99, 49, 33};

} // namespace quizlayout
