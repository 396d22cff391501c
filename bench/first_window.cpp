// Starts a program and reports how long it takes until its first window is mapped, then, after
// it has rested, its resident memory. Under a window manager the frame around the window is what
// the root window sees mapped; any new top-level window counts, as the program runs alone.
//
//   bench_first_window SETTLE_MS PROGRAM [ARG...]
// prints "first_window_ms rss_kib pid" on one line and leaves the program running; the caller
// measures more and ends it.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

long residentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "first_window: no X display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    // The root listens before the program starts.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The caller reads our output to its end: the program must not hold it open.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double firstMs = -1;
    pollfd p { xcb_get_file_descriptor(x), POLLIN, 0 };
    while (firstMs < 0) {
        if (poll(&p, 1, 20000) <= 0) {
            std::fprintf(stderr, "first_window: no window within 20 s\n");
            kill(pid, SIGTERM);
            return 1;
        }
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const bool toplevel = mapped
                && reinterpret_cast<xcb_map_notify_event_t *>(event)->event == screen->root
                && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            std::free(event);
            if (toplevel && firstMs < 0)
                firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now()
                                                                    - start).count();
        }
        if (xcb_connection_has_error(x))
            return 1;
    }
    xcb_disconnect(x);
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    std::printf("%.1f %ld %d\n", firstMs, residentKib(pid), int(pid));
    return 0;
}
