// Development tool (not a test): starts a program and ends when its first window is
// mapped on the X display, killing the program, and prints the processor time (user and
// system, in milliseconds) the program used until then. measure.sh times the whole run,
// the program's start-up to its first window on the screen.
//   firstmap PROGRAM [ARGS...]
// Exit status: 0 when a window was mapped, 1 when the program ended first or after 30 s.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: firstmap PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("firstmap: no X display\n", stderr);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    bool mapped = false;
    for (int waited = 0; !mapped && waited < 30000; ++waited) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify;
        }
        if (mapped)
            break;
        // A program that ended without a window: left for wait4 below to collect.
        siginfo_t ended{};
        if (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == child)
            break;
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(ConnectionNumber(display), &ready);
        timeval tick{0, 1000};
        select(ConnectionNumber(display) + 1, &ready, nullptr, nullptr, &tick);
    }
    kill(child, SIGKILL);
    rusage used{};
    wait4(child, nullptr, 0, &used);
    XCloseDisplay(display);
    const auto milliseconds = [](timeval t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    std::printf("%.1f\n", milliseconds(used.ru_utime) + milliseconds(used.ru_stime));
    return mapped ? 0 : 1;
}
