#pragma once

// A private X server, the processes started on it, and what a user does and sees there:
// which windows are mapped, where they stand, their pixels, mouse clicks and key presses
// (synthesised by the XTEST extension, so the program receives them as real input).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

// Xlib's own header is kept out of here: its macros (Bool, Status, ...) clash with Qt's headers.
struct _XDisplay;

namespace xsession {

using Display = ::_XDisplay;
using Window = unsigned long; // an X window id

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Polls until the condition holds or the time is up; true if it held.
template <class Condition>
bool waitUntil(Condition condition, Clock::duration timeout, Clock::duration interval = 2ms)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (condition())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(interval);
    }
}

using Environment = std::vector<std::pair<std::string, std::string>>;

// A child process. Dropping it while it still runs kills it by its pid; it is also killed by the
// kernel if this process dies first, so a crashed or timed-out run leaves nothing behind.
class ChildProcess final {
public:
    // Starts argv[0] (searched in PATH) with this process's environment plus the given overrides;
    // an override with an empty value removes the variable. keepFd stays open in the child.
    ChildProcess(const std::vector<std::string> &argv, const Environment &overrides, int deathSignal, int keepFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return m_pid; }
    bool running();
    // The wait status once the process has ended within the timeout.
    std::optional<int> waitForExit(Clock::duration timeout);
    // Ends the process with the signal (if it still runs) and reaps it.
    void stop(int signal);

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// "exited with status 0", "killed by signal 11", ...
std::string describeWaitStatus(int status);

// An image of part of the screen, one 0xRRGGBB value per pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool isNull() const { return pixels.empty(); }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

inline int red(std::uint32_t rgb) { return int(rgb >> 16 & 0xff); }
inline int green(std::uint32_t rgb) { return int(rgb >> 8 & 0xff); }
inline int blue(std::uint32_t rgb) { return int(rgb & 0xff); }
inline int luminance(std::uint32_t rgb) { return (red(rgb) * 299 + green(rgb) * 587 + blue(rgb) * 114) / 1000; }

struct TopLevel {
    Window window = 0;
    std::string title;
    bool mapped = false;
    int x = 0; // client area on the screen
    int y = 0;
    int width = 0;
    int height = 0;
};

// What a window asks of the window manager for its frame.
struct FrameRequest {
    bool hasMotifHints = false;
    unsigned long motifFunctions = 0; // the _MOTIF_WM_HINTS functions; 0 when not given
    bool fixedSize = false;           // WM_NORMAL_HINTS gives a minimum and a maximum size, and they are equal
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
};

// The _MOTIF_WM_HINTS function bits.
inline constexpr unsigned long kMotifFunctionResize = 1ul << 1;
inline constexpr unsigned long kMotifFunctionMove = 1ul << 2;
inline constexpr unsigned long kMotifFunctionMinimize = 1ul << 3;
inline constexpr unsigned long kMotifFunctionMaximize = 1ul << 4;
inline constexpr unsigned long kMotifFunctionClose = 1ul << 5;

// An Xvfb of its own, on a display number that the server picks free itself.
class XServer final {
public:
    XServer(int width, int height, int depth, int dpi);
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    const std::string &displayName() const { return m_displayName; }
    Display *display() const { return m_display; }
    Window root() const;
    int screenWidth() const;
    int screenHeight() const;

    // Every window of a client that carries a title, mapped or not.
    std::vector<TopLevel> topLevels() const;
    // The titles of the mapped ones, sorted.
    std::vector<std::string> mappedTitles() const;
    std::optional<TopLevel> findMapped(const std::string &title) const;

    FrameRequest frameRequest(Window window) const;

    // Pixels of a window's client area; a null image if the window is gone or unmapped.
    Image grab(Window window, int x, int y, int width, int height) const;

    void moveTo(int x, int y) const;
    void press(unsigned button) const;
    void release(unsigned button) const;
    void click(int x, int y) const;
    void key(unsigned long keysym) const;
    // What a window manager sends when the user closes the window from its title bar.
    void sendDeleteWindow(Window window) const;

private:
    std::optional<ChildProcess> m_server;
    std::string m_displayName;
    Display *m_display = nullptr;
};

// Mapped titles joined for a message: "1", "10 Результат".
std::string join(const std::vector<std::string> &titles);

} // namespace xsession
