#pragma once

#include "forms/registry.h"

#include <array>

namespace quiz {

// The controls every question window has, under the names the code reaches them by.
enum class Control { Picture1, Option1, Option2, Option3, Command1, Label2 };

struct TwipsPoint {
    int left = 0;
    int top = 0;
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where the question windows differ in place and size; all in twips, left and top counted from the
// corner of whatever holds the control (the client area, or Picture1 for window 10's third option).
struct QuestionLayout {
    int clientWidth = 0;
    int clientHeight = 0;
    TwipsRect picture;
    std::array<TwipsPoint, 3> options; // each 255 x 255
    bool option3InsidePicture = false;
    TwipsPoint command; // 1215 x 495
    TwipsRect label;
    bool labelInWindowTextColour = false; // otherwise black
    std::array<Control, 6> tabOrder;       // tab index 0 first
    std::array<Control, 5> stacking;       // front first; the label lies behind them all
};

// What picking an option does: move on, or mark it wrong with "?" or "???".
enum class Outcome { Right, WrongMarkOne, WrongMarkThree };

struct AnswerKey {
    std::array<Outcome, 3> options;
};

struct QuestionDefinition {
    forms::FormId form;
    const char *caption;
    QuestionLayout layout;
    const char *picture; // resource path of the question's bitmap
    AnswerKey answerKey;
    forms::FormId next;
};

} // namespace quiz
