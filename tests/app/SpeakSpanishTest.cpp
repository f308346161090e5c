// Speak Spanish: what the Sound menu's item speaks in each window, and when there is no voice.
#include "tests/app/SpeakSpanishTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Listbox.h"
#include "quiz/Window1.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The locale offered as the Spanish voice is also the one expected with each spoken text.
const QLocale Spain(QLocale::Spanish, QLocale::Spain);

MenuItem& speakItem()
{
    // The item belongs to the menu bar of the running application, so this may be called only
    // after a start. It is looked up anew each time, so no reference outlives an application.
    return *Application::instance().defaultMenuBar().Child(u"SoundSpeakSpanish"_s);
}

QList<TestSeams::Spoken> spokenInSpain(const QStringList& texts)
{
    // Each text is paired with the Spanish locale, so a comparison with the spoken texts also
    // fails when the right words are spoken in the wrong language.
    QList<TestSeams::Spoken> spoken;
    for (const QString& text : texts)
        spoken.append({text, Spain});
    return spoken;
}

// Counts the paints of a window.
class Paints final : public QObject
{
public:
    explicit Paints(QWidget& window) { window.installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Paint events are only counted; returning false passes every event on, so the window
        // still draws itself.
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Starts the game and lets it draw, so that the voice has been looked for.
std::unique_ptr<App> startAndLookForTheVoice()
{
    auto app = startLexorino();
    // The voice is looked for from the event loop and not during the start, so a few passes must
    // run before the item shows the result. A test that skipped them could meet the item in its
    // first state.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    return app;
}

} // namespace

void SpeakSpanishTest::init()
{
    fixture_.init();
    // The offer stands before any test starts the game. A test that needs other voices replaces it
    // before its own start.
    TestSeams::offerSpeechLocales({QLocale(QLocale::English, QLocale::UnitedStates), Spain});
}

void SpeakSpanishTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

// The service can take seconds to answer: it must not be asked before the player sees the game.
void SpeakSpanishTest::voiceIsLookedForAfterTheFirstFrame()
{
    // With no voice on offer the item's text changes once the service has been asked, which makes
    // the moment of asking visible.
    TestSeams::offerSpeechLocales({});
    app_ = startLexorino();
    Paints paints(Window1::instance());
    // The loop ends with the pass that brings the first paint. The item must still have its plain
    // text then; a lookup made before the first frame would already have changed it.
    while (paints.count == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCOMPARE(speakItem().Text(), u"Speak Spanish"_s);
    QVERIFY(speakItem().Enabled());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(speakItem().Text(), u"Speak Spanish (no Spanish voice)"_s);
}

void SpeakSpanishTest::speaksTheQuestionDuringATest_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("sound effects on") << true;
    QTest::newRow("sound effects off") << false;
}

// Speaking is asked for by the player, so the sound setting does not silence it.
void SpeakSpanishTest::speaksTheQuestionDuringATest()
{
    QFETCH(bool, soundOn);
    app_ = startAndLookForTheVoice();
    triggerMenuItem(soundOn ? u"SoundOn"_s : u"SoundOff"_s);
    Window1& main = Window1::instance();
    activate(&main);
    main.StartTest->Push();
    // The word is kept now because NextQuestion replaces it. Speaking before and after the answer
    // must give this same word twice, and the third request the next one.
    const QString first = main.ChosenWord->text();
    triggerMenuItem(u"SoundSpeakSpanish"_s);
    main.ComboBox1->setCurrentIndex(0);
    main.Enter->Push();
    triggerMenuItem(u"SoundSpeakSpanish"_s);
    main.NextQuestion->Push();
    const QString second = main.ChosenWord->text();
    // If both questions showed the same word, the final comparison could not tell whether the
    // third request spoke the new question.
    QVERIFY(second != first);
    triggerMenuItem(u"SoundSpeakSpanish"_s);
    QCOMPARE(TestSeams::spokenTexts(), spokenInSpain({first, first, second}));
}

void SpeakSpanishTest::speaksNothingOutsideATest()
{
    // A voice is available here, so silence can only come from there being no question: once
    // before any test has started, and once after Quit has ended one.
    app_ = startAndLookForTheVoice();
    Window1& main = Window1::instance();
    activate(&main);
    triggerMenuItem(u"SoundSpeakSpanish"_s);
    main.StartTest->Push();
    main.Quit->Push();
    triggerMenuItem(u"SoundSpeakSpanish"_s);
    QVERIFY(TestSeams::spokenTexts().isEmpty());
}

void SpeakSpanishTest::maintenanceSpeaksTheSelectedRowOrTheNewPair_data()
{
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<bool>("newPairFocused");
    QTest::addColumn<QStringList>("spoken");

    // The new pair's Spanish field wins over a selected row while it has the focus. In the other
    // rows the focus is in NewWord, which must not count: the selected row is spoken, or nothing
    // when the index is -1.
    QTest::newRow("a selected row") << 2 << false << QStringList{u"row 2"_s};
    QTest::newRow("the new pair's Spanish field focused") << 2 << true << QStringList{u"¿Qué tal?"_s};
    QTest::newRow("nothing selected") << -1 << false << QStringList();
    QTest::newRow("nothing selected, new pair focused") << -1 << true << QStringList{u"¿Qué tal?"_s};
}

void SpeakSpanishTest::maintenanceSpeaksTheSelectedRowOrTheNewPair()
{
    QFETCH(int, selectedRow);
    QFETCH(bool, newPairFocused);
    QFETCH(QStringList, spoken);

    app_ = startAndLookForTheVoice();
    ListModel& words = app_->words().rows();
    // Each row's Spanish text carries its own number, so the spoken text shows which row was
    // taken: index 2 must give "row 2".
    for (int row = 0; row < 4; ++row)
        words.setCell(row, 1, u"row %1"_s.arg(row));
    Maintenance& maintenance = Maintenance::instance();
    activate(&maintenance);
    maintenance.Wordwell->setListIndex(selectedRow);
    // The field is filled in every case, so where nothing is spoken the reason is the focus and
    // not an empty field.
    maintenance.NewDescription->setText(u"¿Qué tal?"_s);
    (newPairFocused ? static_cast<QWidget*>(maintenance.NewDescription) : maintenance.NewWord)->setFocus();
    triggerMenuItem(u"SoundSpeakSpanish"_s);
    QCOMPARE(TestSeams::spokenTexts(), spokenInSpain(spoken));
}

void SpeakSpanishTest::longTextIsSpokenFromItsStart_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("spoken");

    const QString word = u"palabra "_s;
    // The limit is 300 characters. "palabra " has 8, so 37 of them make 296, or 295 without the
    // last space; a 38th word would end at 303 and is left out whole.
    QTest::newRow("up to the last word that fits") << word.repeated(1000) << word.repeated(37).chopped(1);
    // 296 characters and the four of "hola" make exactly 300, so the last word is complete and
    // must be kept.
    QTest::newRow("a word ending at the limit")
        << word.repeated(37) + u"hola "_s + word << word.repeated(37) + u"hola"_s;
    QTest::newRow("no space at all") << QString(5000, u'a') << QString(300, u'a');
    // The emoji takes two UTF-16 units, at positions 299 and 300. A cut after 300 units would
    // split it, so the text ends at 299.
    QTest::newRow("never half a character") << QString(299, u'a') + u"😀"_s.repeated(10) << QString(299, u'a');
    QTest::newRow("at the limit, whole") << QString(300, u'a') << QString(300, u'a');
}

// A cell of megabytes would keep the voice talking for days.
void SpeakSpanishTest::longTextIsSpokenFromItsStart()
{
    QFETCH(QString, cell);
    QFETCH(QString, spoken);
    app_ = startAndLookForTheVoice();
    app_->words().rows().setCell(0, 1, cell);
    Maintenance& maintenance = Maintenance::instance();
    activate(&maintenance);
    maintenance.Wordwell->setListIndex(0);
    triggerMenuItem(u"SoundSpeakSpanish"_s);
    QCOMPARE(TestSeams::spokenTexts(), spokenInSpain({spoken}));
}

// Each window that shows the Sound menu has the shortcut; the window the player works in speaks.
void SpeakSpanishTest::shortcutSpeaksInTheActiveWindow()
{
    app_ = startAndLookForTheVoice();
    Window1& main = Window1::instance();
    activate(&main);
    main.StartTest->Push();
    const QString question = main.ChosenWord->text();
    // The shortcut is pressed once in each window, and two texts are expected in all. If the other
    // window answered as well, the list would be longer.
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    main.Quit->Push();
    Maintenance& maintenance = Maintenance::instance();
    activate(&maintenance);
    maintenance.Wordwell->setListIndex(0);
    QTest::keyClick(&maintenance, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(TestSeams::spokenTexts(), spokenInSpain({question, app_->words().rows().cell(0, 1)}));
}

void SpeakSpanishTest::noSpanishVoiceDisablesTheItem_data()
{
    QTest::addColumn<QList<QLocale>>("offered");
    // Catalan is there as a close relative that must not be taken for Spanish.
    QTest::newRow("other languages only") << QList{QLocale(QLocale::English), QLocale(QLocale::Catalan)};
    QTest::newRow("no voice at all") << QList<QLocale>();
}

void SpeakSpanishTest::noSpanishVoiceDisablesTheItem()
{
    QFETCH(QList<QLocale>, offered);
    TestSeams::offerSpeechLocales(offered);
    app_ = startAndLookForTheVoice();
    QCOMPARE(speakItem().Text(), u"Speak Spanish (no Spanish voice)"_s);
    QVERIFY(!speakItem().Enabled());
    Window1& main = Window1::instance();
    activate(&main);
    // A test is running, so there is a question to speak, and both the menu item and the shortcut
    // must stay silent because the item is disabled.
    main.StartTest->Push();
    triggerMenuItem(u"SoundSpeakSpanish"_s);
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(TestSeams::spokenTexts().isEmpty());
}

// A start with --no-speech never asks for a voice, though one is offered.
void SpeakSpanishTest::speechTurnedOffLeavesTheServiceAlone()
{
    app_ = startLexorino({.speech = false});
    // These are the same three passes that startAndLookForTheVoice runs, so a lookup would have
    // had time to happen. The voice offered in init is still there, and the item's text must name
    // the option as the reason, not a missing voice.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    QCOMPARE(speakItem().Text(), u"Speak Spanish (speech turned off)"_s);
    QVERIFY(!speakItem().Enabled());
    Window1& main = Window1::instance();
    activate(&main);
    main.StartTest->Push();
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(TestSeams::spokenTexts().isEmpty());
}
