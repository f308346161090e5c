// The preferences file: reading the sound setting at start-up and writing it when the main
// window closes.
#include "tests/app/PreferencesTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "quiz/Window1.h"

#include <QAction>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

void PreferencesTest::cleanup()
{
    // The application must be gone before the fixture is cleaned up, so that it does not outlive
    // the surroundings it was started in.
    app_.reset();
    fixture_.cleanup();
}

void PreferencesTest::missingFileMeansSoundOn()
{
    app_ = startLexorino();
    QVERIFY(app_->soundSetting().SoundFlag());
    QVERIFY(app_->defaultMenuBar().Child(u"SoundOn"_s)->Checked());
    QVERIFY(!app_->defaultMenuBar().Child(u"SoundOff"_s)->Checked());
    // No window has been closed yet, so the start itself must have created the file with the
    // default setting.
    QCOMPARE(fixture_.readPreferencesFile(u"lexorino.plist"_s), QByteArray("True\n"));
}

void PreferencesTest::firstLineDecides_data()
{
    // Sound is on only when the first line is the word true, in either of the cases tried here. A
    // byte-order mark, a CR before the LF and any later lines make no difference, but a leading
    // blank does.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("True") << QByteArray("True\n") << true;
    QTest::newRow("True without line end") << QByteArray("True") << true;
    QTest::newRow("True with CR LF") << QByteArray("True\r\n") << true;
    QTest::newRow("true in lower case") << QByteArray("true\n") << true;
    QTest::newRow("True then more lines") << QByteArray("True\nFalse\nmore\n") << true;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFTrue\n") << true;
    QTest::newRow("False") << QByteArray("False\n") << false;
    QTest::newRow("0") << QByteArray("0\n") << false;
    QTest::newRow("yes") << QByteArray("yes\n") << false;
    QTest::newRow("leading blank") << QByteArray(" True\n") << false;
    // An empty file means off, whereas a missing one means on, as missingFileMeansSoundOn checks.
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("empty first line") << QByteArray("\nTrue\n") << false;
}

void PreferencesTest::firstLineDecides()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, soundOn);
    fixture_.writePreferencesFile(u"lexorino.plist"_s, content);
    app_ = startLexorino();
    QCOMPARE(app_->soundSetting().SoundFlag(), soundOn);
    QCOMPARE(app_->defaultMenuBar().Child(u"SoundOn"_s)->Checked(), soundOn);
    QCOMPARE(app_->defaultMenuBar().Child(u"SoundOff"_s)->Checked(), !soundOn);
    // Starting only reads an existing file: even "yes" stays as it is until the window closes.
    QCOMPARE(fixture_.readPreferencesFile(u"lexorino.plist"_s), content);

    Window1::instance().windowHandle()->close();
    // Closing writes the setting in one fixed form, whatever the file held: "true" and "True" with
    // CR LF both become "True" with LF, and "yes" becomes "False".
    QCOMPARE(fixture_.readPreferencesFile(u"lexorino.plist"_s), soundOn ? QByteArray("True\n") : QByteArray("False\n"));
}

void PreferencesTest::closingWritesTheStateAtClose_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("off, then On") << QByteArray("False\n") << QStringList{u"SoundOn"_s} << QByteArray("True\n");
    QTest::newRow("on, then Off") << QByteArray("True\n") << QStringList{u"SoundOff"_s} << QByteArray("False\n");
    // Off, On, Off must end as False: what counts is the state at the close, not the number of
    // switches or the first choice.
    QTest::newRow("switched back and forth")
        << QByteArray("True\n") << QStringList{u"SoundOff"_s, u"SoundOn"_s, u"SoundOff"_s} << QByteArray("False\n");
}

void PreferencesTest::closingWritesTheStateAtClose()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, choices);
    QFETCH(QByteArray, written);
    fixture_.writePreferencesFile(u"lexorino.plist"_s, content);
    app_ = startLexorino();
    for (const QString& item : choices)
        triggerMenuItem(item);
    // Closing the native window takes the path of a window system's close request. The handle
    // exists only once the window has been created, which the start must have done.
    Window1::instance().windowHandle()->close();
    QVERIFY(app_->isQuitting());
    QCOMPARE(fixture_.readPreferencesFile(u"lexorino.plist"_s), written);

    // The next run starts from what was written.
    app_.reset();
    app_ = startLexorino();
    QCOMPARE(app_->soundSetting().SoundFlag(), written == "True\n");
    QCOMPARE(app_->defaultMenuBar().Child(u"SoundOff"_s)->Checked(), written == "False\n");
}

void PreferencesTest::unwritableFolderStillStartsAndQuits()
{
    fixture_.writePreferencesFile(u"not-a-folder"_s, QByteArray("x"));
    // The settings folder is placed below a regular file, so it can be neither found nor created.
    // The variable must be set before the start.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(fixture_.preferencesFile(u"not-a-folder/config"_s)));
    app_ = startLexorino();
    QVERIFY(app_->soundSetting().SoundFlag());
    QVERIFY(app_->defaultMenuBar().Child(u"SoundOn"_s)->Checked());
    triggerMenuItem(u"SoundOff"_s);
    // Neither file can be saved; the player is told of each once, though both windows save the list.
    TestSeams::answerNextMessage(MsgBoxOK);
    // One answer is lined up for each of the two messages expected; the count below fails if a
    // third appears.
    TestSeams::answerNextMessage(MsgBoxOK);
    Window1::instance().windowHandle()->close();
    // A failed save must not keep the player from quitting.
    QVERIFY(app_->isQuitting());
    QCOMPARE(TestSeams::shownMessages().size(), 2);
    QVERIFY(TestSeams::shownMessages().at(0).startsWith(u"Your sound setting could not be saved to the file"_s));
    QVERIFY(TestSeams::shownMessages().at(1).startsWith(u"Your word list could not be saved to the file"_s));
    QCOMPARE(fixture_.readPreferencesFile(u"not-a-folder"_s), QByteArray("x"));
}
