// The built program, run as a separate process with a preferences folder of its own.
#include "tests/e2e/ProgramRun.h"

#include <QDeadlineTimer>
#include <QFile>

#include <grp.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Generous: the program gets ready before it reads any file, but may start slowly on a busy machine.
constexpr std::chrono::seconds ReadyLimit{120};

// Whether /proc shows a handler of the process's own for the signal.
bool catches(qint64 pid, int signal)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (pid <= 0 || !status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool valid = false;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(&valid, 16);
        return valid && (caught & (1ULL << (signal - 1))) != 0;
    }
    return false;
}

// Runs in the child between fork and exec: system calls only.
void applyInChild(const RunLimits& limits)
{
    if (limits.fileSize > 0) {
        // As prlimit sets it: the signal that a write past the limit raises is the game's to ignore.
        const rlimit size{limits.fileSize, limits.fileSize};
        ::setrlimit(RLIMIT_FSIZE, &size);
    }
    if (limits.unprivileged && ::geteuid() == 0) {
        constexpr uid_t Nobody = 65534;
        ::setgroups(0, nullptr);
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(127);
    }
}

} // namespace

ProgramRun::ProgramRun(const QString& preferencesFolder, const RunLimits& limits, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, preferencesFolder);
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(QProcess::nullDevice());
    // A file, not a pipe: a program that writes much while the test sleeps must not block on it.
    // Under a file-size limit the file would be cut short too; the pipe is read while waiting.
    if (limits.fileSize == 0 && errors_.open())
        process_.setStandardErrorFile(errors_.fileName());
    process_.setChildProcessModifier([limits] { applyInChild(limits); });
    // The machine's speech service is left alone: started for a run, it would write its sound
    // settings into the folder, which stands as the whole configuration folder here.
    process_.start(qEnvironmentVariable("LEXORINO_BINARY"), QStringList{u"--no-speech"_s} + arguments);
    process_.waitForStarted();
}

ProgramRun::~ProgramRun()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished();
}

bool ProgramRun::waitUntilReady(int signal)
{
    const QDeadlineTimer deadline(ReadyLimit);
    while (!catches(process_.processId(), signal)) {
        // The last call sleeps a millisecond, watching for an early end.
        if (process_.state() == QProcess::NotRunning || deadline.hasExpired() || process_.waitForFinished(1))
            return false;
    }
    return true;
}

void ProgramRun::send(int signal)
{
    // Until the process is waited for, its id cannot pass to another process.
    if (process_.state() != QProcess::NotRunning)
        ::kill(pid_t(process_.processId()), signal);
}

bool ProgramRun::waitForEnd(std::chrono::milliseconds limit)
{
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(int(limit.count()));
}

bool ProgramRun::quitNormally() const
{
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
}

bool ProgramRun::wasKilled() const
{
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::CrashExit;
}

QByteArray ProgramRun::report()
{
    QByteArray ending;
    if (process_.error() == QProcess::FailedToStart)
        ending = QByteArray("the program could not be started: ") + process_.errorString().toUtf8();
    else if (process_.state() != QProcess::NotRunning)
        ending = "the program is still running";
    else if (process_.exitStatus() == QProcess::CrashExit)
        ending = QByteArray("the program died of signal ") + QByteArray::number(process_.exitCode());
    else
        ending = QByteArray("the program exited with code ") + QByteArray::number(process_.exitCode());
    if (!errors_.isOpen())
        piped_ += process_.readAllStandardError();
    QFile errors(errors_.fileName());
    const QByteArray output = errors_.isOpen() && errors.open(QIODevice::ReadOnly) ? errors.readAll() : piped_;
    return ending + (output.isEmpty() ? QByteArray() : QByteArray("; its error output:\n") + output);
}

ProgramEnding runAndTerminate(const QString& preferencesFolder, const QList<int>& signals)
{
    ProgramRun run(preferencesFolder);
    for (const int signal : signals) {
        if (!run.waitUntilReady(signal))
            return {false, QByteArray("not ready for signal ") + QByteArray::number(signal) + ": " + run.report(), {}};
    }
    const auto sent = std::chrono::steady_clock::now();
    for (const int signal : signals)
        run.send(signal);
    const bool ended = run.waitForEnd();
    const auto quitTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - sent);
    return {ended && run.quitNormally(), run.report(), quitTime};
}

ShortRun runToEnd(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("LEXORINO_BINARY"), arguments);
    const bool ended = process.waitForFinished(int(std::chrono::milliseconds(ReadyLimit).count())) &&
                       process.exitStatus() == QProcess::NormalExit;
    if (!ended)
        process.kill();
    return {ended, ended ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

QProcessEnvironment bareEnvironment(const QString& preferencesFolder)
{
    QProcessEnvironment bare;
    bare.insert(u"XDG_CONFIG_HOME"_s, preferencesFolder);
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString& name : system.keys()) {
        if (name.startsWith(u"ASAN_"_s) || name.startsWith(u"LSAN_"_s) || name.startsWith(u"UBSAN_"_s))
            bare.insert(name, system.value(name));
    }
    return bare;
}
