/*
 * Starts child processes with fork and exec and follows them from the parent. The constructor
 * leaves a pipe on the child's standard error, waitFor reads it up to a wanted line, and a thread
 * then empties it until stop joins that thread. Whether a child has ended is learned in reap
 * alone, which running and stop go through. Program and OwnDisplay both enter their pids in one
 * shared table, which the signal handler walks.
 */
#include "bench/Program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace bench {

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

namespace {

// The programs running, for a signal handler to end: slots of pids, 0 where free.
std::atomic<pid_t> running[64];

void remember(pid_t pid) {
    for (auto& slot : running) {
        // A failed exchange overwrites `free` with the pid found, so it is set to 0 again for each
        // slot. The exchange also keeps two threads from claiming the same slot.
        pid_t free = 0;
        if (slot.compare_exchange_strong(free, pid)) return;
    }
}

void forget(pid_t pid) {
    for (auto& slot : running) {
        pid_t mine = pid;
        if (slot.compare_exchange_strong(mine, 0)) return;
    }
}

extern "C" void endAll(int signal) {
    for (auto& slot : running)
        if (const pid_t pid = slot.load(); pid > 0) kill(pid, SIGTERM);
    // _exit skips exit handlers and destructors, which are not safe to run inside a signal
    // handler. SIGINT, 2, gives status 130.
    _exit(128 + signal);
}

} // namespace

void endProgramsOnSignal() {
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        std::signal(s, endAll);
}

Program::Program(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    // Taken before the fork, so the times include loading the program.
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], 2);
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(fds[0]);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held a write end, read would never report the end of the child's output.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        ended_ = true;
        return;
    }
    remember(pid_);
    err_ = fds[0];
}

double Program::waitFor(const std::string& text, double timeout) {
    std::string line;
    while (err_ >= 0 && secondsSince(started_) < timeout) {
        pollfd p{err_, POLLIN, 0};
        // Waits at most 50 ms at a time, so a silent program cannot hold the loop past the
        // timeout, which counts from the start and not from this call.
        if (poll(&p, 1, 50) <= 0) continue;
        char c;
        if (read(err_, &c, 1) <= 0) return -1;
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line.find(text) != std::string::npos) {
            const double at = secondsSince(started_);
            // Without a reader the pipe would fill up and block the program in its next write.
            drainer_ = std::thread([fd = err_] {
                char buf[4096];
                while (read(fd, buf, sizeof buf) > 0) {
                }
            });
            return at;
        }
        line.clear();
    }
    return -1;
}

void Program::reap(int options) {
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child runs, and nothing changes. Once reaped, the
    // pid may be given to another process, so it is not waited for again.
    if (ended_ || waitpid(pid_, &status, options) != pid_) return;
    forget(pid_);
    ended_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Program::running() {
    if (pid_ > 0) reap(WNOHANG);
    return pid_ > 0 && !ended_;
}

double Program::cpuSeconds() const {
    std::ifstream f("/proc/" + std::to_string(pid_) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), {});
    // The command name in parentheses may hold spaces or a ')' itself, so fields are counted from
    // the last one: the state after it is field 3. At 100 ticks a second, 250 user and 50 system
    // ticks give 3.0.
    const auto close = s.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream in(s.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && in >> field; ++i)
        if (i == 14)
            utime = std::stod(field);
        else if (i == 15)
            stime = std::stod(field);
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

double Program::statusMegabytes(const char* field) const {
    std::ifstream f("/proc/" + std::to_string(pid_) + "/status");
    const std::string name = std::string(field) + ":";
    for (std::string line; std::getline(f, line);)
        if (line.rfind(name, 0) == 0) return std::stod(line.substr(name.size())) / 1024;
    return 0;
}

void Program::stop() {
    if (pid_ > 0 && running()) {
        kill(pid_, SIGTERM);
        // Up to 60 waits of 50 ms, about 3 s, before SIGKILL.
        for (int i = 0; i < 60 && running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (running()) kill(pid_, SIGKILL);
        reap(0);
    }
    // Joined before the close, since the thread still reads this descriptor.
    if (drainer_.joinable()) drainer_.join();
    if (err_ >= 0) close(err_);
    err_ = -1;
}

bool OwnDisplay::present() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

OwnDisplay::OwnDisplay(const char* screen) {
    if (present()) return;
    for (int n = 90; n < 140; ++n) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
        const std::string name = ":" + std::to_string(n);
        pid_ = fork();
        if (pid_ == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, 1), dup2(null, 2);
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen, "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        remember(pid_);
        // Waits up to 5 s for the socket, which shows that the server is up, before DISPLAY is set
        // for programs started later.
        for (int i = 0; i < 100 && !fs::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!fs::exists(socket)) break;
        setenv("DISPLAY", name.c_str(), 1);
        std::printf("display: started Xvfb on %s (%s)\n", name.c_str(), screen);
        return;
    }
    std::fprintf(stderr, "window-bench: no display, and Xvfb did not start\n");
}

OwnDisplay::~OwnDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    forget(pid_);
}

} // namespace bench
