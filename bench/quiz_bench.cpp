// What the quiz costs, next to its first window written the plain way on Qt Widgets (what a user
// would compare it with) and next to an empty Qt Widgets window, all built with the same flags and
// run on a private Xvfb: time from process start to the first window painted, peak resident memory
// after start and after a full run, and the time from a "Далее" click to the next window painted.
// The programs take turns in every round; the table gives medians of the per-round figures and
// ratios. It prints figures only: nothing here passes or fails on a timing.
//
// Usage: quiz_bench <kinematics-quiz> <plain_window> <empty_window> [rounds]

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include "../tests/e2e/quiz_layout.h"
#include "../tests/e2e/x_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <csignal>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using xsession::Clock;
using namespace std::chrono_literals;

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// Peak resident set of a running process, in KiB.
double peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6);
    }
    throw std::runtime_error("no VmHWM for process " + std::to_string(pid));
}

struct Shown {
    Window window = 0;
    int x = 0, y = 0, width = 0, height = 0;
    Clock::time_point painted;
};

// Watches the screen: windows being mapped, and every drawing on the screen (DAMAGE on the root
// window reports what is drawn into any window), each stamped when it reaches this process.
class ScreenWatch final {
public:
    explicit ScreenWatch(const xsession::XServer &server)
        : m_display(server.display())
    {
        int errorBase = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &errorBase))
            throw std::runtime_error("the X server has no DAMAGE extension");
        XSelectInput(m_display, server.root(), SubstructureNotifyMask);
        m_damage = XDamageCreate(m_display, server.root(), XDamageReportRawRectangles);
        XSync(m_display, False);
    }

    // A top-level window other than `previous` is mapped; returns when something is first drawn into it.
    Shown nextWindowPainted(Window previous, Clock::duration timeout)
    {
        const auto deadline = Clock::now() + timeout;
        Shown shown;
        XEvent event;
        while (next(event, deadline)) {
            if (event.type == MapNotify && event.xmap.window != previous && !event.xmap.override_redirect) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(m_display, event.xmap.window, &attributes)) {
                    shown.window = event.xmap.window;
                    shown.x = attributes.x;
                    shown.y = attributes.y;
                    shown.width = attributes.width;
                    shown.height = attributes.height;
                }
            } else if (event.type == m_damageEvent + XDamageNotify && shown.window) {
                const auto &area = reinterpret_cast<const XDamageNotifyEvent &>(event).area;
                if (area.x < shown.x + shown.width && shown.x < area.x + area.width && area.y < shown.y + shown.height
                    && shown.y < area.y + area.height) {
                    shown.painted = Clock::now();
                    return shown;
                }
            }
        }
        throw std::runtime_error("no new window was painted in time");
    }

    // Lets the programs finish what they are doing, taking no notice of it.
    void settle(Clock::duration quiet)
    {
        XEvent event;
        const auto deadline = Clock::now() + quiet;
        while (next(event, deadline)) {
        }
    }

private:
    bool next(XEvent &event, Clock::time_point deadline)
    {
        for (;;) {
            if (XPending(m_display)) {
                XNextEvent(m_display, &event);
                return true;
            }
            const auto left = deadline - Clock::now();
            if (left <= Clock::duration::zero())
                return false;
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
            timeval wait{time_t(micros / 1000000), suseconds_t(micros % 1000000)};
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(ConnectionNumber(m_display), &readable);
            select(ConnectionNumber(m_display) + 1, &readable, nullptr, nullptr, &wait);
        }
    }

    Display *m_display;
    int m_damageEvent = 0;
    Damage m_damage = 0;
};

struct Figures {
    double startMs = 0;
    double peakAfterStartKiB = 0;
    double peakAfterRunKiB = 0;
    std::vector<double> handOversMs;
};

class Bench final {
public:
    Bench(const std::string &quiz, const std::string &plain, const std::string &empty)
        : m_server(1280, 1024, 24, 96)
        , m_watch(m_server)
        , m_quiz(quiz)
        , m_plain(plain)
        , m_empty(empty)
    {
    }

    const std::string &display() const { return m_server.displayName(); }

    // The quiz from start to "Результат", the right option of every window clicked, then "Далее".
    Figures quiz()
    {
        return measure(
            m_quiz,
            [this](std::size_t i, const Shown &window) {
                const auto &question = quizlayout::kQuestions[i];
                clickOption(window, question.options[std::size_t(question.right - 1)]);
                return pressButton(window, question.command);
            },
            [this](xsession::ChildProcess &process, const Shown &result) {
                pressButton(result, quizlayout::kExitButton);
                const auto status = process.waitForExit(10s);
                if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
                    throw std::runtime_error("the quiz did not end cleanly on \"Выход\"");
            });
    }

    // The plain Qt first window, or the empty one, through as many hand-overs to a fresh window as
    // the quiz makes. The plain window gets the clicks the quiz gets on its first window: the right
    // option, then "Далее"; the empty one is clicked in its middle.
    Figures reference(bool plain)
    {
        const auto &first = quizlayout::kQuestions.front();
        return measure(
            plain ? m_plain : m_empty,
            [this, plain, &first](std::size_t, const Shown &window) {
                if (!plain)
                    return click(window.x + window.width / 2, window.y + window.height / 2);
                clickOption(window, first.options[std::size_t(first.right - 1)]);
                return pressButton(window, first.command);
            },
            [](xsession::ChildProcess &process, const Shown &) { process.stop(SIGTERM); });
    }

private:
    xsession::Environment environment() const
    {
        return {{"DISPLAY", m_server.displayName()}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_SCALE_FACTOR", ""}};
    }

    // Starts a program and times its first paint, then makes the quiz's ten hand-overs in it (the
    // last, the quiz's to its result, untimed), each by `handOver`, which clicks and returns the
    // moment of its last click; `finish` ends the program from its last window.
    Figures measure(const std::string &program, const std::function<Clock::time_point(std::size_t, const Shown &)> &handOver,
                    const std::function<void(xsession::ChildProcess &, const Shown &)> &finish)
    {
        Figures figures;
        m_watch.settle(20ms); // what the previous program left behind is not this one's
        const auto started = Clock::now();
        xsession::ChildProcess process({program}, environment(), SIGKILL);
        Shown window = m_watch.nextWindowPainted(0, 30s);
        figures.startMs = milliseconds(window.painted - started);
        m_watch.settle(50ms);
        figures.peakAfterStartKiB = peakResidentKiB(process.pid());

        for (std::size_t i = 0; i < quizlayout::kQuestions.size(); ++i) {
            const Clock::time_point pressed = handOver(i, window);
            const Shown next = m_watch.nextWindowPainted(window.window, 10s);
            if (i + 1 < quizlayout::kQuestions.size())
                figures.handOversMs.push_back(milliseconds(next.painted - pressed));
            window = next;
            m_watch.settle(30ms);
        }
        figures.peakAfterRunKiB = peakResidentKiB(process.pid());
        finish(process, window);
        return figures;
    }

    void clickOption(const Shown &window, quizlayout::Point topLeft)
    {
        m_server.click(window.x + topLeft.x + quizlayout::kOptionSize / 2, window.y + topLeft.y + quizlayout::kOptionSize / 2);
    }

    // A click on one of the quiz's 81 x 33 buttons; returns the moment of the release, which makes the click.
    Clock::time_point pressButton(const Shown &window, quizlayout::Point topLeft)
    {
        return click(window.x + topLeft.x + quizlayout::kButtonWidth / 2, window.y + topLeft.y + quizlayout::kButtonHeight / 2);
    }

    // Returns the moment of the release, which makes the click.
    Clock::time_point click(int x, int y)
    {
        m_server.moveTo(x, y);
        m_server.press(Button1);
        const auto released = Clock::now();
        m_server.release(Button1);
        return released;
    }

    xsession::XServer m_server;
    ScreenWatch m_watch;
    std::string m_quiz;
    std::string m_plain;
    std::string m_empty;
};

std::string machine()
{
    std::string cpu = "unknown CPU";
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            cpu = line.substr(line.find(':') + 2);
            break;
        }
    }
    double memoryGiB = 0;
    std::ifstream meminfo("/proc/meminfo");
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemTotal:", 0) == 0)
            memoryGiB = std::atof(line.c_str() + 9) / 1024 / 1024;
    }
    // The fonts installed weigh on the start: Qt reads the whole font list before the first text.
    int fonts = 0;
    if (FILE *list = popen("fc-list 2>/dev/null", "r")) {
        for (int c; (c = std::fgetc(list)) != EOF;)
            fonts += c == '\n';
        pclose(list);
    }
    utsname system{};
    uname(&system);
    char text[512];
    const std::string fontCount = fonts > 0 ? std::to_string(fonts) + " fonts installed; " : std::string();
    std::snprintf(text, sizeof text, "%s, %ld logical CPUs, %.0f GiB; Linux %s; %sQt %s; g++ %s, %s build", cpu.c_str(),
                  sysconf(_SC_NPROCESSORS_ONLN), memoryGiB, system.release, fontCount.c_str(), QUIZ_BENCH_QT_VERSION, __VERSION__,
                  QUIZ_BENCH_BUILD_TYPE);
    return text;
}

// printf pads by bytes; the table's Cyrillic needs padding by characters.
std::string cell(const std::string &text, std::size_t width, bool right = false)
{
    std::size_t characters = 0;
    for (const unsigned char c : text)
        characters += (c & 0xc0) != 0x80;
    const std::string padding(characters < width ? width - characters : 0, ' ');
    return right ? padding + text : text + padding;
}

std::string ms(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", value);
    return text;
}

std::string mib(double kib)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", kib / 1024);
    return text;
}

std::string times(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

// Per round, for each of the three programs.
struct Series {
    std::vector<double> start, peak, peakRun, handOver, handOverMax;

    void add(const Figures &f)
    {
        start.push_back(f.startMs);
        peak.push_back(f.peakAfterStartKiB);
        peakRun.push_back(f.peakAfterRunKiB);
        handOver.push_back(median(f.handOversMs));
        handOverMax.push_back(maximum(f.handOversMs));
    }
};

// The median of the per-round ratios.
double ratio(const std::vector<double> &quiz, const std::vector<double> &reference)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < quiz.size(); ++i)
        ratios.push_back(quiz[i] / reference[i]);
    return median(ratios);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s <kinematics-quiz> <plain_window> <empty_window> [rounds]\n", argv[0]);
        return 2;
    }
    const int rounds = argc == 5 ? std::max(1, std::atoi(argv[4])) : 21;

    try {
        Bench bench(argv[1], argv[2], argv[3]);
        std::printf("Measuring on Xvfb %s (1280x1024x24, 96 dpi): %d rounds of the three programs...\n", bench.display().c_str(), rounds);
        std::fflush(stdout);
        // One untimed round first, so that no program pays alone for a cold file cache.
        bench.reference(true);
        bench.reference(false);
        bench.quiz();

        Series plain, empty, quiz;
        for (int round = 0; round < rounds; ++round) {
            // Each program takes each place in the order in turn.
            for (int turn = 0; turn < 3; ++turn) {
                switch ((round + turn) % 3) {
                case 0:
                    plain.add(bench.reference(true));
                    break;
                case 1:
                    empty.add(bench.reference(false));
                    break;
                default:
                    quiz.add(bench.quiz());
                    break;
                }
            }
        }

        struct Row {
            const char *figure;
            std::string plain, empty, quiz;
            double toPlain, toEmpty;
            std::string target;
            bool met;
        };
        // The first three figures are held to the plain window's, the hand-overs to a frame time.
        const auto relative = [](const char *figure, const std::vector<double> &q, const std::vector<double> &p, const std::vector<double> &e,
                                 std::string (*format)(double), double limit) {
            char target[32];
            std::snprintf(target, sizeof target, "<= %.2f x plain", limit);
            return Row{figure, format(median(p)), format(median(e)), format(median(q)), ratio(q, p), ratio(q, e), target, ratio(q, p) <= limit};
        };
        const auto absolute = [](const char *figure, const std::vector<double> &q, const std::vector<double> &p, const std::vector<double> &e,
                                 double limitMs) {
            char target[32];
            std::snprintf(target, sizeof target, "<= %.0f ms", limitMs);
            return Row{figure, ms(median(p)), ms(median(e)), ms(median(q)), ratio(q, p), ratio(q, e), target, median(q) <= limitMs};
        };
        const std::vector<Row> rows{
            relative("start to first window painted", quiz.start, plain.start, empty.start, ms, 1.10),
            relative("peak resident memory after start", quiz.peak, plain.peak, empty.peak, mib, 1.10),
            relative("peak resident memory after a full run", quiz.peakRun, plain.peakRun, empty.peakRun, mib, 1.30),
            absolute("\"Далее\" to next window painted, median", quiz.handOver, plain.handOver, empty.handOver, 16),
            absolute("\"Далее\" to next window painted, max", quiz.handOverMax, plain.handOverMax, empty.handOverMax, 33),
        };

        std::printf("\n| %s | %s | %s | %s | %s | %s | %s |\n", cell("figure", 39).c_str(), cell("plain Qt window", 15).c_str(),
                    cell("empty window", 12).c_str(), cell("quiz", 10).c_str(), cell("quiz/plain", 10).c_str(), cell("quiz/empty", 10).c_str(),
                    cell("target", 26).c_str());
        std::printf("|%s|%s:|%s:|%s:|%s:|%s:|%s|\n", std::string(41, '-').c_str(), std::string(16, '-').c_str(), std::string(13, '-').c_str(),
                    std::string(11, '-').c_str(), std::string(11, '-').c_str(), std::string(11, '-').c_str(), std::string(28, '-').c_str());
        for (const Row &row : rows) {
            std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", cell(row.figure, 39).c_str(), cell(row.plain, 15, true).c_str(),
                        cell(row.empty, 12, true).c_str(), cell(row.quiz, 10, true).c_str(), cell(times(row.toPlain), 10, true).c_str(),
                        cell(times(row.toEmpty), 10, true).c_str(), cell(row.target + (row.met ? ": met" : ": MISSED"), 26).c_str());
        }
        std::printf("\nMedians over %d rounds, the three programs in turn; a ratio is the median of the per-round ratios.\n"
                    "\"plain Qt window\": the quiz's first window written directly on Qt Widgets, its picture read by QPixmap;\n"
                    "\"Далее\" shows another such window and hides this one. \"empty window\": the same size, no text, no picture.\n"
                    "All three make ten hand-overs, the last untimed; memory after a full run is each program's peak after them\n"
                    "(the quiz after a full run against the plain window after its start: %.2f).\n"
                    "The hand-over max is the median of each round's slowest of nine; the slowest of all rounds took %.1f ms.\n",
                    rounds, ratio(quiz.peakRun, plain.peak), maximum(quiz.handOverMax));
        std::printf("Machine: %s.\n", machine().c_str());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quiz_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
