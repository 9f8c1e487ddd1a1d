// What the quiz costs, next to an empty Qt Widgets window built with the same flags, all on a
// private Xvfb: time from process start to the first window painted, peak resident memory after
// start and after a full run, and the time from a "Далее" click to the next window painted.
// The same empty window with one caption runs alongside: it shows what any text costs, which the
// empty window never pays. The programs take turns in every round; the table gives medians of the
// per-round figures and ratios. It prints figures only: nothing here passes or fails on a timing.
//
// Usage: quiz_bench <kinematics-quiz> <empty_window> [rounds]

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include "../tests/e2e/quiz_layout.h"
#include "../tests/e2e/x_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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
    Bench(const std::string &quiz, const std::string &empty)
        : m_server(1280, 1024, 24, 96)
        , m_watch(m_server)
        , m_quiz(quiz)
        , m_empty(empty)
    {
    }

    const std::string &display() const { return m_server.displayName(); }

    // The quiz from start to "Результат", the right option of every window clicked, then "Далее".
    Figures quiz()
    {
        Figures figures;
        m_watch.settle(20ms); // what the previous program left behind is not this one's
        const auto started = Clock::now();
        xsession::ChildProcess process({m_quiz}, environment(), SIGKILL);
        Shown window = m_watch.nextWindowPainted(0, 30s);
        figures.startMs = milliseconds(window.painted - started);
        m_watch.settle(50ms);
        figures.peakAfterStartKiB = peakResidentKiB(process.pid());

        for (std::size_t i = 0; i < quizlayout::kQuestions.size(); ++i) {
            const auto &question = quizlayout::kQuestions[i];
            const auto &option = question.options[std::size_t(question.right - 1)];
            m_server.click(window.x + option.x + quizlayout::kOptionSize / 2, window.y + option.y + quizlayout::kOptionSize / 2);
            const Clock::time_point pressed = pressButton(window, question.command);
            const Shown next = m_watch.nextWindowPainted(window.window, 10s);
            if (i + 1 < quizlayout::kQuestions.size())
                figures.handOversMs.push_back(milliseconds(next.painted - pressed));
            window = next;
            m_watch.settle(30ms);
        }
        figures.peakAfterRunKiB = peakResidentKiB(process.pid());

        pressButton(window, quizlayout::kExitButton);
        const auto status = process.waitForExit(10s);
        if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
            throw std::runtime_error("the quiz did not end cleanly on \"Выход\"");
        return figures;
    }

    // The empty window (with one caption, or without): started, then nine hand-overs to a fresh
    // window by a click.
    Figures floor(bool caption)
    {
        Figures figures;
        m_watch.settle(20ms); // what the previous program left behind is not this one's
        const auto started = Clock::now();
        std::vector<std::string> command{m_empty};
        if (caption)
            command.push_back("--caption");
        xsession::ChildProcess process(command, environment(), SIGKILL);
        Shown window = m_watch.nextWindowPainted(0, 30s);
        figures.startMs = milliseconds(window.painted - started);
        m_watch.settle(50ms);
        figures.peakAfterStartKiB = peakResidentKiB(process.pid());
        for (int i = 0; i < 9; ++i) {
            const Clock::time_point pressed = click(window.x + window.width / 2, window.y + window.height / 2);
            window = m_watch.nextWindowPainted(window.window, 10s);
            figures.handOversMs.push_back(milliseconds(window.painted - pressed));
            m_watch.settle(30ms);
        }
        process.stop(SIGTERM);
        return figures;
    }

private:
    xsession::Environment environment() const
    {
        return {{"DISPLAY", m_server.displayName()}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_SCALE_FACTOR", ""}};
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
double ratio(const std::vector<double> &quiz, const std::vector<double> &floor)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < quiz.size(); ++i)
        ratios.push_back(quiz[i] / floor[i]);
    return median(ratios);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <kinematics-quiz> <empty_window> [rounds]\n", argv[0]);
        return 2;
    }
    const int rounds = argc == 4 ? std::max(1, std::atoi(argv[3])) : 21;

    try {
        Bench bench(argv[1], argv[2]);
        std::printf("Measuring on Xvfb %s (1280x1024x24, 96 dpi): %d rounds of the three programs...\n", bench.display().c_str(), rounds);
        std::fflush(stdout);
        // One untimed round first, so that no program pays alone for a cold file cache.
        bench.floor(false);
        bench.floor(true);
        bench.quiz();

        Series empty, captioned, quiz;
        for (int round = 0; round < rounds; ++round) {
            // Each program takes each place in the order in turn.
            for (int turn = 0; turn < 3; ++turn) {
                switch ((round + turn) % 3) {
                case 0:
                    empty.add(bench.floor(false));
                    break;
                case 1:
                    captioned.add(bench.floor(true));
                    break;
                default:
                    quiz.add(bench.quiz());
                    break;
                }
            }
        }

        struct Row {
            const char *figure;
            std::string empty, captioned, quiz;
            double toEmpty, toCaptioned;
            const char *target;
            bool met;
        };
        const double handOver = median(quiz.handOver);
        const double handOverMax = median(quiz.handOverMax);
        const std::vector<Row> rows{
            {"start to first window painted", ms(median(empty.start)), ms(median(captioned.start)), ms(median(quiz.start)),
             ratio(quiz.start, empty.start), ratio(quiz.start, captioned.start), "<= 1.10 x empty", ratio(quiz.start, empty.start) <= 1.10},
            {"peak resident memory after start", mib(median(empty.peak)), mib(median(captioned.peak)), mib(median(quiz.peak)),
             ratio(quiz.peak, empty.peak), ratio(quiz.peak, captioned.peak), "<= 1.10 x empty", ratio(quiz.peak, empty.peak) <= 1.10},
            {"peak resident memory after a full run", mib(median(empty.peak)), mib(median(captioned.peak)), mib(median(quiz.peakRun)),
             ratio(quiz.peakRun, empty.peak), ratio(quiz.peakRun, captioned.peak), "<= 1.30 x empty", ratio(quiz.peakRun, empty.peak) <= 1.30},
            {"\"Далее\" to next window painted, median", ms(median(empty.handOver)), ms(median(captioned.handOver)), ms(handOver),
             ratio(quiz.handOver, empty.handOver), ratio(quiz.handOver, captioned.handOver), "<= 16 ms", handOver <= 16},
            {"\"Далее\" to next window painted, max", ms(median(empty.handOverMax)), ms(median(captioned.handOverMax)), ms(handOverMax),
             ratio(quiz.handOverMax, empty.handOverMax), ratio(quiz.handOverMax, captioned.handOverMax), "<= 33 ms", handOverMax <= 33},
        };

        std::printf("\n| %s | %s | %s | %s | %s | %s | %s |\n", cell("figure", 39).c_str(), cell("empty window", 12).c_str(),
                    cell("one caption", 11).c_str(), cell("quiz", 10).c_str(), cell("quiz/empty", 10).c_str(), cell("quiz/caption", 12).c_str(),
                    cell("target", 23).c_str());
        std::printf("|%s|%s:|%s:|%s:|%s:|%s:|%s|\n", std::string(41, '-').c_str(), std::string(13, '-').c_str(), std::string(12, '-').c_str(),
                    std::string(11, '-').c_str(), std::string(11, '-').c_str(), std::string(13, '-').c_str(), std::string(25, '-').c_str());
        for (const Row &row : rows) {
            std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", cell(row.figure, 39).c_str(), cell(row.empty, 12, true).c_str(),
                        cell(row.captioned, 11, true).c_str(), cell(row.quiz, 10, true).c_str(), cell(times(row.toEmpty), 10, true).c_str(),
                        cell(times(row.toCaptioned), 12, true).c_str(), cell(std::string(row.target) + (row.met ? ": met" : ": MISSED"), 23).c_str());
        }
        std::printf("\nMedians over %d rounds, the three programs in turn; a ratio is the median of the per-round ratios.\n"
                    "\"one caption\": the empty window with one push button \"Далее\" in the quiz's font, the price of any text.\n"
                    "Memory after a full run is compared with the other windows after their start. The hand-over max is the median\n"
                    "of each round's slowest of nine; the slowest of all rounds took %.1f ms.\n",
                    rounds, maximum(quiz.handOverMax));
        std::printf("Machine: %s.\n", machine().c_str());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quiz_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
