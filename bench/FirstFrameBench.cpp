// Times whole starts of game binaries, from exec to the main window's first frame, alternating them.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* FdVariable = "LEXORINO_FIRST_FRAME_FD";
constexpr int FrameTimeoutMs = 60'000;
constexpr std::string_view Usage =
    "usage: bench_first_frame [--runs N] [--probe PATH] BINARY...\n"
    "Starts each binary in turn, N rounds, and prints the medians of its times from exec to its\n"
    "main window's first frame: a first run in an empty preferences folder, and the next start\n"
    "in the folder that run left.\n";

struct Options
{
    int runs = 20;
    fs::path probe;
    std::vector<std::string> binaries;
};

[[noreturn]] void failUsage(std::string_view problem)
{
    std::fprintf(stderr, "bench_first_frame: %.*s\n%.*s", static_cast<int>(problem.size()), problem.data(),
                 static_cast<int>(Usage.size()), Usage.data());
    std::exit(2);
}

Options parsedOptions(int argc, char* argv[])
{
    Options options;
    // The probe is built beside the launcher.
    options.probe = fs::read_symlink("/proc/self/exe").parent_path() / LEXORINO_FIRST_FRAME_PROBE;
    for (int arg = 1; arg < argc; ++arg) {
        const std::string_view option = argv[arg];
        if ((option == "--runs" || option == "--probe") && arg + 1 == argc)
            failUsage(std::string(option) + " needs a value");
        if (option == "--runs") {
            const std::string_view value = argv[++arg];
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.runs);
            if (error != std::errc() || end != value.data() + value.size() || options.runs < 1)
                failUsage("--runs needs a whole number above 0");
        } else if (option == "--probe") {
            options.probe = argv[++arg];
        } else if (option == "--help") {
            std::fputs(Usage.data(), stdout);
            std::exit(0);
        } else if (option.starts_with("--")) {
            failUsage("unknown option " + std::string(option));
        } else {
            options.binaries.emplace_back(option);
        }
    }
    if (options.binaries.empty())
        failUsage("no binary to start");
    if (!fs::is_regular_file(options.probe))
        failUsage("no probe at " + options.probe.string());
    // The dynamic loader searches its own folders for a preloaded name without a slash.
    options.probe = fs::absolute(options.probe);
    return options;
}

std::int64_t monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

std::runtime_error systemError(const std::string& what)
{
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// A preferences folder of its own for each binary and round, removed with everything the game left.
class PreferencesFolder
{
public:
    PreferencesFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "lexorino-first-frame-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw systemError("cannot make a folder in " + fs::temp_directory_path().string());
        path_ = pattern;
    }
    ~PreferencesFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    PreferencesFolder(const PreferencesFolder&) = delete;
    PreferencesFolder& operator=(const PreferencesFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The game's own messages go to a file rather than between the launcher's, and are shown when a
// start fails.
class GameOutput
{
public:
    GameOutput() : file_(std::tmpfile())
    {
        if (!file_)
            throw systemError("cannot make a file for the game's output");
        ::fcntl(fd(), F_SETFD, FD_CLOEXEC);
    }
    ~GameOutput() { std::fclose(file_); }
    GameOutput(const GameOutput&) = delete;
    GameOutput& operator=(const GameOutput&) = delete;

    int fd() const { return ::fileno(file_); }

    void clear() const
    {
        [[maybe_unused]] const int truncated = ::ftruncate(fd(), 0);
        ::lseek(fd(), 0, SEEK_SET);
    }

    std::string text() const
    {
        std::string text;
        char block[4096];
        ssize_t length = 0;
        while ((length = ::pread(fd(), block, sizeof block, static_cast<off_t>(text.size()))) > 0)
            text.append(block, static_cast<size_t>(length));
        return text;
    }

private:
    std::FILE* file_;
};

// Starts the binary on the folder and returns the milliseconds from just before its exec to the
// probe's time of its first frame. The probe then makes the game quit, which is waited for, so that
// the folder holds what a quit leaves and no start overlaps the next.
double timedStart(const std::string& binary, const fs::path& preferences, const GameOutput& output)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw systemError("cannot make a pipe");
    const int readFd = pipeFds[0];
    const int writeFd = pipeFds[1];
    // Only the write end reaches the game, at its own number.
    ::fcntl(writeFd, F_SETFD, 0);
    ::setenv(FdVariable, std::to_string(writeFd).c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", preferences.c_str(), 1);

    std::string program = binary;
    std::string noSpeech = "--no-speech";
    char* const arguments[] = {program.data(), noSpeech.data(), nullptr};
    output.clear();
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, output.fd(), STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output.fd(), STDERR_FILENO);
    pid_t pid = 0;
    const std::int64_t start = monotonicNs();
    const int spawnError = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(writeFd);
    if (spawnError != 0) {
        ::close(readFd);
        errno = spawnError;
        throw systemError("cannot start " + binary);
    }

    // The pipe reads as ended when the game ends without a frame.
    pollfd frame{.fd = readFd, .events = POLLIN, .revents = 0};
    const int ready = ::poll(&frame, 1, FrameTimeoutMs);
    char text[24] = {};
    const ssize_t length = ready > 0 ? ::read(readFd, text, sizeof text - 1) : 0;
    ::close(readFd);
    if (ready == 0)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    std::int64_t frameNs = 0;
    const auto parsed = std::from_chars(text, text + std::max<ssize_t>(length, 0), frameNs);
    if (length <= 0 || parsed.ec != std::errc())
        throw std::runtime_error(binary + " drew no frame" +
                                 (ready == 0 ? " within a minute" : " (was the probe loaded?)") + "; its output:\n" +
                                 output.text());
    // SIGTERM's default ends a binary that does not quit on it; that is as good as quitting.
    const bool ended =
        (WIFEXITED(status) && WEXITSTATUS(status) == 0) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    if (!ended)
        throw std::runtime_error(binary + " did not end cleanly after its first frame; its output:\n" + output.text());
    return static_cast<double>(frameNs - start) / 1e6;
}

struct Summary
{
    double median;
    double min;
    double max;
};

Summary summarised(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    const double median = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    return {median, times.front(), times.back()};
}

enum Kind { FirstRun, NextStart, KindCount };
constexpr const char* KindNames[KindCount] = {"first run", "next start"};

} // namespace

int main(int argc, char* argv[])
{
    const Options options = parsedOptions(argc, argv);
    ::setenv("LD_PRELOAD", options.probe.c_str(), 1);
    // With no display named, the game would not start at all.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const size_t count = options.binaries.size();
    std::vector<std::vector<double>> times(count * KindCount);
    try {
        const GameOutput output;
        // Round 0 warms up: a binary's first start may read its libraries from the disk, where a
        // player's usual start finds them in memory.
        for (int round = 0; round <= options.runs; ++round) {
            std::vector<PreferencesFolder> folders(count);
            // A first run writes the files that a next start reads, so both are measured. The
            // binaries take turns, each round beginning one further on, so that none always starts
            // right after the same other one's quit.
            for (int kind = FirstRun; kind < KindCount; ++kind) {
                for (size_t turn = 0; turn < count; ++turn) {
                    const size_t binary = (turn + static_cast<size_t>(round)) % count;
                    const double ms = timedStart(options.binaries[binary], folders[binary].path(), output);
                    if (round > 0)
                        times[binary * KindCount + static_cast<size_t>(kind)].push_back(ms);
                }
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_first_frame: %s\n", error.what());
        return 1;
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("exec to the first frame, %d rounds, platform %s (ms)\n\n", options.runs,
                platform ? platform : "Qt's default for the display");
    std::printf("| binary | start | median | min | max |\n|---|---|---|---|---|\n");
    for (size_t binary = 0; binary < count; ++binary) {
        for (int kind = FirstRun; kind < KindCount; ++kind) {
            const Summary summary = summarised(times[binary * KindCount + static_cast<size_t>(kind)]);
            std::printf("| %zu: %s | %s | %.1f | %.1f | %.1f |\n", binary + 1, options.binaries[binary].c_str(),
                        KindNames[kind], summary.median, summary.min, summary.max);
        }
    }
    return 0;
}
