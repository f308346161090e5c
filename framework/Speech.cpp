// Text spoken aloud in one language by the system's speech service. The service can take seconds
// to answer, or never answer: it runs on a thread of its own, and nothing ever waits for it.
#include "framework/media/Speech.h"

#include "framework/core/TestSeams.h"

#include <QTextToSpeech>
#include <QThread>

#include <algorithm>

using namespace Qt::StringLiterals;

// The system's speech engine, living on the speech thread: made there, since making it connects
// to the service and lists its voices, which can take seconds.
class SpeechService final : public QObject
{
    Q_OBJECT

public:
    void open()
    {
        engine_ = new QTextToSpeech(this);
        Q_EMIT offered(engine_->state() == QTextToSpeech::Error ? QList<QLocale>() : engine_->availableLocales());
    }

    void speak(const QLocale& locale, const QString& text)
    {
        if (engine_->locale() != locale)
            engine_->setLocale(locale);
        engine_->stop();
        engine_->say(text);
    }

Q_SIGNALS:
    void offered(const QList<QLocale>& locales);

private:
    QTextToSpeech* engine_ = nullptr;
};

std::optional<QLocale> chooseLocale(const QList<QLocale>& offered, QLocale::Language language,
                                    const QList<QLocale::Territory>& territories)
{
    for (const QLocale::Territory territory : territories) {
        const auto found = std::find_if(offered.cbegin(), offered.cend(), [&](const QLocale& locale) {
            return locale.language() == language && locale.territory() == territory;
        });
        if (found != offered.cend())
            return *found;
    }
    const auto found = std::find_if(offered.cbegin(), offered.cend(),
                                    [&](const QLocale& locale) { return locale.language() == language; });
    return found != offered.cend() ? std::optional(*found) : std::nullopt;
}

Speech::Speech(QLocale::Language language, QList<QLocale::Territory> territories, QObject* parent)
    : QObject(parent), language_(language), territories_(std::move(territories))
{}

Speech::~Speech()
{
    if (!thread_)
        return;
    thread_->quit();
    // The engine goes on its own thread as that ends, and going it waits for the service to
    // answer: a thread still not done is left running, with its engine, until the process ends.
    if (thread_->wait(QDeadlineTimer(100)))
        delete thread_;
}

void Speech::start()
{
    if (started_)
        return;
    started_ = true;
    if (const std::optional<QList<QLocale>> offered = TestSeams::hooks::offeredSpeechLocales()) {
        QMetaObject::invokeMethod(
            this, [this, locales = *offered] { useOffered(locales); }, Qt::QueuedConnection);
        return;
    }
    thread_ = new QThread;
    thread_->setObjectName(u"speech"_s);
    service_ = new SpeechService;
    service_->moveToThread(thread_);
    connect(service_, &SpeechService::offered, this, &Speech::useOffered);
    connect(thread_, &QThread::finished, service_, &QObject::deleteLater);
    thread_->start(QThread::LowPriority);
    QMetaObject::invokeMethod(service_, &SpeechService::open, Qt::QueuedConnection);
}

void Speech::useOffered(const QList<QLocale>& offered)
{
    locale_ = chooseLocale(offered, language_, territories_);
    lookupDone_ = true;
    const QString waiting = std::exchange(waiting_, QString());
    if (locale_ && !waiting.isEmpty())
        speak(waiting);
    Q_EMIT lookupEnded();
}

void Speech::say(const QString& text)
{
    if (!lookupDone_)
        waiting_ = text;
    else if (locale_)
        speak(text);
}

void Speech::speak(const QString& text)
{
    if (TestSeams::hooks::spoken(text, *locale_))
        return;
    QMetaObject::invokeMethod(
        service_, [service = service_, locale = *locale_, text] { service->speak(locale, text); },
        Qt::QueuedConnection);
}

#include "Speech.moc"
