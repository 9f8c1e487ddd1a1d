// The eight pictures of questions 1 to 8, as data: each is text on the plain background, every line
// placed by its first ink column and its baseline row. Where a line lists its words one by one, each
// word stands at its own first ink column, so the gaps between words do not depend on the face's space.

#include "pictures.h"
#include "text.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace picture_maker {

namespace {

// Liberation Serif has the advance widths of "Times New Roman"; 14 pt at 96 dots per inch.
constexpr double kPixelsPerEm = 14.0 * 96.0 / 72.0;

struct Word {
    const char *text;  // UTF-8
    int firstInkColumn; // where the word's ink begins
};

struct TextLine {
    std::vector<Word> words; // one entry: the whole line, placed by its first ink column
    int baselineRow;
    const GreyRamp *ramp;
};

struct TextPicture {
    const char *fileName;
    int width;
    int height;
    std::vector<TextLine> lines;
};

const GreyRamp *const P = &kPerceptualRamp; // #474747 ... #DCDCDC
const GreyRamp *const L = &kLinearRamp;     // 15, 29, ... 205

// clang-format off
const std::vector<TextPicture> &descriptions()
{
    static const std::vector<TextPicture> pictures = {
        // Question 1: relative rest.
        {"question01.bmp", 559, 119, {
            {{{"Относительно", 12}, {"каких", 130}, {"тел", 180}, {"пассажир,", 210}, {"сидящий", 295},
              {"в", 370}, {"движущемся", 384}, {"вагоне,", 490}}, 19, P},
            {{{"находится", 11}, {"в", 98}, {"состоянии", 112}, {"покоя?", 198}}, 41, P},
            {{{"земля", 59}}, 62, P},
            {{{"вагон", 59}}, 84, P},
            {{{"колеса", 59}, {"вагона", 117}}, 105, P},
        }},
        // Question 2: uniform motion.
        {"question02.bmp", 423, 106, {
            {{{"Какое из перечисленных движений равномерное?", 8}}, 25, P},
            {{{"движение Земли вокруг своей оси", 55}}, 47, P},
            {{{"движение маятника в часах", 55}}, 68, P},
            {{{"движение автомобиля при торможении", 55}}, 90, P},
        }},
        // Question 3: trajectory.
        {"question03.bmp", 569, 101, {
            {{{"Как называют линию, которое описывает тело при своем движении?", 9}}, 22, P},
            {{{"прямая линия", 56}}, 43, P},
            {{{"пройденный путь", 56}}, 64, P},
            {{{"траектория", 56}}, 86, P},
        }},
        // Question 4: uniform motion of a train. The dashes are en dashes (U+2013).
        {"question04.bmp", 505, 122, {
            {{{"Пассажирский поезд за 20 мин проходит расстояние 40 км,", 10}}, 24, P},
            {{{"за 10 мин \u2013 20 км, за 1 мин \u2013 2 км и т.д. какое это движение?", 10}}, 45, P},
            {{{"неравномерное", 57}}, 67, P},
            {{{"равномерное", 57}}, 88, P},
            {{{"равномерное на отдельных участках пути", 57}}, 110, P},
        }},
        // Question 5: a cyclist's speed. The question is smoothed with the perceptual greys and the
        // answers with the even sixteenths; the second line, which may take either, goes with the first.
        {"question05.bmp", 370, 119, {
            {{{"Велосипедист за 20 мин проехал 6 км.", 10}}, 21, P},
            {{{"С какой скоростью двигался велосипедист?", 11}}, 42, P},
            {{{"30 м/с", 57}}, 64, L},
            {{{"5 м/с", 57}}, 85, L},
            {{{"0,5 м/с", 57}}, 106, L},
        }},
        // Question 6: distance at a given speed.
        {"question06.bmp", 364, 117, {
            {{{"Электровоз движется со скоростью 80 км/ч.", 8}}, 20, L},
            {{{"Какой путь от пройдет за 30 мин?", 7}}, 42, L},
            {{{"40 км", 54}}, 63, L},
            {{{"400 км", 54}}, 85, L},
            {{{"20 км", 54}}, 106, L},
        }},
        // Question 7: time over a distance.
        {"question07.bmp", 523, 117, {
            {{{"За какое время конькобежец, движущийся со скоростью 12 м/с,", 8}}, 19, L},
            {{{"пройдет дистанцию 600м.", 7}}, 41, L},
            {{{"5 с", 54}}, 62, L},
            {{{"50 с", 54}}, 84, L},
            {{{"72 с", 54}}, 105, L},
        }},
        // Question 8: average speed.
        {"question08.bmp", 413, 163, {
            {{{"Велосипедист за 10 мин проехал 2400 м,", 8}}, 20, L},
            {{{"затем в течении 1 мин спускался под уклон 900 м", 8}}, 41, L},
            {{{"и после этого проехал еще 1200 м за 4 мин.", 8}}, 63, L},
            {{{"Вычислите среднюю скорость велосипедиста.", 8}}, 84, L},
            {{{"5 м/с", 55}}, 106, L},
            {{{"18 м/с", 56}}, 127, L},
            {{{"15 м/с", 56}}, 149, L},
        }},
    };
    return pictures;
}
// clang-format on

Canvas draw(const TextPicture &picture, const Fonts &fonts)
{
    const Font font(fonts.serifRegular, kPixelsPerEm);
    Canvas canvas(picture.width, picture.height, kBackground);
    for (const TextLine &line : picture.lines)
        for (const Word &word : line.words)
            drawText(canvas, font, word.text, word.firstInkColumn, line.baselineRow, *line.ramp);
    return canvas;
}

} // namespace

std::vector<PictureJob> textPictures()
{
    std::vector<PictureJob> jobs;
    for (const TextPicture &picture : descriptions())
        jobs.push_back({picture.fileName, [&picture](const Fonts &fonts) { return draw(picture, fonts); }});
    return jobs;
}

} // namespace picture_maker
