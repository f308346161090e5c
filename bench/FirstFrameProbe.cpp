// Preloaded into a started game: writes the time its first frame goes to the screen, then has it quit.
#include <bit>
#include <charconv>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

// Qt's types stay opaque: the probe links no Qt library, so the game loads what it loads without it.
class QPoint;
class QRegion;
class QWindow;

// Qt Widgets puts each frame of a window on the screen with this call into Qt GUI. Defining the
// member here gives the symbol Qt GUI exports, so the preloaded definition is the one called.
class QBackingStore
{
public:
    void flush(const QRegion& region, QWindow* window, const QPoint& offset);
};

namespace {

constexpr const char* FdVariable = "LEXORINO_FIRST_FRAME_FD";

// Qt GUI's own flush, found at load, when the program's libraries are all in place.
using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
const Flush qtFlush = std::bit_cast<Flush>(::dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));

// Taken before main(), while one thread runs, by the first program started that links Qt GUI: a
// script that starts the game passes it on. The variable goes and the descriptor closes on exec,
// so that a program the game starts neither writes a time nor holds the launcher's pipe open.
int takenReportFd()
{
    const char* value = std::getenv(FdVariable);
    if (!qtFlush || !value)
        return -1;
    const std::string_view text = value;
    int fd = -1;
    std::from_chars(text.data(), text.data() + text.size(), fd);
    ::unsetenv(FdVariable);
    if (fd >= 0)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

// Where the time goes; -1 once it is written.
int reportFd = takenReportFd();

} // namespace

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset)
{
    if (!qtFlush) {
        std::fputs("first-frame probe: Qt GUI was loaded after the program started\n", stderr);
        std::abort();
    }
    qtFlush(this, region, window, offset);
    if (reportFd < 0)
        return;
    // Start-up shows the main window alone, so the first frame flushed is that window's.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, now.tv_sec * 1'000'000'000LL + now.tv_nsec).ptr;
    [[maybe_unused]] const auto written = ::write(reportFd, text, static_cast<std::size_t>(end - text));
    ::close(reportFd);
    reportFd = -1;
    // The game quits as it does when the system ends it, leaving the files a next start reads.
    std::raise(SIGTERM);
}
