// Test seams: the scripted answers and the records of what the program did.
#include "framework/core/TestSeams.h"

#include "framework/core/Random.h"
#include "framework/core/Timer.h"

#include <QHash>
#include <QQueue>

using namespace Qt::StringLiterals;

namespace {

// Keeps one process-wide State that a test fills with scripted answers, and that the hooks read
// and add to as the program runs. A test calls enable() first, because it replaces the whole State
// and would drop anything scripted before it. A dialog hook takes the oldest answer from its
// queue, or notes the dialog as unscripted and returns a fallback, so nothing waits for a person.
// An empty optional, or a plain false from a hook, leaves the request to the real service. The
// records come back to the test as copies.
struct State
{
    bool enabled = false;
    QQueue<int> messageAnswers;
    QStringList shownMessages;
    QQueue<TestSeams::hooks::FileDialogAnswer> fileAnswers;
    QList<QStringList> fileFilters;
    QQueue<bool> printAnswers;
    QString pdfPath;
    QHash<QString, qint64> failingReads;
    QUrl httpServer;
    QStringList unscripted;
    QList<QUrl> urls;
    QStringList sounds;
    // An empty list offers speech with no locales, while an empty optional leaves speech to the
    // system; a test starts with the first.
    std::optional<QList<QLocale>> speechLocales = QList<QLocale>();
    QList<TestSeams::Spoken> spoken;
    int beeps = 0;
    bool shift = false;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

namespace TestSeams {

void enable()
{
    state() = State{};
    state().enabled = true;
}

bool enabled()
{
    return state().enabled;
}

void answerNextMessage(int result)
{
    state().messageAnswers.enqueue(result);
}

QStringList shownMessages()
{
    return state().shownMessages;
}

void answerNextFileDialog(const QString& path, const QString& filter)
{
    state().fileAnswers.enqueue({path, filter});
}

void answerNextPrintDialog(bool print)
{
    state().printAnswers.enqueue(print);
}

void printToPdf(const QString& path)
{
    state().pdfPath = path;
}

void failReadingAfter(const QString& path, qint64 bytes)
{
    // Keyed by the path exactly as given; a second call for the same path replaces the limit.
    state().failingReads.insert(path, bytes);
}

void redirectHttp(const QUrl& server)
{
    state().httpServer = server;
}

QList<QStringList> fileDialogFilters()
{
    return state().fileFilters;
}

QStringList unscriptedDialogs()
{
    return state().unscripted;
}

QList<QUrl> shownUrls()
{
    return state().urls;
}

QStringList playedSounds()
{
    return state().sounds;
}

int beeps()
{
    return state().beeps;
}

void offerSpeechLocales(const QList<QLocale>& locales)
{
    state().speechLocales = locales;
}

void useSystemSpeech()
{
    state().speechLocales.reset();
}

QList<Spoken> spokenTexts()
{
    return state().spoken;
}

void holdShift(bool held)
{
    state().shift = held;
}

void seedRandom(quint64 seed)
{
    // Acts on randomSource(), not on State, so enable() does not undo it.
    randomSource().seed(seed);
}

bool fireTimer(Timer& timer)
{
    return timer.fireNow();
}

namespace hooks {

std::optional<int> messageAnswer(const QString& text, int defaultAnswer)
{
    State& s = state();
    if (!s.enabled)
        return std::nullopt;
    s.shownMessages.append(text);
    if (s.messageAnswers.isEmpty()) {
        s.unscripted.append(text);
        return defaultAnswer;
    }
    return s.messageAnswers.dequeue();
}

std::optional<FileDialogAnswer> fileDialogAnswer(const QString& title, const QStringList& filters)
{
    State& s = state();
    if (!s.enabled)
        return std::nullopt;
    s.fileFilters.append(filters);
    if (s.fileAnswers.isEmpty()) {
        s.unscripted.append(title);
        // The optional holds a default-made answer, so the caller still must not open a real
        // dialog, which an empty optional would let it do.
        return FileDialogAnswer();
    }
    return s.fileAnswers.dequeue();
}

std::optional<bool> printDialogAnswer()
{
    State& s = state();
    if (!s.enabled)
        return std::nullopt;
    if (s.printAnswers.isEmpty()) {
        s.unscripted.append(QStringLiteral("print dialog"));
        return false;
    }
    return s.printAnswers.dequeue();
}

QString pdfPath()
{
    return state().pdfPath;
}

std::optional<qint64> readFailsAfter(const QString& path)
{
    const State& s = state();
    // Asks contains() rather than testing the value, because 0 is a limit like any other and must
    // not read as no script.
    if (!s.enabled || !s.failingReads.contains(path))
        return std::nullopt;
    return s.failingReads.value(path);
}

QUrl httpAddress(const QUrl& url)
{
    const State& s = state();
    if (!s.enabled || s.httpServer.isEmpty())
        return url;
    // Only scheme, host and port change, so a request for /list?page=2 still asks the test server
    // for /list?page=2. A server URL without a port gives -1, which clears the request's own port.
    QUrl redirected = url;
    redirected.setScheme(s.httpServer.scheme());
    redirected.setHost(s.httpServer.host());
    redirected.setPort(s.httpServer.port());
    return redirected;
}

bool urlShown(const QUrl& url)
{
    if (!state().enabled)
        return false;
    state().urls.append(url);
    return true;
}

bool soundPlayed(const QString& name)
{
    if (!state().enabled)
        return false;
    state().sounds.append(name);
    return true;
}

std::optional<QList<QLocale>> offeredSpeechLocales()
{
    if (!state().enabled)
        return std::nullopt;
    return state().speechLocales;
}

bool spoken(const QString& text, const QLocale& locale)
{
    if (!state().enabled)
        return false;
    state().spoken.append({text, locale});
    return true;
}

bool beeped()
{
    if (!state().enabled)
        return false;
    ++state().beeps;
    return true;
}

std::optional<bool> shiftHeld()
{
    if (!state().enabled)
        return std::nullopt;
    return state().shift;
}

} // namespace hooks

} // namespace TestSeams
