// The About box and the Self Test window: their tables, the version they show and their buttons.
#include "tests/update/VersionWindowsTest.h"

#include "app/Version.h"
#include "base/OutsideAddresses.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Controls.h"
#include "framework/widgets/Dialogs.h"
#include "tests/update/LocalHttpServer.h"
#include "update/AboutBox.h"
#include "update/selfTest.h"
#include "update/updateWindow.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Looks a window up by the title the data rows carry. A title other than "About..." gives the Self
// Test window, so a row for a third window needs a branch here. The tests also call this without a
// menu command first and expect the window to be visible, so they rely on instance() to bring it
// up.
Window& windowTitled(const QString& title)
{
    if (title == u"About..."_s)
        return AboutBox::instance();
    return selfTest::instance();
}

} // namespace

void VersionWindowsTest::init()
{
    // The fixture goes first, so the App is built with the test seams already on.
    fixture_.init();
    app_ = std::make_unique<App>();
}

void VersionWindowsTest::cleanup()
{
    // Reverse order of init(): the App is destroyed while the fixture is still in force.
    app_.reset();
    fixture_.cleanup();
}

void VersionWindowsTest::menuCommandsShowTheWindows_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    // The size is that of the central widget, not of the whole window with its frame.
    QTest::newRow("About...") << u"LexorinoHelpAbout"_s << u"About..."_s << QSize(264, 258);
    QTest::newRow("Check Now") << u"CheckForUpdateCheckNow"_s << u"Self Test"_s << QSize(231, 92);
}

void VersionWindowsTest::menuCommandsShowTheWindows()
{
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    triggerMenuItem(item);
    Window& window = windowTitled(title);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.centralWidget()->size(), size);
    // Equal minimum and maximum sizes mean the player cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Addresses are compared here: the window has to use the App's default menu bar itself, not
    // one that merely looks the same.
    QCOMPARE(&window.windowMenuBar(), &app_->defaultMenuBar());

    // Choosing the item again shows the same window.
    triggerMenuItem(item);
    QCOMPARE(&windowTitled(title), &window);
}

void VersionWindowsTest::controlsMatchTheirTables_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("align");
    const QString about = u"About..."_s;
    const QString self = u"Self Test"_s;
    // Qt Test calls a _data function before init(), when app_ is still null, so the version comes
    // from applicationVersion() and not from the App.
    const QString longVersion = applicationVersion().longVersion;
    const QString credits = u"Developed by\nLexorino team\n\nSr. Beta Tester\nour first players"_s;
    // Held as int because a value streamed into a row must have exactly the type of its column,
    // and "align" is an int column.
    const int left = Qt::AlignLeft;
    const int centre = Qt::AlignHCenter;
    const int right = Qt::AlignRight;
    // An empty font is the system font.
    QTest::newRow("About PushButton1") << about << u"PushButton1"_s << QRect(72, 180, 120, 21) << u"Email Author"_s
                                       << u""_s << 13 << true << 0;
    // The last value is 0 for push buttons and is not compared; only labels have their alignment
    // checked.
    QTest::newRow("About PushButton2") << about << u"PushButton2"_s << QRect(72, 217, 120, 21) << u"Visit Web Site"_s
                                       << u""_s << 13 << true << 0;
    QTest::newRow("About StaticText2") << about << u"StaticText2"_s << QRect(80, 86, 104, 87) << credits << u""_s << 12
                                       << false << centre;
    QTest::newRow("About StaticText1") << about << u"StaticText1"_s << QRect(20, 20, 224, 45) << u"Lexorino"_s
                                       << u"Arial"_s << 30 << true << centre;
    QTest::newRow("About StaticText3") << about << u"StaticText3"_s << QRect(72, 60, 56, 20) << u"Version:"_s
                                       << u"Arial"_s << 12 << true << left;
    // The version ends at x = 113 + 79 = 192, the right edge of the buttons (72 + 120). Its
    // rectangle starts before the caption's ends (72 + 56 = 128), so the caption is aligned left
    // and the version right.
    QTest::newRow("About StaticText4") << about << u"StaticText4"_s << QRect(113, 60, 79, 20) << longVersion
                                       << u"Arial"_s << 12 << true << right;
    QTest::newRow("Self Test StaticText1")
        << self << u"StaticText1"_s << QRect(45, 19, 67, 20) << u"Version:"_s << u"Arial"_s << 12 << true << left;
    // As in the About box, the right edge meets the button's: 92 + 93 = 185 = 45 + 140.
    QTest::newRow("Self Test StaticText2")
        << self << u"StaticText2"_s << QRect(92, 18, 93, 20) << longVersion << u""_s << 13 << true << right;
    QTest::newRow("Self Test PushButton1") << self << u"PushButton1"_s << QRect(45, 51, 140, 21)
                                           << u"Check for Updates"_s << u"Arial"_s << 12 << true << 0;
}

void VersionWindowsTest::controlsMatchTheirTables()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(int, align);
    // Finds the control by its object name, so the names in the table must match those set on the
    // controls.
    auto* control = windowTitled(title).findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
    if (auto* label = qobject_cast<Label*>(control)) {
        QCOMPARE(label->text(), text);
        // The mask drops the vertical flags: AlignHCenter with AlignVCenter is 0x84, and 0x84 &
        // 0x1F leaves 4, the value of AlignHCenter.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), align);
    } else {
        // Whatever is not a Label is taken to be a PushButton; a row for another kind of control
        // needs its own branch.
        QCOMPARE(qobject_cast<PushButton*>(control)->text(), text);
    }
    QCOMPARE(control->font().family(), font.isEmpty() ? QApplication::font().family() : font);
    // pixelSize() is -1 for a font set in points, so this also requires sizes given in pixels.
    QCOMPARE(control->font().pixelSize(), size);
    QCOMPARE(control->font().bold(), bold);
}

void VersionWindowsTest::aboutLinksLeaveTheBoxOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("Email Author") << u"PushButton1"_s << QUrl(u"mailto:"_s + OutsideAddresses::AuthorMail);
    QTest::newRow("Visit Web Site") << u"PushButton2"_s << QUrl(OutsideAddresses::HomePage);
}

void VersionWindowsTest::aboutLinksLeaveTheBoxOpen()
{
    QFETCH(QString, button);
    QFETCH(QUrl, url);
    AboutBox& box = AboutBox::instance();
    box.findChild<PushButton*>(button)->Push();
    // Comparing the whole list proves that one push showed one address and nothing else.
    QCOMPARE(TestSeams::shownUrls(), QList<QUrl>{url});
    // existingInstance() is used because instance() could bring up a new box and hide that the old
    // one had closed.
    QCOMPARE(Window::existingInstance<AboutBox>(), &box);
    QVERIFY(box.isVisible());
    QCOMPARE(box.StaticText4->text(), app_->LongVersion());
}

void VersionWindowsTest::aboutBoxHasNoDefaultOrCancelButton()
{
    AboutBox& box = AboutBox::instance();
    for (const PushButton* button : {box.PushButton1, box.PushButton2}) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->isCancel());
    }
    // The box is made active first, so that the keys sent next really reach it.
    activate(&box);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Escape);
    // An empty list shows that neither key pressed a button, as each button would have shown an
    // address.
    QCOMPARE(TestSeams::shownUrls(), QList<QUrl>{});
    QVERIFY(box.isVisible());
}

void VersionWindowsTest::offlineCheckLeavesNoWindow()
{
    // The redirect and the answer must both be in place before Return is pressed, because the
    // whole check, message included, runs inside that key click.
    TestSeams::redirectHttp(LocalHttpServer::closedAddress());
    TestSeams::answerNextMessage(MsgBoxOK);
    triggerMenuItem(u"CheckForUpdateCheckNow"_s);
    selfTest& window = selfTest::instance();
    // The key click below depends on this: Return reaches the button only as the window's default.
    QVERIFY(window.PushButton1->isDefault());
    activate(&window);

    // Return presses the default button, "Check for Updates", which returns once the check has ended.
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(TestSeams::beeps(), 1);
    QCOMPARE(TestSeams::shownMessages(),
             QStringList{u"There was a communication error with the website. Please try again later. (Code: 1)"_s});
    // The check is expected to have removed the window, so the reference above must not be used
    // from here on.
    QVERIFY(!Window::existingInstance<selfTest>());
    QVERIFY(!Window::existingInstance<updateWindow>());
}
