#include "question_screens/question_definitions.h"

#include <stdexcept>

namespace quiz {

namespace {

using enum Control;
using enum Outcome;
using forms::FormId;

constexpr std::array<Control, 6> kPictureFirst{Picture1, Option1, Option2, Command1, Label2, Option3};
constexpr std::array<Control, 6> kCommandFirst{Command1, Label2, Picture1, Option1, Option2, Option3};
constexpr std::array<Control, 5> kOptionsOverPicture{Option3, Option2, Option1, Picture1, Command1};

// clang-format off
const std::array<QuestionDefinition, 10> kQuestions{{
    {FormId::Form1, "1",
     {8370, 2340, {0, 0, 8295, 1695}, {{{480, 720}, {480, 1080}, {480, 1440}}}, false,
      {4080, 1800}, {2880, 1800, 975, 495}, false, kPictureFirst,
      {Option3, Command1, Option2, Option1, Picture1}},
     ":/assets/question01.bmp", {{WrongMarkOne, Right, WrongMarkOne}}, FormId::Form2},
    {FormId::Form2, "2",
     {6225, 2100, {0, 0, 6255, 1575}, {{{480, 480}, {480, 840}, {480, 1200}}}, false,
      {2880, 1560}, {2040, 1560, 735, 495}, false, kCommandFirst, kOptionsOverPicture},
     ":/assets/question02.bmp", {{Right, WrongMarkThree, WrongMarkOne}}, FormId::Form3},
    {FormId::Form3, "3",
     {8490, 2010, {0, 0, 8535, 1455}, {{{480, 480}, {480, 800}, {480, 1110}}}, false,
      {3960, 1440}, {3120, 1440, 735, 495}, false, kCommandFirst, kOptionsOverPicture},
     ":/assets/question03.bmp", {{WrongMarkOne, WrongMarkOne, Right}}, FormId::Form4},
    {FormId::Form4, "4",
     {7470, 2460, {0, 0, 7455, 1815}, {{{480, 840}, {480, 1140}, {480, 1440}}}, false,
      {3600, 1920}, {2640, 1920, 735, 495}, true, kCommandFirst, kOptionsOverPicture},
     ":/assets/question04.bmp", {{WrongMarkThree, Right, WrongMarkThree}}, FormId::Form5},
    {FormId::Form5, "5",
     {5550, 2460, {0, 0, 5535, 1815}, {{{480, 760}, {480, 1080}, {480, 1400}}}, false,
      {2445, 1920}, {1605, 1920, 735, 495}, false, kCommandFirst, kOptionsOverPicture},
     ":/assets/question05.bmp", {{WrongMarkThree, Right, WrongMarkThree}}, FormId::Form6},
    {FormId::Form6, "6",
     {5565, 2355, {120, 0, 5415, 1815}, {{{600, 720}, {600, 1080}, {600, 1440}}}, false,
      {2400, 1800}, {1440, 1800, 735, 495}, false, kCommandFirst, kOptionsOverPicture},
     ":/assets/question06.bmp", {{Right, WrongMarkThree, WrongMarkThree}}, FormId::Form7},
    {FormId::Form7, "7",
     {7800, 2325, {0, 0, 7815, 1695}, {{{480, 740}, {480, 1060}, {480, 1380}}}, false,
      {3600, 1800}, {2760, 1800, 735, 495}, false, kCommandFirst, kOptionsOverPicture},
     ":/assets/question07.bmp", {{WrongMarkOne, Right, WrongMarkOne}}, FormId::Form8},
    {FormId::Form8, "8",
     {6210, 2955, {0, 0, 6135, 2415}, {{{480, 1380}, {480, 1710}, {480, 2040}}}, false,
      {2640, 2400}, {1680, 2400, 735, 495}, false, kCommandFirst, kOptionsOverPicture},
     ":/assets/question08.bmp", {{Right, WrongMarkThree, WrongMarkOne}}, FormId::Form9},
    {FormId::Form9, "9",
     {6405, 4500, {0, 0, 6495, 3855}, {{{600, 2080}, {600, 2400}, {600, 2720}}}, false,
      {2880, 3960}, {2040, 3960, 735, 495}, false, kCommandFirst, kOptionsOverPicture},
     ":/assets/question09.bmp", {{WrongMarkThree, WrongMarkOne, Right}}, FormId::Form10},
    // Option3 lies inside the picture box here; the box starts at the window's corner, so it keeps its place.
    {FormId::Form10, "10",
     {6810, 4515, {0, 0, 6855, 3855}, {{{720, 2100}, {720, 2430}, {720, 2760}}}, true,
      {3120, 3960}, {2400, 3960, 735, 495}, false, kCommandFirst,
      {Option3, Option2, Option1, Picture1, Command1}},
     ":/assets/question10.bmp", {{Right, WrongMarkOne, WrongMarkThree}}, FormId::Form11},
}};
// clang-format on

} // namespace

const QuestionDefinition &questionDefinition(forms::FormId form)
{
    const int index = forms::formNumber(form) - 1;
    if (index < 0 || index >= int(kQuestions.size()))
        throw std::out_of_range("not a question window");
    return kQuestions[std::size_t(index)];
}

} // namespace quiz
