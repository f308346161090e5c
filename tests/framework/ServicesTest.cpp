// Messages, the desktop services and the random source, through their test seams.
#include "tests/framework/ServicesTest.h"

#include "framework/core/Random.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Desktop.h"
#include "framework/widgets/Dialogs.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Dialogs, URLs, beeps, the Shift key and random numbers are used through their ordinary calls,
// while TestSeams supplies the answers or keeps the records that the tests compare. Scripted
// answers, a held key and a seed have to be set before the call they affect; records are read
// after it.
void ServicesTest::msgBoxAnswersFromTheScript_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK and Cancel, OK") << 305 << MsgBoxOK;
    QTest::newRow("OK and Cancel, Cancel") << 305 << MsgBoxCancel;
    QTest::newRow("one button") << 0 << MsgBoxOK;
}

void ServicesTest::msgBoxAnswersFromTheScript()
{
    QFETCH(int, code);
    QFETCH(int, answer);
    // Queued before MsgBox runs, since the call returns the answer directly.
    TestSeams::answerNextMessage(answer);
    QCOMPARE(MsgBox(u"Last chance - I'm going to clear the table!"_s, code, {}), answer);
    QCOMPARE(TestSeams::shownMessages(), QStringList{u"Last chance - I'm going to clear the table!"_s});
}

void ServicesTest::unscriptedMessageGetsTheDefaultAnswerAndIsRecorded_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("defaultAnswer");
    QTest::newRow("Cancel is the default of 305") << 305 << MsgBoxCancel;
    QTest::newRow("OK and Cancel, OK default") << 49 << MsgBoxOK;
    QTest::newRow("one button") << 0 << MsgBoxOK;
}

void ServicesTest::unscriptedMessageGetsTheDefaultAnswerAndIsRecorded()
{
    QFETCH(int, code);
    QFETCH(int, defaultAnswer);
    // No answer is queued, so the code's default button decides: Cancel for 305, OK for 49. The
    // message must also be listed as unscripted.
    QCOMPARE(MsgBox(u"Surprise"_s, code), defaultAnswer);
    QCOMPARE(TestSeams::unscriptedDialogs(), QStringList{u"Surprise"_s});
    // This test showed the message on purpose; start the records afresh for the fixture's check.
    TestSeams::enable();
}

void ServicesTest::messageDialogReportsTheButtonPressed()
{
    MessageDialog dialog;
    dialog.Title = u"New version available!"_s;
    dialog.Message = u"Version 2.4.0 is now available."_s;
    dialog.CancelButton.Visible = true;
    dialog.AlternateActionButton = {u"Go to Website"_s, true};
    // Two answers are queued before either showing and are used in the order given, so the same
    // dialog reports Alternate first and Cancel second.
    TestSeams::answerNextMessage(int(MessageDialog::Pressed::Alternate));
    TestSeams::answerNextMessage(int(MessageDialog::Pressed::Cancel));
    QCOMPARE(dialog.ShowModal(), MessageDialog::Pressed::Alternate);
    QCOMPARE(dialog.ShowModal(), MessageDialog::Pressed::Cancel);
    QCOMPARE(TestSeams::shownMessages().size(), 2);
}

void ServicesTest::desktopRequestsAreRecorded()
{
    ShowURL(u"https://example.org/order?lang=en"_s);
    ShowURL(u"mailto:author@example.org"_s);
    Beep();
    Beep();
    // The list comparison also checks the order of the two requests and that the query string is
    // kept.
    QCOMPARE(TestSeams::shownUrls(),
             (QList<QUrl>{QUrl(u"https://example.org/order?lang=en"_s), QUrl(u"mailto:author@example.org"_s)}));
    QCOMPARE(TestSeams::beeps(), 2);
}

void ServicesTest::shiftKeyCanBeHeld()
{
    QVERIFY(!Keyboard::AsyncKeyDown(Keyboard::Shift));
    TestSeams::holdShift(true);
    QVERIFY(Keyboard::AsyncKeyDown(Keyboard::Shift));
    // Holding Shift must not make other key codes read as down.
    QVERIFY(!Keyboard::AsyncKeyDown(0x37));
    // Releases the key again, which also keeps the hold from reaching later tests.
    TestSeams::holdShift(false);
    QVERIFY(!Keyboard::AsyncKeyDown(Keyboard::Shift));
}

void ServicesTest::seededRandomSourceRepeats()
{
    TestSeams::seedRandom(2024);
    const auto first = randomSource()();
    const auto second = randomSource()();
    // The same seed must restart the sequence, so the next two draws equal the first two.
    TestSeams::seedRandom(2024);
    QCOMPARE(randomSource()(), first);
    QCOMPARE(randomSource()(), second);
    // Without this, a source that keeps returning one value would pass.
    QVERIFY(first != second);
}
