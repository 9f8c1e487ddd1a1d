/*
 * Holds the fixed definitions of the ten question windows and looks them up by window. The table
 * is indexed by form number minus one, so the entry at index k must be for Form(k+1); the lookup
 * never checks an entry's form field. Each entry chains to the next window, and Form10 hands on to
 * Form11. Each answer key in the table has exactly one Right option. Form1 alone uses the
 * picture-first tab order and its own stacking, while every other window starts tabbing at
 * Command1.
 */
#include "question_screens/question_definitions.h"

#include <stdexcept>

namespace quiz {

namespace {

using enum Control;
using enum Outcome;
using forms::FormId;

// Tab orders list all six controls. The screen skips any control that takes no focus when chaining
// them, and the first one that does take focus receives the initial focus.
constexpr std::array<Control, 6> kPictureFirst{Picture1, Option1, Option2, Command1, Label2, Option3};
// The button comes first in the chain, then the label and the picture if they take focus, then the
// three options in order.
constexpr std::array<Control, 6> kCommandFirst{Command1, Label2, Picture1, Option1, Option2, Option3};
// Stacking is listed front first and names only five controls, because the screen lowers Label2
// behind all of them separately. Here Option3 is frontmost and Command1 rearmost, so the options
// lie over the picture.
constexpr std::array<Control, 5> kOptionsOverPicture{Option3, Option2, Option1, Picture1, Command1};

// clang-format off
const std::array<QuestionDefinition, 10> kQuestions{{
    {.form = FormId::Form1, .caption = "1",
     .layout = {.clientWidth = 8370, .clientHeight = 2340, .picture = {0, 0, 8295, 1695},
                .options = {{{480, 720}, {480, 1080}, {480, 1440}}},
                .command = {4080, 1800}, .label = {2880, 1800, 975, 495},
                .tabOrder = kPictureFirst, .stacking = {Option3, Command1, Option2, Option1, Picture1}},
     .picture = ":/assets/question01.bmp", .answerKey = {{WrongMarkOne, Right, WrongMarkOne}}, .next = FormId::Form2},
    {.form = FormId::Form2, .caption = "2",
     .layout = {.clientWidth = 6225, .clientHeight = 2100, .picture = {0, 0, 6255, 1575},
                .options = {{{480, 480}, {480, 840}, {480, 1200}}},
                .command = {2880, 1560}, .label = {2040, 1560, 735, 495},
                .tabOrder = kCommandFirst, .stacking = kOptionsOverPicture},
     .picture = ":/assets/question02.bmp", .answerKey = {{Right, WrongMarkThree, WrongMarkOne}}, .next = FormId::Form3},
    {.form = FormId::Form3, .caption = "3",
     .layout = {.clientWidth = 8490, .clientHeight = 2010, .picture = {0, 0, 8535, 1455},
                .options = {{{480, 480}, {480, 800}, {480, 1110}}},
                .command = {3960, 1440}, .label = {3120, 1440, 735, 495},
                .tabOrder = kCommandFirst, .stacking = kOptionsOverPicture},
     .picture = ":/assets/question03.bmp", .answerKey = {{WrongMarkOne, WrongMarkOne, Right}}, .next = FormId::Form4},
    {.form = FormId::Form4, .caption = "4",
     .layout = {.clientWidth = 7470, .clientHeight = 2460, .picture = {0, 0, 7455, 1815},
                .options = {{{480, 840}, {480, 1140}, {480, 1440}}},
                .command = {3600, 1920}, .label = {2640, 1920, 735, 495}, .labelInWindowTextColour = true,
                .tabOrder = kCommandFirst, .stacking = kOptionsOverPicture},
     .picture = ":/assets/question04.bmp", .answerKey = {{WrongMarkThree, Right, WrongMarkThree}}, .next = FormId::Form5},
    {.form = FormId::Form5, .caption = "5",
     .layout = {.clientWidth = 5550, .clientHeight = 2460, .picture = {0, 0, 5535, 1815},
                .options = {{{480, 760}, {480, 1080}, {480, 1400}}},
                .command = {2445, 1920}, .label = {1605, 1920, 735, 495},
                .tabOrder = kCommandFirst, .stacking = kOptionsOverPicture},
     .picture = ":/assets/question05.bmp", .answerKey = {{WrongMarkThree, Right, WrongMarkThree}}, .next = FormId::Form6},
    {.form = FormId::Form6, .caption = "6",
     .layout = {.clientWidth = 5565, .clientHeight = 2355, .picture = {120, 0, 5415, 1815},
                .options = {{{600, 720}, {600, 1080}, {600, 1440}}},
                .command = {2400, 1800}, .label = {1440, 1800, 735, 495},
                .tabOrder = kCommandFirst, .stacking = kOptionsOverPicture},
     .picture = ":/assets/question06.bmp", .answerKey = {{Right, WrongMarkThree, WrongMarkThree}}, .next = FormId::Form7},
    {.form = FormId::Form7, .caption = "7",
     .layout = {.clientWidth = 7800, .clientHeight = 2325, .picture = {0, 0, 7815, 1695},
                .options = {{{480, 740}, {480, 1060}, {480, 1380}}},
                .command = {3600, 1800}, .label = {2760, 1800, 735, 495},
                .tabOrder = kCommandFirst, .stacking = kOptionsOverPicture},
     .picture = ":/assets/question07.bmp", .answerKey = {{WrongMarkOne, Right, WrongMarkOne}}, .next = FormId::Form8},
    {.form = FormId::Form8, .caption = "8",
     .layout = {.clientWidth = 6210, .clientHeight = 2955, .picture = {0, 0, 6135, 2415},
                .options = {{{480, 1380}, {480, 1710}, {480, 2040}}},
                .command = {2640, 2400}, .label = {1680, 2400, 735, 495},
                .tabOrder = kCommandFirst, .stacking = kOptionsOverPicture},
     .picture = ":/assets/question08.bmp", .answerKey = {{Right, WrongMarkThree, WrongMarkOne}}, .next = FormId::Form9},
    {.form = FormId::Form9, .caption = "9",
     .layout = {.clientWidth = 6405, .clientHeight = 4500, .picture = {0, 0, 6495, 3855},
                .options = {{{600, 2080}, {600, 2400}, {600, 2720}}},
                .command = {2880, 3960}, .label = {2040, 3960, 735, 495},
                .tabOrder = kCommandFirst, .stacking = kOptionsOverPicture},
     .picture = ":/assets/question09.bmp", .answerKey = {{WrongMarkThree, WrongMarkOne, Right}}, .next = FormId::Form10},
    // Option3 lies inside the picture box here; the box starts at the window's corner, so it keeps its place.
    {.form = FormId::Form10, .caption = "10",
     .layout = {.clientWidth = 6810, .clientHeight = 4515, .picture = {0, 0, 6855, 3855},
                .options = {{{720, 2100}, {720, 2430}, {720, 2760}}}, .option3InsidePicture = true,
                .command = {3120, 3960}, .label = {2400, 3960, 735, 495},
                .tabOrder = kCommandFirst, .stacking = {Option3, Option2, Option1, Picture1, Command1}},
     .picture = ":/assets/question10.bmp", .answerKey = {{Right, WrongMarkOne, WrongMarkThree}}, .next = FormId::Form11},
}};
// clang-format on

} // namespace

// Throws out_of_range for Form11, or for any id outside Form1 .. Form10, rather than returning
// another window's entry.
const QuestionDefinition &questionDefinition(forms::FormId form)
{
    // Form1 maps to index 0 and Form10 to index 9; Form11 gives 10, which the check below rejects.
    const int index = forms::formNumber(form) - 1;
    if (index < 0 || index >= int(kQuestions.size()))
        throw std::out_of_range("not a question window");
    // The reference points into a static table, so it stays valid for the whole run;
    // QuestionScreen relies on this because it keeps only a reference.
    return kQuestions[std::size_t(index)];
}

} // namespace quiz
