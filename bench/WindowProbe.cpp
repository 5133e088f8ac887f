// Measures a windowed program from outside, for bench/measure-window.sh:
//
//   skirmbox_window_probe [--settle S] [--idle S] [--drive COMMAND] [--hold S] [--log FILE] -- PROGRAM ARGS...
//
// It starts PROGRAM and times, on the monotonic clock, from just before the exec to the
// moment the program's line "first frame drawn N ms after start" arrives on its standard
// error (the program's own N, from the start of its main, is reported too). Then it waits
// --settle seconds, measures the CPU the program uses (utime + stime from /proc/PID/stat)
// over --idle seconds, runs --drive through /bin/sh with PROBE_PID set to the program's id
// and waits for it, waits --hold seconds more, reads the program's peak resident memory
// (VmHWM from /proc/PID/status) and asks it to close (SIGTERM, which SDL turns into a quit;
// SIGKILL after 10 s). A program that exits on its own is read from its exit (ru_maxrss).
// It prints one `key=value` line per figure.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    double settle = 0, idle = 0, hold = 0;
    std::string drive, log;
    std::vector<char*> program;
};

int usage()
{
    std::cerr << "usage: skirmbox_window_probe [--settle S] [--idle S] [--drive COMMAND] [--hold S] [--log FILE] -- PROGRAM ARGS...\n";
    return 2;
}

// utime + stime, in clock ticks, of a running process.
std::optional<unsigned long long> cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold spaces: the fields start after its closing parenthesis.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return utime + stime;
}

std::optional<long> vmHwmKib(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return std::nullopt;
}

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

} // namespace

int main(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) return usage();
        if (arg == "--settle") options.settle = std::atof(argv[++i]);
        else if (arg == "--idle") options.idle = std::atof(argv[++i]);
        else if (arg == "--hold") options.hold = std::atof(argv[++i]);
        else if (arg == "--drive") options.drive = argv[++i];
        else if (arg == "--log") options.log = argv[++i];
        else return usage();
    }
    for (; i < argc; ++i) options.program.push_back(argv[i]);
    if (options.program.empty()) return usage();
    options.program.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return 1;
    const Clock::time_point launched = Clock::now();
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execvp(options.program[0], options.program.data());
        std::perror("exec");
        _exit(127);
    }
    close(pipeFds[1]);

    // The program's output, read as it comes (so that it never waits on a full pipe).
    std::mutex mutex;
    std::optional<double> firstFrameMs;
    std::optional<long> loggedMs;
    std::atomic<bool> sawFirstFrame{false};
    std::thread reader([&] {
        std::ofstream log;
        if (!options.log.empty()) log.open(options.log);
        std::string pending;
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            const Clock::time_point at = Clock::now();
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                const std::string line = pending.substr(0, end);
                if (log) log << line << '\n';
                const std::size_t mark = line.find("first frame drawn ");
                if (mark != std::string::npos && !sawFirstFrame) {
                    std::lock_guard lock(mutex);
                    firstFrameMs = std::chrono::duration<double, std::milli>(at - launched).count();
                    loggedMs = std::atol(line.c_str() + mark + std::strlen("first frame drawn "));
                    sawFirstFrame = true;
                }
            }
        }
        close(pipeFds[0]);
    });

    int status = 0;
    rusage usage{};
    bool exited = false;
    const auto reap = [&](bool block) {
        if (exited) return true;
        const pid_t done = wait4(child, &status, block ? 0 : WNOHANG, &usage);
        exited = done == child;
        return exited;
    };

    // Up to a minute for the first frame.
    while (!sawFirstFrame && !reap(false) && Clock::now() - launched < std::chrono::seconds(60)) sleepFor(0.0005);
    std::optional<double> cpuPercent;
    std::optional<long> hwm;
    if (!exited) {
        sleepFor(options.settle);
        if (options.idle > 0) {
            const auto before = cpuTicks(child);
            const Clock::time_point from = Clock::now();
            sleepFor(options.idle);
            const auto after = cpuTicks(child);
            const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
            if (before && after)
                cpuPercent = 100.0 * static_cast<double>(*after - *before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
        }
        if (!options.drive.empty()) {
            setenv("PROBE_PID", std::to_string(child).c_str(), 1);
            if (std::system(options.drive.c_str()) != 0) std::cerr << "window probe: the drive command failed\n";
        }
        sleepFor(options.hold);
        if (!reap(false)) {
            hwm = vmHwmKib(child);
            kill(child, SIGTERM);
            const Clock::time_point asked = Clock::now();
            while (!reap(false) && Clock::now() - asked < std::chrono::seconds(10)) sleepFor(0.01);
            if (!exited) {
                kill(child, SIGKILL);
                reap(true);
            }
        }
    }
    reap(true);
    reader.join();

    std::lock_guard lock(mutex);
    if (firstFrameMs) std::printf("first_frame_ms=%.1f\n", *firstFrameMs);
    if (loggedMs) std::printf("logged_first_frame_ms=%ld\n", *loggedMs);
    if (cpuPercent) std::printf("idle_cpu_percent=%.3f\n", *cpuPercent);
    std::printf("peak_rss_kib=%ld\n", hwm ? *hwm : usage.ru_maxrss);
    std::printf("max_rss_at_exit_kib=%ld\n", usage.ru_maxrss);
    std::printf("exit_status=%d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return firstFrameMs ? 0 : 1;
}
