// The quiz as its user meets it: a real X server, real mouse clicks and key presses at the places
// where the controls stand on the screen, and only what the screen shows as the verdict.
//
// Usage: quiz_e2e_test <path of kinematics-quiz> <directory of the question pictures>

#include "../colours_under.h"
#include "quiz_layout.h"
#include "x_session.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>

using namespace quizlayout;
using namespace xsession;

namespace {

constexpr auto kStepTimeout = 10s;

// ---- Checks ----

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int g_checks = 0;

void check(bool ok, const std::string &what)
{
    ++g_checks;
    if (!ok)
        throw Failure(what);
}

std::string str(int value)
{
    return std::to_string(value);
}

// A scale factor as QT_SCALE_FACTOR takes it: "2", "1.5", "1.25".
std::string str(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}


// ---- Reading a label off the screen ----

// How dark each pixel is against the label's background: 0 background, 1 black.
std::vector<double> inkOf(const Image &image, std::uint32_t background)
{
    const double base = std::max(1, luminance(background));
    std::vector<double> ink(image.pixels.size());
    for (std::size_t i = 0; i < ink.size(); ++i)
        ink[i] = std::clamp((base - luminance(image.pixels[i])) / base, 0.0, 1.0);
    return ink;
}

std::uint32_t mostCommonColour(const Image &image)
{
    std::vector<std::pair<std::uint32_t, int>> counts;
    for (const auto pixel : image.pixels) {
        auto it = std::find_if(counts.begin(), counts.end(), [pixel](const auto &c) { return c.first == pixel; });
        if (it == counts.end())
            counts.emplace_back(pixel, 1);
        else
            ++it->second;
    }
    return std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) { return a.second < b.second; })->first;
}

// Reads a label of the quiz by comparing its pixels with each candidate text as Qt draws it in the
// label's font (bold "Times New Roman", 27 px, centred at the top), allowing for a shift of a few
// pixels. The best match wins; it must also be close, so a label showing something else entirely
// reads as nothing.
class LabelReader final {
public:
    struct Reading {
        std::string text;      // "(unreadable)" when no candidate comes close
        std::string distances; // for the failure message
    };

    Reading read(const Image &shot, const std::vector<std::string> &candidates) const
    {
        const auto shotInk = inkOf(shot, mostCommonColour(shot));
        double shotMass = 0;
        for (double v : shotInk)
            shotMass += v;
        Reading reading;
        double best = std::numeric_limits<double>::max();
        std::string bestText;
        double bestMass = 0;
        for (const auto &candidate : candidates) {
            const auto ink = render(candidate, shot.width, shot.height);
            double mass = 0;
            for (double v : ink)
                mass += v;
            const double distance = shifted(shotInk, ink, shot.width, shot.height);
            reading.distances += " \"" + candidate + "\":" + std::to_string(int(std::lround(distance)));
            if (distance < best) {
                best = distance;
                bestText = candidate;
                bestMass = mass;
            }
        }
        if (best <= 0.3 * std::max(shotMass, bestMass) + 3.0)
            reading.text = bestText;
        else
            reading.text = "(unreadable)";
        return reading;
    }

private:
    static std::vector<double> render(const std::string &text, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(27);
        font.setWeight(QFont::Bold);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, width, height), Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(text));
        painter.end();
        std::vector<double> ink(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                ink[std::size_t(y * width + x)] = (255 - qGray(image.pixel(x, y))) / 255.0;
        }
        return ink;
    }

    static double shifted(const std::vector<double> &a, const std::vector<double> &b, int width, int height)
    {
        double best = std::numeric_limits<double>::max();
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                double sum = 0;
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        const int bx = x - dx;
                        const int by = y - dy;
                        const double other = bx >= 0 && bx < width && by >= 0 && by < height ? b[std::size_t(by * width + bx)] : 0.0;
                        sum += std::abs(a[std::size_t(y * width + x)] - other);
                    }
                }
                best = std::min(best, sum);
            }
        }
        return best;
    }
};

// ---- The quiz on the screen ----

class QuizRun final {
public:
    QuizRun(XServer &server, const std::string &program, double scale)
        : m_server(server)
        , m_scale(scale)
        , m_process({program}, {{"DISPLAY", server.displayName()}, {"QT_QPA_PLATFORM", "xcb"},
                                {"QT_SCALE_FACTOR", scale == 1 ? "" : str(scale)},
                                {"LSAN_OPTIONS", "suppressions=" QUIZ_E2E_LSAN_SUPPRESSIONS ":print_suppressions=0"}},
                    SIGKILL)
    {
    }

    // Waits until exactly these windows are mapped; returns the first of them.
    TopLevel expectMapped(const std::string &title, const std::string &step)
    {
        const std::vector<std::string> wanted{std::string(title)};
        std::vector<std::string> mapped;
        waitUntil([&] { return (mapped = m_server.mappedTitles()) == wanted; }, kStepTimeout);
        check(mapped == wanted, step + ": expected only window \"" + title + "\" mapped, found " + join(mapped));
        check(m_process.running(), step + ": the quiz is no longer running");
        auto window = m_server.findMapped(title);
        check(bool(window), step + ": window \"" + title + "\" vanished");
        return *window;
    }

    // The window has its client size and stands in the middle of the screen. Its frame asks to be
    // moved, minimized and closed, with no maximize or resize, for its size is fixed.
    void expectPlaced(const TopLevel &window, int width, int height)
    {
        const FrameRequest frame = m_server.frameRequest(window.window);
        const std::string asks = "window \"" + window.title + "\" asks its window manager for ";
        check(frame.hasMotifHints && frame.motifFunctions != 0, asks + "no particular frame functions, so every one is offered");
        check((frame.motifFunctions & kMotifFunctionMaximize) == 0, asks + "a maximize function");
        check((frame.motifFunctions & kMotifFunctionMinimize) && (frame.motifFunctions & kMotifFunctionClose)
                  && (frame.motifFunctions & kMotifFunctionMove),
              asks + "a frame without one of minimize, close and move");
        check(frame.fixedSize && frame.minWidth == window.width && frame.minHeight == window.height,
              asks + "a size range " + str(frame.minWidth) + "x" + str(frame.minHeight) + " to " + str(frame.maxWidth) + "x"
                  + str(frame.maxHeight) + ", not its fixed size");

        const double s = m_scale;
        // At a fractional scale a size may round either way.
        check(std::abs(window.width - s * width) < 1 && std::abs(window.height - s * height) < 1,
              "window \"" + window.title + "\": client area " + str(window.width) + "x" + str(window.height) + ", expected "
                  + str(s * width) + "x" + str(s * height));
        const int dx = 2 * window.x + window.width - m_server.screenWidth();
        const int dy = 2 * window.y + window.height - m_server.screenHeight();
        check(std::abs(dx) <= 2 * s && std::abs(dy) <= 2 * s,
              "window \"" + window.title + "\" at " + str(window.x) + "," + str(window.y) + " is not centred on the "
                  + str(m_server.screenWidth()) + "x" + str(m_server.screenHeight()) + " screen");
    }

    void click(const TopLevel &window, Point topLeft, int width, int height)
    {
        m_server.click(window.x + int(m_scale * (2 * topLeft.x + width) / 2), window.y + int(m_scale * (2 * topLeft.y + height) / 2));
    }
    void clickOption(const TopLevel &window, const QuestionWindow &question, int option)
    {
        click(window, question.options[std::size_t(option - 1)], kOptionSize, kOptionSize);
    }
    void clickButton(const TopLevel &window, Point topLeft) { click(window, topLeft, kButtonWidth, kButtonHeight); }

    // Polls the label until it reads the expected text; fails with what it last read.
    void expectLabel(const TopLevel &window, Box label, const std::string &expected, const std::vector<std::string> &candidates,
                     const std::string &step)
    {
        LabelReader::Reading reading;
        waitUntil(
            [&] {
                const Image shot = m_server.grab(window.window, label.x, label.y, label.width, label.height);
                if (shot.isNull())
                    return false;
                reading = m_reader.read(shot, candidates);
                return reading.text == expected;
            },
            kStepTimeout, 5ms);
        check(reading.text == expected,
              step + ": label reads \"" + reading.text + "\", expected \"" + expected + "\" (distances" + reading.distances + ")");
    }

    // The process ends by itself with status 0, and none of its windows is left on the display.
    void expectCleanEnd(const std::string &step)
    {
        const auto status = m_process.waitForExit(kStepTimeout);
        check(bool(status), step + ": the quiz is still running");
        check(WIFEXITED(*status) && WEXITSTATUS(*status) == 0, step + ": the quiz " + describeWaitStatus(*status));
        std::vector<TopLevel> left;
        waitUntil([&] { return (left = m_server.topLevels()).empty(); }, kStepTimeout);
        check(left.empty(), step + ": windows left on the display after the end, the first \"" + (left.empty() ? "" : left[0].title) + "\"");
    }

private:
    XServer &m_server;
    const double m_scale;
    ChildProcess m_process;
    LabelReader m_reader;
};

const std::vector<std::string> kMarks{"", "?", "???"};

std::vector<std::string> scoreTexts()
{
    std::vector<std::string> texts;
    for (int score = 5; score >= -9; --score)
        texts.push_back(score >= 0 ? " " + str(score) : str(score));
    return texts;
}

struct Settings {
    std::string program;
    std::filesystem::path pictures;
};

// ---- Scenarios ----

// How "Далее" is pressed once the right option is picked.
enum class Press { Mouse, TabSpace, TabEnter };

struct Visit {
    std::vector<int> wrongPicks; // options picked, each followed by a click on "Далее", before the right one
    Press press;
};

using Visits = std::array<Visit, 10>;

// A whole quiz to "Результат" and out by "Выход". Keyboard presses come where one Tab from the
// right option reaches "Далее".
void fullRun(XServer &server, const Settings &settings, const Visits &visits, const std::string &score)
{
    int totalWrong = 0;
    QuizRun run(server, settings.program, 1);
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
        const QuestionWindow &question = kQuestions[i];
        const std::string at = "window \"" + std::string(question.title) + "\"";
        const TopLevel window = run.expectMapped(question.title, i == 0 ? "start" : "after the right answer before " + at);
        run.expectPlaced(window, question.width, question.height);
        if (i == 0)
            run.expectLabel(window, question.label, "", kMarks, at + " when shown");

        for (const int option : visits[i].wrongPicks) {
            run.clickOption(window, question, option);
            run.clickButton(window, question.command);
            const std::string step = at + ", wrong Option" + str(option);
            run.expectLabel(window, question.label, question.wrongMark[std::size_t(option - 1)], kMarks, step);
            check(server.mappedTitles() == std::vector<std::string>{question.title}, step + ": the window did not stay alone");
            ++totalWrong;
        }

        run.clickOption(window, question, question.right);
        switch (visits[i].press) {
        case Press::Mouse:
            run.clickButton(window, question.command);
            break;
        case Press::TabSpace:
            server.key(XK_Tab);
            server.key(XK_space);
            break;
        case Press::TabEnter:
            server.key(XK_Tab);
            server.key(XK_Return);
            break;
        }
    }

    const TopLevel result = run.expectMapped(kResultTitle, "after the right answer on window \"10\"");
    run.expectPlaced(result, kResultWidth, kResultHeight);
    run.expectLabel(result, kScoreLabel, score, scoreTexts(), "the result after " + str(totalWrong) + " wrong picks");

    run.clickButton(result, kExitButton);
    run.expectCleanEnd("\"Выход\"");
}

// Closing a window from its title bar half-way through ends the program; the hidden first window
// must not keep it alive.
void closingAWindowEndsTheQuiz(XServer &server, const Settings &settings)
{
    QuizRun run(server, settings.program, 1);
    const QuestionWindow &first = kQuestions[0];
    const TopLevel window1 = run.expectMapped(first.title, "start");
    run.clickOption(window1, first, first.right);
    run.clickButton(window1, first.command);
    const TopLevel window2 = run.expectMapped(kQuestions[1].title, "after the right answer on window \"1\"");
    server.sendDeleteWindow(window2.window);
    run.expectCleanEnd("closing window \"2\"");
}

struct Blob {
    int left, top, right, bottom; // inclusive
    int area;
};

struct InkBox {
    int top = std::numeric_limits<int>::max();
    int bottom = -1;
    int left = std::numeric_limits<int>::max();
    int right = -1;
    bool empty() const { return bottom < 0; }
};

// The bounding box of the dark pixels in [left, right) x [top, bottom).
template <class Dark>
InkBox inkBox(int left, int top, int right, int bottom, Dark dark)
{
    InkBox box;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (dark(x, y)) {
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
            }
        }
    }
    return box;
}

// The parts of the window that differ from the picture scaled up: the controls lying on it. At a
// whole scale each screen pixel shows one picture pixel; at a fractional one the picture is
// filtered, and a screen pixel may take any colour between those of the picture pixels it overlaps
// and their neighbours.
std::vector<Blob> blobsOverPicture(const Image &shot, const QImage &picture, int originX, int originY, double s, int right, int bottom)
{
    const int spare = isWholeScale(s) ? 0 : 1;
    const int left = originX;
    const int top = originY;
    const int width = right - left;
    const int height = bottom - top;
    std::vector<char> foreign(std::size_t(std::max(0, width * height)), 0);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const QRgb seen = shot.at(x, y);
            foreign[std::size_t((y - top) * width + (x - left))] = !coloursUnder(picture, QPointF(originX, originY), s, spare, x, y).holds(seen, 12);
        }
    }
    std::vector<Blob> blobs;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!foreign[std::size_t(y * width + x)])
                continue;
            Blob blob{x, y, x, y, 0};
            foreign[std::size_t(y * width + x)] = 0;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++blob.area;
                blob.left = std::min(blob.left, px);
                blob.right = std::max(blob.right, px);
                blob.top = std::min(blob.top, py);
                blob.bottom = std::max(blob.bottom, py);
                const std::array<std::pair<int, int>, 4> neighbours{{{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}}};
                for (const auto &[nx, ny] : neighbours) {
                    if (nx >= 0 && nx < width && ny >= 0 && ny < height && foreign[std::size_t(ny * width + nx)]) {
                        foreign[std::size_t(ny * width + nx)] = 0;
                        stack.push_back({nx, ny});
                    }
                }
            }
            if (blob.area >= 30)
                blobs.push_back({blob.left + left, blob.top + top, blob.right + left, blob.bottom + top, blob.area});
        }
    }
    std::sort(blobs.begin(), blobs.end(), [](const Blob &a, const Blob &b) { return a.top < b.top; });
    return blobs;
}

// On a scaled screen the pictures and the controls grow together: each option button still stands
// left of its answer line, level with it. Measured on the screen against the picture itself.
void optionsBesideAnswersAtScale(XServer &server, const Settings &settings, double s)
{
    // Screen pixel of a client-area coordinate at this scale.
    const auto scaled = [s](double logical) { return int(std::floor(s * logical)); };
    // How far an edge of the ink may move on the screen: a pixel, and one more where filtering
    // spreads an edge over the pixel it half covers.
    const int slack = isWholeScale(s) ? 1 : 2;
    QuizRun run(server, settings.program, s);
    for (const QuestionWindow &question : kQuestions) {
        const std::string at = "window \"" + std::string(question.title) + "\" at scale " + str(s);
        const TopLevel window = run.expectMapped(question.title, question.title == std::string("1") ? "start" : "before " + at);
        run.expectPlaced(window, question.width, question.height);

        char name[32];
        std::snprintf(name, sizeof name, "question%02d.bmp", std::atoi(question.title));
        const auto path = settings.pictures / name;
        const QImage picture = QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
        check(!picture.isNull(), "cannot read " + path.string());
        // The part of the picture that shows: cut by its box and by the window's edges.
        const int originX = scaled(question.picture.x);
        const int originY = scaled(question.picture.y);
        const int right = std::min(scaled(question.picture.x + std::min(question.picture.width, picture.width())), window.width);
        const int bottom = std::min(scaled(question.picture.y + std::min(question.picture.height, picture.height())), window.height);
        // Where the buttons may stand: left of the answers' ink. Until the window is painted, the
        // differences from the picture are not three buttons' worth, here nor over the whole picture.
        int inkLeft = std::numeric_limits<int>::max();
        for (const Ink &answer : question.answers)
            inkLeft = std::min(inkLeft, scaled(answer.left));

        server.moveTo(0, 0); // no hover highlight on the buttons
        Image shot;
        std::vector<Blob> blobs;
        waitUntil(
            [&] {
                shot = server.grab(window.window, 0, 0, window.width, window.height);
                if (shot.isNull())
                    return false;
                blobs = blobsOverPicture(shot, picture, originX, originY, s, inkLeft - int(std::ceil(s)), bottom);
                return blobs.size() == 3 && blobsOverPicture(shot, picture, originX, originY, s, right, bottom).size() == 3;
            },
            kStepTimeout, 10ms);
        check(blobs.size() == 3, at + ": left of the answers " + str(int(blobs.size())) + " places differ from the picture scaled "
                                     + str(s) + " times, expected the 3 option buttons");

        for (std::size_t k = 0; k < 3; ++k) {
            const Ink &answer = question.answers[k];
            const Blob &button = blobs[k];
            const std::string which = at + ", Option" + str(int(k) + 1);
            // The answer's ink, found near where the layout puts it: once in the picture, once on the screen.
            const InkBox drawn = inkBox(std::max(answer.left - 6, question.picture.x), std::max(answer.top - 3, question.picture.y),
                                        std::min(answer.right + 3, int(right / s)), std::min(answer.bottom + 4, int(bottom / s)), [&](int x, int y) {
                                            return luminance(picture.pixel(x - question.picture.x, y - question.picture.y)) < 200;
                                        });
            check(!drawn.empty(), which + ": the picture has no answer line near rows " + str(answer.top) + "-" + str(answer.bottom));
            const InkBox shown = inkBox(std::max(scaled(answer.left - 6), button.right + 1), scaled(answer.top - 3), std::min(scaled(answer.right + 3), right),
                                        std::min(scaled(answer.bottom + 4), bottom), [&](int x, int y) { return luminance(shot.at(x, y)) < 200; });
            const int top = scaled(drawn.top);
            const int last = scaled(drawn.bottom + 1) - 1;
            const int first = scaled(drawn.left);
            check(!shown.empty() && std::abs(shown.top - top) <= slack && std::abs(shown.bottom - last) <= slack
                      && std::abs(shown.left - first) <= slack,
                  which + ": the answer's ink shows at rows " + str(shown.top) + "-" + str(shown.bottom) + " from column " + str(shown.left)
                      + ", the picture scaled puts it at rows " + str(top) + "-" + str(last) + " from column " + str(first));
            const int middle2 = button.top + button.bottom; // twice the middle row
            check(middle2 >= 2 * shown.top && middle2 <= 2 * shown.bottom,
                  which + ": the button's middle row " + str(middle2 / 2) + " is not within the answer's ink rows " + str(shown.top) + "-"
                      + str(shown.bottom));
            check(button.right < shown.left && shown.left - button.right <= scaled(20),
                  which + ": the button spans columns " + str(button.left) + "-" + str(button.right) + ", the answer's ink starts at column "
                      + str(shown.left));
        }
        run.clickOption(window, question, question.right);
        run.clickButton(window, question.command);
    }
    const TopLevel result = run.expectMapped(kResultTitle, "after the right answer on window \"10\" at scale " + str(s));
    run.expectPlaced(result, kResultWidth, kResultHeight);
    server.sendDeleteWindow(result.window);
    run.expectCleanEnd("closing \"Результат\" at scale " + str(s));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <kinematics-quiz> <pictures directory>\n", argv[0]);
        return 2;
    }
    const Settings settings{argv[1], argv[2]};

    // This process only draws candidate texts into images; the quiz gets a real display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    struct Scenario {
        const char *name;
        std::function<void(XServer &, const Settings &)> run;
    };
    const std::vector<Scenario> scenarios{
        // Each total lies at an edge of its score's range, so one wrong pick counted too few (nine)
        // or too many (twenty-seven) shows as a different score.
        {"a full run by mouse and keyboard with 9 wrong picks shows \" 2\"; \"Выход\" ends it",
         [](XServer &server, const Settings &s) {
             fullRun(server, s,
                     {{{{1, 3}, Press::TabSpace}, {{2, 3}, Press::Mouse}, {{}, Press::TabEnter}, {{1}, Press::Mouse}, {{}, Press::Mouse},
                       {{}, Press::Mouse}, {{1}, Press::Mouse}, {{2, 3}, Press::Mouse}, {{1}, Press::TabEnter}, {{}, Press::Mouse}}},
                     " 2");
         }},
        {"a full run with 27 wrong picks, some repeated, shows \"-1\"; \"Выход\" ends it",
         [](XServer &server, const Settings &s) {
             fullRun(server, s,
                     {{{{1, 1, 1, 3, 3}, Press::Mouse}, {{3, 3, 2}, Press::Mouse}, {{1, 2, 1}, Press::TabEnter}, {{3, 1}, Press::Mouse},
                       {{1, 3, 1, 3}, Press::Mouse}, {{2, 2, 3}, Press::Mouse}, {{3}, Press::Mouse}, {{3, 2}, Press::Mouse},
                       {{2, 1}, Press::Mouse}, {{2, 2}, Press::Mouse}}},
                     "-1");
         }},
        {"closing a window from its title bar ends the quiz", closingAWindowEndsTheQuiz},
        {"at twice the scale every option button stays beside its answer",
         [](XServer &server, const Settings &s) { optionsBesideAnswersAtScale(server, s, 2); }},
        {"at one and a half times the scale every option button stays beside its answer",
         [](XServer &server, const Settings &s) { optionsBesideAnswersAtScale(server, s, 1.5); }},
        {"at one and a quarter times the scale every option button stays beside its answer",
         [](XServer &server, const Settings &s) { optionsBesideAnswersAtScale(server, s, 1.25); }},
    };

    int passed = 0;
    int failed = 0;
    try {
        XServer server(1280, 1024, 24, 96);
        std::printf("X server on %s\n", server.displayName().c_str());
        for (const auto &scenario : scenarios) {
            const int checksBefore = g_checks;
            const auto started = Clock::now();
            try {
                scenario.run(server, settings);
                ++passed;
                std::printf("PASS  %s (%d checks, %.1f s)\n", scenario.name, g_checks - checksBefore,
                            std::chrono::duration<double>(Clock::now() - started).count());
            } catch (const Failure &failure) {
                ++failed;
                std::printf("FAIL  %s\n      %s\n", scenario.name, failure.what());
            }
            std::fflush(stdout);
        }
    } catch (const std::exception &error) {
        std::printf("FAIL  %s\n", error.what());
        ++failed;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
