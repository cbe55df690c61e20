// Start-up cost of the program against a bare Qt window: wall time from just before fork/exec until the
// main window has first been painted (reported by bench/first_paint_probe.h), and peak resident memory of
// the child. Runs are interleaved, each with fresh settings and runtime folders.
//
// Usage: startup_launcher RUNS PROGRAM FLOOR [REFERENCE]
// Each of PROGRAM, FLOOR and REFERENCE is an executable, optionally followed by one argument after a blank
// (as "bare_window text"). Needs a display (run under Xvfb); the platform is forced to xcb.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds = 0;
    long peakRssKiB = 0;
};

struct Command {
    std::string path;
    std::string argument;  // empty: none
    std::string label;
};

Command ParseCommand(const std::string& text, std::string label) {
    const auto blank = text.find(' ');
    if (blank == std::string::npos) {
        return {text, {}, std::move(label)};
    }
    return {text.substr(0, blank), text.substr(blank + 1), std::move(label)};
}

std::optional<Sample> RunOnce(const Command& command, const std::filesystem::path& scratch) {
    std::filesystem::remove_all(scratch);
    const auto config = scratch / "config";
    const auto runtime = scratch / "runtime";
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    int out[2];
    if (::pipe(out) != 0) {
        std::perror("pipe");
        return std::nullopt;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const char* path = command.path.c_str();
        if (command.argument.empty()) {
            ::execl(path, path, static_cast<char*>(nullptr));
        } else {
            ::execl(path, path, command.argument.c_str(), static_cast<char*>(nullptr));
        }
        std::_Exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        std::perror("fork");
        return std::nullopt;
    }

    // Read the report, but never wait for ever on a child that does not paint.
    std::string text;
    ::alarm(30);
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::alarm(0);
    ::close(out[0]);
    if (n < 0) {
        ::kill(pid, SIGKILL);
    }

    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);

    long long paintedNs = 0;
    const auto at = text.find("first-paint ");
    if (at == std::string::npos || std::sscanf(text.c_str() + at, "first-paint %lld", &paintedNs) != 1 ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: no first-paint report (status %d)\n", command.label.c_str(), status);
        return std::nullopt;
    }
    const long long startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    return Sample{static_cast<double>(paintedNs - startNs) / 1e6, usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM FLOOR [REFERENCE]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<Command> commands{ParseCommand(argv[2], "program"), ParseCommand(argv[3], "bare Qt window")};
    if (argc == 5) {
        commands.push_back(ParseCommand(argv[4], "bare window with a line of text"));
    }
    const std::size_t n = commands.size();
    struct sigaction onAlarm {};
    onAlarm.sa_handler = [](int) {};  // no SA_RESTART: the alarm interrupts the read
    ::sigaction(SIGALRM, &onAlarm, nullptr);
    ::setenv("QX_REPORT_FIRST_PAINT", "1", 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);

    char scratchTemplate[] = "/tmp/qx-startup-XXXXXX";
    if (::mkdtemp(scratchTemplate) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path scratch = scratchTemplate;

    // One untimed start of each warms the file cache for all alike.
    for (const auto& command : commands) {
        RunOnce(command, scratch / "warm-up");
    }

    std::vector<std::vector<double>> ms(n);
    std::vector<std::vector<long>> rss(n);
    bool failed = false;
    for (int i = 0; i < runs && !failed; ++i) {
        for (std::size_t k = 0; k < n && !failed; ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(i)) % n;  // rotate which one goes first
            const auto sample = RunOnce(commands[which], scratch / std::to_string(i));
            if (!sample) {
                failed = true;
                break;
            }
            ms[which].push_back(sample->milliseconds);
            rss[which].push_back(sample->peakRssKiB);
        }
    }
    std::filesystem::remove_all(scratch);
    if (failed) {
        return 1;
    }

    std::printf("Start-up until the main window is painted (Xvfb, xcb), medians of %d interleaved runs:\n",
                runs);
    for (std::size_t k = 0; k < n; ++k) {
        std::printf("  %-32s %8.1f ms  %8.1f MiB peak RSS\n", commands[k].label.c_str(), Median(ms[k]),
                    static_cast<double>(Median(rss[k])) / 1024.0);
    }
    for (std::size_t k = 1; k < n; ++k) {
        const double timeRatio = Median(ms[0]) / Median(ms[k]);
        const double rssRatio = static_cast<double>(Median(rss[0])) / static_cast<double>(Median(rss[k]));
        std::printf("  ratio program / %s: time %.2f, peak RSS %.2f%s\n", commands[k].label.c_str(),
                    timeRatio, rssRatio, k == 1 ? " (target: both at most 1.15)" : "");
    }
    return 0;
}
