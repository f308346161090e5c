// The Maintenance window made with a word list of the test's own, without the program around it.
#include "tests/wordlist/MaintenanceAloneTest.h"

#include "base/SpanishVoice.h"
#include "framework/widgets/Application.h"
#include "framework/widgets/Listbox.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The one item a Spanish voice shows itself on.
class SpeakBar final : public MenuBar
{
public:
    SpeakBar() : MenuBar(nullptr)
    {
        addMenu(u"SoundMenu"_s, u"Sound"_s).addItem(u"SoundSpeakSpanish"_s, u"Speak Spanish"_s);
    }
};

} // namespace

void MaintenanceAloneTest::cleanup()
{
    Window::destroyAll();
    Window::forgetMakers();
    fixture_.cleanup();
}

void MaintenanceAloneTest::showsAndEditsTheListItIsGiven()
{
    QVERIFY(!Application::exists());
    WordList words;
    addRows(words.rows(), {{u"dog"_s, u"perro"_s}, {u"cat"_s, u"gato"_s}});
    SpeakBar bar;
    SpanishVoice voice(*bar.Child(u"SoundSpeakSpanish"_s));
    Window::setMaker<Maintenance>([&] { return new Maintenance(words, voice); });

    // Without an application the window's bar is empty: its one binding is reported, not lost.
    QTest::ignoreMessage(QtWarningMsg, "The menu bar has no item named \"SoundSpeakSpanish\" to bind a handler to");
    Maintenance& window = Maintenance::instance();
    QCOMPARE(window.menuHandlers().unboundNames(), QStringList{u"SoundSpeakSpanish"_s});

    QCOMPARE(rowsOf(*window.Wordwell), (Rows{{u"dog"_s, u"perro"_s}, {u"cat"_s, u"gato"_s}}));
    QCOMPARE(window.NumRows->text(), u"2"_s);
    window.NewWord->setText(u"bird"_s);
    window.NewDescription->setText(u"pájaro"_s);
    window.AddRow->Push();
    QCOMPARE(rowsOf(words.rows()), (Rows{{u"bird"_s, u"pájaro"_s}, {u"cat"_s, u"gato"_s}, {u"dog"_s, u"perro"_s}}));
    QCOMPARE(window.NumRows->text(), u"3"_s);

    window.UseDefaultList->Push();
    QCOMPARE(words.count(), 1840);
    QCOMPARE(window.Wordwell1->ListCount(), 1840);
    // The window goes before the list and the voice it was given.
    Window::destroyAll();
}
