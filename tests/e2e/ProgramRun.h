// The built program, run as a separate process with a preferences folder of its own.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>

#include <chrono>
#include <csignal>
#include <sys/resource.h>

// What the system allows the program, as a player's set-up or a failing machine might.
struct RunLimits
{
    // The largest file the program may write, in bytes, 0 for no limit; a write past it fails.
    rlim_t fileSize = 0;
    // Runs as the user nobody when started by root, so that files without permissions are closed to it.
    bool unprivileged = false;
};

class ProgramRun final
{
public:
    // Starts the program; its three files live directly in preferencesFolder.
    explicit ProgramRun(const QString& preferencesFolder, const RunLimits& limits = {},
                        const QStringList& arguments = {});
    // A program still running when the run goes out of scope is killed.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Waits until the program catches the signal itself: before that the signal would kill it.
    // False when it ended first or did not get there within a generous limit.
    bool waitUntilReady(int signal = SIGTERM);
    // SIGTERM, SIGINT and SIGHUP ask the program to end, as the system does at log-out; SIGKILL
    // ends it at once, as a crash or a power cut would.
    void send(int signal);
    // False when the program still runs after the limit.
    bool waitForEnd(std::chrono::milliseconds limit = std::chrono::seconds(300));

    // Ended by itself with exit code 0.
    bool quitNormally() const;
    bool wasKilled() const;
    // How the program ended and what it wrote to its error channel, for a failure message.
    QByteArray report();

private:
    QTemporaryFile errors_;
    QByteArray piped_;
    QProcess process_;
};

struct ProgramEnding
{
    bool normal = false;
    QByteArray report;
    // From the first signal to the end of the process.
    std::chrono::microseconds quitTime{};
};

// Runs the program in the folder and sends it the signals, one after another, as soon as it
// catches each.
ProgramEnding runAndTerminate(const QString& preferencesFolder, const QList<int>& signals = {SIGTERM});

// A run that ends by itself at once, before any window shows: what it printed and how it ended.
struct ShortRun
{
    // By itself, within a limit that only a hung program reaches.
    bool ended = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

ShortRun runToEnd(const QStringList& arguments, const QProcessEnvironment& environment);

// Nothing but the preferences folder, and a sanitized build's settings: no display, no platform.
QProcessEnvironment bareEnvironment(const QString& preferencesFolder);
