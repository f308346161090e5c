// Speech: which voice is chosen, what is spoken and when, through the speech seam; and one look at
// the system's own speech service.
#include "tests/framework/SpeechTest.h"

#include "framework/core/TestSeams.h"
#include "framework/media/Speech.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

using namespace Qt::StringLiterals;

namespace {

const QLocale Spain(QLocale::Spanish, QLocale::Spain);
const QLocale LatinAmerica(QLocale::Spanish, QLocale::LatinAmerica);
const QLocale Mexico(QLocale::Spanish, QLocale::Mexico);
const QLocale England(QLocale::English, QLocale::UnitedKingdom);
const QLocale Catalan(QLocale::Catalan, QLocale::Spain);

// The speech's lookup answered from the seam, which answers through the event loop.
void lookUp(Speech& speech)
{
    speech.start();
    QSignalSpy ended(&speech, &Speech::lookupEnded);
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);
}

} // namespace

void SpeechTest::localeIsChosenByTerritoryThenLanguage_data()
{
    QTest::addColumn<QList<QLocale>>("offered");
    QTest::addColumn<std::optional<QLocale>>("chosen");

    QTest::newRow("Spain among others") << QList{England, LatinAmerica, Spain} << std::optional(Spain);
    QTest::newRow("Spain only") << QList{Spain} << std::optional(Spain);
    QTest::newRow("Latin America, no Spain") << QList{England, LatinAmerica} << std::optional(LatinAmerica);
    QTest::newRow("the first Spanish without Spain") << QList{Mexico, LatinAmerica} << std::optional(Mexico);
    QTest::newRow("Catalan in Spain is not Spanish") << QList{Catalan, England} << std::optional<QLocale>();
    QTest::newRow("nothing offered") << QList<QLocale>() << std::optional<QLocale>();
}

void SpeechTest::localeIsChosenByTerritoryThenLanguage()
{
    QFETCH(QList<QLocale>, offered);
    QFETCH(std::optional<QLocale>, chosen);
    QCOMPARE(chooseLocale(offered, QLocale::Spanish, {QLocale::Spain}), chosen);

    TestSeams::offerSpeechLocales(offered);
    Speech speech(QLocale::Spanish, {QLocale::Spain});
    QVERIFY(!speech.lookupDone());
    lookUp(speech);
    QVERIFY(speech.lookupDone());
    QCOMPARE(speech.locale(), chosen);
    speech.say(u"el gato"_s);
    const QList<TestSeams::Spoken> expected =
        chosen ? QList<TestSeams::Spoken>{{u"el gato"_s, *chosen}} : QList<TestSeams::Spoken>();
    QCOMPARE(TestSeams::spokenTexts(), expected);
}

// Each request is spoken on its own, in the order asked: the engine stops the one before.
void SpeechTest::textIsSpokenInTheChosenLocale()
{
    TestSeams::offerSpeechLocales({LatinAmerica});
    Speech speech(QLocale::Spanish, {QLocale::Spain});
    lookUp(speech);
    speech.say(u"la casa"_s);
    speech.say(u"¿Dónde está?"_s);
    QCOMPARE(TestSeams::spokenTexts(),
             (QList<TestSeams::Spoken>{{u"la casa"_s, LatinAmerica}, {u"¿Dónde está?"_s, LatinAmerica}}));
}

void SpeechTest::requestWhileLookingWaitsForTheVoice_data()
{
    QTest::addColumn<QList<QLocale>>("offered");
    QTest::addColumn<QList<TestSeams::Spoken>>("spoken");

    QTest::newRow("a voice: the latest request is spoken")
        << QList{Spain} << QList<TestSeams::Spoken>{{u"el perro"_s, Spain}};
    QTest::newRow("no voice: nothing") << QList{England} << QList<TestSeams::Spoken>();
}

void SpeechTest::requestWhileLookingWaitsForTheVoice()
{
    QFETCH(QList<QLocale>, offered);
    QFETCH(QList<TestSeams::Spoken>, spoken);

    TestSeams::offerSpeechLocales(offered);
    Speech speech(QLocale::Spanish, {QLocale::Spain});
    speech.say(u"el gato"_s);
    speech.start();
    speech.say(u"el perro"_s);
    QVERIFY(TestSeams::spokenTexts().isEmpty());
    QSignalSpy ended(&speech, &Speech::lookupEnded);
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(TestSeams::spokenTexts(), spoken);
    speech.say(u"la luna"_s);
    QCOMPARE(TestSeams::spokenTexts().size(), spoken.size() + (offered.contains(Spain) ? 1 : 0));
}

// The system's engine, started as the program starts it (on a thread of its own, answering when it
// can), on a speech-dispatcher of the test's own: one left by another program, or stuck on a
// machine without sound, cannot answer for it.
void SpeechTest::systemServiceOffersASpanishVoice()
{
#if defined(__SANITIZE_ADDRESS__)
    // The speech library reads the voice list with strstr from its start again for each line;
    // AddressSanitizer measures the whole list at each call, and the lookup takes minutes.
    QSKIP("the speech library's voice list takes minutes under AddressSanitizer");
#endif
    const QString dispatcher = QStandardPaths::findExecutable(u"speech-dispatcher"_s);
    if (QTextToSpeech::availableEngines().isEmpty() || dispatcher.isEmpty())
        QSKIP("no speech service is installed (Debian: qt6-speech-speechd-plugin and speech-dispatcher)");
    const QTemporaryDir folder;
    const QString socket = folder.filePath(u"speechd.sock"_s);
    QProcess service;
    service.start(dispatcher, {u"--run-single"_s, u"--communication-method"_s, u"unix_socket"_s, u"--socket-path"_s,
                               socket, u"--pid-file"_s, folder.filePath(u"pid"_s), u"--log-dir"_s, folder.path()});
    QVERIFY2(service.waitForStarted(), qPrintable(service.errorString()));
    const auto stop = qScopeGuard([&] {
        service.terminate();
        service.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 30'000);
    const QByteArray address = qgetenv("SPEECHD_ADDRESS");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
    const auto restore = qScopeGuard([&] {
        if (address.isNull())
            qunsetenv("SPEECHD_ADDRESS");
        else
            qputenv("SPEECHD_ADDRESS", address);
    });

    TestSeams::useSystemSpeech();
    std::optional<QLocale> found;
    {
        Speech speech(QLocale::Spanish, {QLocale::Spain});
        QSignalSpy ended(&speech, &Speech::lookupEnded);
        speech.start();
        QVERIFY2(ended.wait(60'000), "the speech service did not answer within a minute");
        found = speech.locale();
        speech.say(u"hola"_s);
    }
    QVERIFY2(found.has_value(), "the speech service offers no Spanish voice (Debian: speech-dispatcher-espeak-ng)");
    QCOMPARE(found->language(), QLocale::Spanish);
    QCOMPARE(TestSeams::spokenTexts(), (QList<TestSeams::Spoken>{{u"hola"_s, *found}}));
}
