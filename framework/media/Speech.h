// Text spoken aloud in one language by the system's speech service. The service can take seconds
// to answer, or never answer: it runs on a thread of its own, and nothing ever waits for it.
#pragma once

#include <QLocale>
#include <QObject>

#include <optional>

class QThread;
class SpeechService;

// The locale to speak in among those the system offers: the first of the preferred territories
// offered, else any territory of the language; nullopt when the language is not offered.
std::optional<QLocale> chooseLocale(const QList<QLocale>& offered, QLocale::Language language,
                                    const QList<QLocale::Territory>& territories);

class Speech final : public QObject
{
    Q_OBJECT

public:
    Speech(QLocale::Language language, QList<QLocale::Territory> territories, QObject* parent = nullptr);
    // A service that still has not answered is left to end with the process.
    ~Speech() override;

    // Asks the system for a voice once; lookupEnded follows when it answers.
    void start();
    bool lookupDone() const { return lookupDone_; }
    // The locale of the voice found; nullopt while looking and when there is none.
    std::optional<QLocale> locale() const { return locale_; }

    // Stops what is being spoken and speaks text. Asked while looking, the text is spoken once a
    // voice is found (only the latest text asked for); without a voice, nothing happens.
    void say(const QString& text);

Q_SIGNALS:
    void lookupEnded();

private:
    void useOffered(const QList<QLocale>& offered);
    void speak(const QString& text);

    QLocale::Language language_;
    QList<QLocale::Territory> territories_;
    QThread* thread_ = nullptr;
    SpeechService* service_ = nullptr;
    bool started_ = false;
    bool lookupDone_ = false;
    std::optional<QLocale> locale_;
    QString waiting_;
};
