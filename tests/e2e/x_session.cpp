/*
 * Runs a private Xvfb and child processes against it, and watches and drives its windows through
 * Xlib and the XTEST extension. ChildProcess prepares argv and the environment before forking and
 * keeps the wait status once it has reaped the child. running() reaps without blocking,
 * waitForExit polls running(), and stop() sends a signal and escalates to SIGKILL after five
 * seconds. XServer starts Xvfb as a ChildProcess, learns the display number over a -displayfd
 * pipe, then opens one connection that every query and synthetic input goes through. topLevels()
 * lists titled children of the root, and mappedTitles() and findMapped() filter that list.
 */
#include <X11/Xlib.h>

#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// The process's environment, which the ChildProcess constructor copies entry by entry before
// applying the overrides.
extern char **environ;

namespace xsession {

namespace {

// Windows come and go while they are being looked at; a request on one that has just gone fails
// harmlessly, and the caller sees an empty answer instead of the process being ended by Xlib.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// Reads at most 1024 32-bit units, so 4096 bytes, of an 8-bit text property of exactly the
// requested type; longer text is cut there, and a failed request, another type or another format
// all give an empty string.
std::string propertyText(Display *display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &actualFormat, &count, &remaining, &data) != Success)
        return {};
    std::string text;
    // With format 8, count is the number of bytes.
    if (data && actualType == type && actualFormat == 8)
        text.assign(reinterpret_cast<const char *>(data), count);
    // Xlib can return data even when the type did not match, so it is freed whenever present.
    if (data)
        XFree(data);
    return text;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string> &argv, const Environment &overrides, int deathSignal, int keepFd)
{
    // Everything the child needs is prepared before the fork: after it, only exec-safe calls.
    std::vector<std::string> environment;
    // An entry's name is the text before its first '='; any inherited variable that is named in
    // overrides is dropped here, whatever the override's value.
    for (char **entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const auto name = variable.substr(0, variable.find('='));
        const bool overridden = std::any_of(overrides.begin(), overrides.end(), [&](const auto &o) { return o.first == name; });
        if (!overridden)
            environment.push_back(variable);
    }
    // Overrides are appended after the inherited entries, and one with an empty value adds
    // nothing, which is how a variable gets removed.
    for (const auto &[name, value] : overrides) {
        if (!value.empty())
            environment.push_back(name + '=' + value);
    }
    // The pointers refer into argv's strings, which outlive the exec in the child; const_cast is
    // needed only because exec takes char *.
    std::vector<char *> args;
    for (const auto &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    // envp points into environment's buffers, so that vector must not change again before the
    // exec.
    std::vector<char *> envp;
    for (auto &variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    // The parent's pid is taken before the fork so the child can tell whether the parent has
    // already gone.
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (m_pid == 0) {
        // The kernel sends deathSignal to the child when the parent dies.
        prctl(PR_SET_PDEATHSIG, deathSignal);
        // If the parent died before prctl took effect, the child has been reparented and would
        // never get the signal, so it quits at once.
        if (getppid() != parent)
            _exit(127);
        // Clearing FD_CLOEXEC lets keepFd survive the exec; every other descriptor keeps its own
        // close-on-exec setting.
        if (keepFd >= 0)
            fcntl(keepFd, F_SETFD, 0);
        execvpe(args[0], args.data(), envp.data());
        // Reached only when exec failed; the parent then sees exit status 127.
        _exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    // stop() returns at once when the child has already ended.
    stop(SIGKILL);
}

bool ChildProcess::running()
{
    // A recorded status means the child was already reaped, so waitpid is not called again on a
    // pid that may have been reused.
    if (m_status || m_pid <= 0)
        return false;
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_status = status;
        return false;
    }
    return true;
}

std::optional<int> ChildProcess::waitForExit(Clock::duration timeout)
{
    // Polls every millisecond; the optional stays empty if the child outlives the timeout.
    waitUntil([this] { return !running(); }, timeout, 1ms);
    return m_status;
}

void ChildProcess::stop(int signal)
{
    if (!running())
        return;
    kill(m_pid, signal);
    // The child gets five seconds to end on the given signal, then SIGKILL and a blocking wait,
    // which reaps it.
    if (!waitForExit(5s)) {
        kill(m_pid, SIGKILL);
        int status = 0;
        if (waitpid(m_pid, &status, 0) == m_pid)
            m_status = status;
    }
}

std::string describeWaitStatus(int status)
{
    // For example, a child that called exit(1) gives "exited with status 1".
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended with wait status " + std::to_string(status);
}

XServer::XServer(int width, int height, int depth, int dpi)
{
    int fds[2];
    // Both ends are close-on-exec, so only the write end passed as keepFd reaches Xvfb.
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + 'x' + std::to_string(depth);
    // -displayfd makes Xvfb pick a free display and write its number to that descriptor, -nolisten
    // tcp keeps it to local connections, and -noreset stops it resetting when its last client
    // disconnects.
    m_server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-dpi",
                                              std::to_string(dpi), "-nolisten", "tcp", "-noreset"},
                     Environment{}, SIGTERM, fds[1]);
    // The parent's copy of the write end is closed so that if Xvfb dies, read sees end of file
    // rather than waiting out the deadline.
    close(fds[1]);

    // The server writes its display number once it accepts connections; end of file means it failed.
    std::string number;
    const auto deadline = Clock::now() + 20s;
    // Reads one byte at a time until a newline, and each poll waits only for what is left of the
    // 20 seconds.
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd readable{fds[0], POLLIN, 0};
        char c = 0;
        if (left <= 0 || poll(&readable, 1, int(left)) <= 0 || read(fds[0], &c, 1) != 1)
            break;
        number += c;
    }
    close(fds[0]);
    // Throwing here destroys m_server, whose destructor kills Xvfb.
    if (number.empty() || number.back() != '\n')
        throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    // For example, "5\n" becomes the display name ":5".
    number.pop_back();
    m_displayName = ':' + number;

    // The handler is process-wide and installed before the connection exists, so every later
    // request on vanished windows is covered.
    XSetErrorHandler(ignoreXError);
    m_display = XOpenDisplay(m_displayName.c_str());
    if (!m_display)
        throw std::runtime_error("cannot connect to the X server on " + m_displayName);
    int event = 0, error = 0, major = 0, minor = 0;
    // Every synthetic click, motion and key press below needs XTEST.
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
}

XServer::~XServer()
{
    // The connection is closed before the server is stopped, then Xvfb gets SIGTERM and, after
    // five seconds, SIGKILL.
    if (m_display)
        XCloseDisplay(m_display);
    if (m_server)
        m_server->stop(SIGTERM);
}

Window XServer::root() const
{
    return DefaultRootWindow(m_display);
}

int XServer::screenWidth() const
{
    return DisplayWidth(m_display, DefaultScreen(m_display));
}

int XServer::screenHeight() const
{
    return DisplayHeight(m_display, DefaultScreen(m_display));
}

// Only direct children of the root are examined. A window without a _NET_WM_NAME, or one whose
// attribute or coordinate query fails, is skipped.
std::vector<TopLevel> XServer::topLevels() const
{
    const Atom netWmName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    std::vector<TopLevel> result;
    Window rootReturn = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, root(), &rootReturn, &parent, &children, &count))
        return result;
    for (unsigned int i = 0; i < count; ++i) {
        TopLevel top;
        top.window = children[i];
        top.title = propertyText(m_display, top.window, netWmName, utf8);
        if (top.title.empty())
            continue;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, top.window, &attributes))
            continue;
        Window child = 0;
        // Translating the window's origin gives the client area's top-left corner in screen
        // coordinates.
        if (!XTranslateCoordinates(m_display, top.window, root(), 0, 0, &top.x, &top.y, &child))
            continue;
        // IsViewable also requires every ancestor to be mapped.
        top.mapped = attributes.map_state == IsViewable;
        top.width = attributes.width;
        top.height = attributes.height;
        result.push_back(top);
    }
    // When XQueryTree fails, the early return has nothing to free.
    if (children)
        XFree(children);
    return result;
}

std::vector<std::string> XServer::mappedTitles() const
{
    std::vector<std::string> titles;
    for (const auto &top : topLevels()) {
        if (top.mapped)
            titles.push_back(top.title);
    }
    // Sorting makes the list independent of stacking order, so it can be compared with an expected
    // list.
    std::sort(titles.begin(), titles.end());
    return titles;
}

std::optional<TopLevel> XServer::findMapped(const std::string &title) const
{
    // XQueryTree lists children bottom to top, so with duplicate titles the lowest mapped window
    // wins.
    for (const auto &top : topLevels()) {
        if (top.mapped && top.title == title)
            return top;
    }
    return std::nullopt;
}

FrameRequest XServer::frameRequest(Window window) const
{
    FrameRequest request;
    const Atom motifHints = XInternAtom(m_display, "_MOTIF_WM_HINTS", False);
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    // Up to five longs are read: flags, functions, decorations, input mode and status.
    if (XGetWindowProperty(m_display, window, motifHints, 0, 5, False, AnyPropertyType, &actualType, &actualFormat, &count, &remaining, &data)
            == Success
        && data && actualFormat == 32 && count >= 2) {
        // Format-32 property data comes back from Xlib as an array of C longs, hence unsigned
        // long.
        const auto *fields = reinterpret_cast<const unsigned long *>(data); // flags, functions, decorations, ...
        constexpr unsigned long kFunctionsGiven = 1ul << 0;
        request.hasMotifHints = true;
        // The functions field counts only when bit 0 of flags says it is given.
        request.motifFunctions = fields[0] & kFunctionsGiven ? fields[1] : 0;
    }
    if (data)
        XFree(data);

    XSizeHints hints{};
    long supplied = 0;
    // Without WM_NORMAL_HINTS every size field stays 0 and fixedSize stays false.
    if (XGetWMNormalHints(m_display, window, &hints, &supplied)) {
        if (hints.flags & PMinSize) {
            request.minWidth = hints.min_width;
            request.minHeight = hints.min_height;
        }
        if (hints.flags & PMaxSize) {
            request.maxWidth = hints.max_width;
            request.maxHeight = hints.max_height;
        }
        // For example, a minimum and a maximum that are both 558 x 156 make fixedSize true.
        request.fixedSize = (hints.flags & PMinSize) && (hints.flags & PMaxSize) && hints.min_width == hints.max_width
            && hints.min_height == hints.max_height;
    }
    return request;
}

// x and y are relative to the window.
Image XServer::grab(Window window, int x, int y, int width, int height) const
{
    Image image;
    XImage *shot = XGetImage(m_display, window, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    // XGetImage returns null for a window that is unmapped or gone, and the image stays null.
    if (!shot)
        return image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width) * std::size_t(height));
    // A 32-bit little-endian 0xRRGGBB layout is copied four bytes at a time; anything else goes
    // through XGetPixel and the channel masks.
    const bool plain = shot->bits_per_pixel == 32 && shot->red_mask == 0xff0000 && shot->green_mask == 0xff00 && shot->blue_mask == 0xff
        && shot->byte_order == LSBFirst;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            std::uint32_t rgb = 0;
            if (plain) {
                std::memcpy(&rgb, shot->data + std::ptrdiff_t(row) * shot->bytes_per_line + std::ptrdiff_t(column) * 4, 4);
            } else {
                const unsigned long pixel = XGetPixel(shot, column, row);
                // The mask is shifted down to its lowest set bit and the channel is scaled to
                // 0..255; a 565 green mask 0x7e0 gives shift 5 and mask 0x3f, so a raw 63 becomes
                // 255.
                const auto channel = [pixel](unsigned long mask) {
                    int shift = 0;
                    while (mask && !(mask & 1)) {
                        mask >>= 1;
                        ++shift;
                    }
                    return mask ? std::uint32_t((pixel >> shift & mask) * 255 / mask) : 0u;
                };
                rgb = channel(shot->red_mask) << 16 | channel(shot->green_mask) << 8 | channel(shot->blue_mask);
            }
            // The mask drops the unused top byte of the fast path.
            image.pixels[std::size_t(row) * std::size_t(width) + std::size_t(column)] = rgb & 0xffffff;
        }
    }
    XDestroyImage(shot);
    return image;
}

void XServer::moveTo(int x, int y) const
{
    // Screen -1 means the screen the pointer is on; every input call flushes so the event reaches
    // the server before the test starts polling.
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    XFlush(m_display);
}

void XServer::press(unsigned button) const
{
    XTestFakeButtonEvent(m_display, button, True, CurrentTime);
    XFlush(m_display);
}

void XServer::release(unsigned button) const
{
    XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    XFlush(m_display);
}

void XServer::click(int x, int y) const
{
    // The point is in screen coordinates, and button 1 is pressed and released there.
    moveTo(x, y);
    press(Button1);
    release(Button1);
}

void XServer::key(unsigned long keysym) const
{
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XFlush(m_display);
}

void XServer::sendDeleteWindow(Window window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // The ClientMessage follows the WM_PROTOCOLS convention: the protocol atom goes in l[0] and a
    // timestamp in l[1].
    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask, the event goes to the client that created the window.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
}

std::string join(const std::vector<std::string> &titles)
{
    // For example, {"1", "10"} gives "1", "10" with each title in double quotes.
    if (titles.empty())
        return "(none)";
    std::string joined;
    for (const auto &title : titles)
        joined += (joined.empty() ? "\"" : ", \"") + title + '"';
    return joined;
}

} // namespace xsession
