// Windows: implicit instances, showing and closing, the default button, modal showing, timers.
#include "tests/framework/WindowTest.h"

#include "framework/core/TestSeams.h"
#include "tests/framework/ProbeWindow.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Delivers the pending deferred deletions, which lets a test look at a window between its closing
// and its destruction. The tests drive probe windows through their implicit instances and read the
// counters and the list of pressed buttons that the probes keep. Each test runs with a probe
// application of its own, made after the fixture is set up and destroyed before the fixture is
// cleaned up. Modal ends and timers are brought about by the test itself, so nothing waits for
// real time to pass.
void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void WindowTest::init()
{
    fixture_.init();
    app_ = std::make_unique<ProbeApplication>();
}

void WindowTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

void WindowTest::implicitInstanceIsMadeAnewAfterClose()
{
    ProbeWindow& first = ProbeWindow::instance();
    // A second request must return the same object and not open it again, hence one open after two
    // calls.
    QCOMPARE(&ProbeWindow::instance(), &first);
    QCOMPARE(first.opens, 1);
    QVERIFY(first.isVisible());

    // A closed window is forgotten as the implicit instance at once, but the object lives until
    // its deferred deletion. The guarded pointer allows reading its counter in between and then
    // shows that it is gone.
    QPointer<ProbeWindow> old(&first);
    first.Close();
    QCOMPARE(old->closes, 1);
    QVERIFY(!Window::existingInstance<ProbeWindow>());
    deleteClosedWindows();
    QVERIFY(old.isNull());

    ProbeWindow& second = ProbeWindow::instance();
    // The counters start afresh, which proves a new object even if it happens to get the old one's
    // address.
    QCOMPARE(second.opens, 1);
    QCOMPARE(second.closes, 0);
    QVERIFY(second.isVisible());
}

void WindowTest::windowWithoutCloseBoxOnlyHidesOnSystemClose()
{
    HiddenWindow& window = HiddenWindow::instance();
    QVERIFY(!window.isVisible());
    window.Show();
    QVERIFY(window.isVisible());

    // Closing the QWindow sends a close event, the route taken by the title bar's button, instead
    // of calling Close() directly.
    window.windowHandle()->close();
    // Had the close wrongly scheduled a deletion, it would take effect here and the instance would
    // be missing in the next check.
    deleteClosedWindows();
    QCOMPARE(Window::existingInstance<HiddenWindow>(), &window);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.closes, 0);
}

void WindowTest::windowWithCloseBoxClosesOnSystemClose()
{
    QPointer<ProbeWindow> window(&ProbeWindow::instance());
    window->windowHandle()->close();
    QCOMPARE(window->closes, 1);
    deleteClosedWindows();
    QVERIFY(window.isNull());
    QVERIFY(!Window::existingInstance<ProbeWindow>());
}

void WindowTest::contentAreaHasFixedSizeAndPosition()
{
    ProbeWindow& window = ProbeWindow::instance();
    window.setLeft(600);
    window.setTop(70);
    QCOMPARE(window.Left(), 600);
    QCOMPARE(window.Top(), 70);
    QCOMPARE(window.centralWidget()->size(), QSize(300, 200));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    // A top of 2200 is below the edge of many screens; it must be reported as set, and Left must
    // stay as it was.
    window.setTop(2200);
    QCOMPARE(window.Top(), 2200);
    QCOMPARE(window.Left(), 600);
}

void WindowTest::returnPressesTheDefaultButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("firstDefault");
    QTest::addColumn<bool>("secondDefault");
    QTest::addColumn<bool>("firstEnabled");
    QTest::addColumn<QStringList>("pressed");
    const QStringList first{u"First"_s};
    const QStringList second{u"Second"_s};
    // Three focus places times two defaults give six rows. With the focus on First and Second as
    // default, Second is pressed: the default button wins over the focused one.
    for (const QString& focus : {u"Field"_s, u"Choices"_s, u"First"_s}) {
        QTest::addRow("%s, first default", qPrintable(focus)) << focus << true << false << true << first;
        QTest::addRow("%s, second default", qPrintable(focus)) << focus << false << true << true << second;
    }
    QTest::newRow("disabled default") << u"Field"_s << true << false << false << QStringList{};
    QTest::newRow("no default") << u"Field"_s << false << false << true << QStringList{};
}

void WindowTest::returnPressesTheDefaultButton()
{
    QFETCH(QString, focus);
    QFETCH(bool, firstDefault);
    QFETCH(bool, secondDefault);
    QFETCH(bool, firstEnabled);
    QFETCH(QStringList, pressed);

    ProbeWindow& window = ProbeWindow::instance();
    // Only an active window hands out the keyboard focus; without this, focusWidget() could be
    // null below.
    activate(&window);
    window.First->setDefault(firstDefault);
    window.Second->setDefault(secondDefault);
    window.First->setEnabled(firstEnabled);
    window.Choices->addItems({u"cat"_s, u"dog"_s});
    auto* target = window.findChild<QWidget*>(focus);
    target->setFocus();
    // The key goes to the widget that really holds the focus, since setFocus may pass it on to a
    // proxy.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.pressed, pressed);
    // Return must not add an entry to the list while it presses the button.
    QCOMPARE(window.Choices->count(), 2);
}

void WindowTest::pushRunsTheActionOnlyWhenEnabled()
{
    ProbeWindow& window = ProbeWindow::instance();
    window.First->Push();
    window.Second->setEnabled(false);
    window.Second->Push();
    window.First->hide();
    window.First->Push();
    // The two entries are First while visible and First while hidden: hiding does not stop Push,
    // disabling does, so Second is absent.
    QCOMPARE(window.pressed, (QStringList{u"First"_s, u"First"_s}));
}

void WindowTest::showModalSaysHowItEnded_data()
{
    QTest::addColumn<Window::ModalEnd>("end");
    QTest::newRow("hidden") << Window::ModalEnd::Hidden;
    QTest::newRow("closed") << Window::ModalEnd::Closed;
    QTest::newRow("program quitting") << Window::ModalEnd::Quitting;
}

void WindowTest::showModalSaysHowItEnded()
{
    QFETCH(Window::ModalEnd, end);
    HiddenWindow& window = HiddenWindow::instance();
    bool wasVisible = false;
    // ShowModal does not return until the window is ended, so the ending is queued beforehand and
    // runs from inside the modal event loop. The captured locals outlive it, as ShowModal returns
    // before they go out of scope.
    QTimer::singleShot(0, &window, [&] {
        wasVisible = window.isVisible() && window.isModal();
        if (end == Window::ModalEnd::Hidden)
            window.Hide();
        else if (end == Window::ModalEnd::Closed)
            window.Close();
        else
            app_->Quit();
    });
    QCOMPARE(window.ShowModal(), end);
    QVERIFY(wasVisible);
    // Only hiding keeps the instance. After the other two ends it is forgotten, so the window is
    // looked at again only when kept.
    const bool kept = end == Window::ModalEnd::Hidden;
    QCOMPARE(Window::existingInstance<HiddenWindow>() != nullptr, kept);
    if (kept) {
        QVERIFY(!window.isVisible());
        QVERIFY(!window.isModal());
    }
}

void WindowTest::timerFiresOnceWhenStarted()
{
    ProbeWindow& window = ProbeWindow::instance();
    int fired = 0;
    connect(window.Timer1, &Timer::action, &window, [&] { ++fired; });
    QCOMPARE(window.Timer1->mode(), Timer::Off);
    // fireTimer reports whether there was a running timer to fire, and a timer that is Off has
    // nothing to fire.
    QVERIFY(!TestSeams::fireTimer(*window.Timer1));

    window.Timer1->setMode(Timer::Single);
    // Setting Single twice must still give one action: after one firing the mode is Off and a
    // second attempt fails.
    window.Timer1->setMode(Timer::Single);
    QCOMPARE(window.Timer1->mode(), Timer::Single);
    QVERIFY(TestSeams::fireTimer(*window.Timer1));
    QCOMPARE(fired, 1);
    QCOMPARE(window.Timer1->mode(), Timer::Off);
    QVERIFY(!TestSeams::fireTimer(*window.Timer1));

    // Switching off before the time is up cancels the action, so the count stays at 1.
    window.Timer1->setMode(Timer::Single);
    window.Timer1->setMode(Timer::Off);
    QVERIFY(!TestSeams::fireTimer(*window.Timer1));
    QCOMPARE(fired, 1);
    QCOMPARE(window.Timer1->period(), 5000);
}

void WindowTest::quitClosesEveryWindowOnce()
{
    ProbeWindow& shown = ProbeWindow::instance();
    HiddenWindow& hidden = HiddenWindow::instance();
    QPointer<ProbeWindow> shownGuard(&shown);
    QPointer<HiddenWindow> hiddenGuard(&hidden);
    app_->Quit();
    // The second Quit must not close the windows again. Their counters can still be read through
    // the guarded pointers, because this test never delivers the deferred deletions.
    app_->Quit();
    QVERIFY(app_->isQuitting());
    QCOMPARE(shownGuard->closes, 1);
    QCOMPARE(hiddenGuard->closes, 1);
    QVERIFY(!Window::existingInstance<ProbeWindow>());
    QVERIFY(!Window::existingInstance<HiddenWindow>());
}
