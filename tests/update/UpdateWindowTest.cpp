// The update check, run from the Self Test window against a local server.
#include "tests/update/UpdateWindowTest.h"

#include "base/OutsideAddresses.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "update/UpdateText.h"
#include "update/selfTest.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Compared in full with the message shown, so a change of wording in the program must be made here
// too.
const QString currentMessage = u"You are using the current version. No update is available."_s;

// What keeps a check waiting: nothing, or something that never ends.
enum class Stall { NoAnswer, UnfinishedHead, TlsHandshake, EndlessHead };

// Builds the reply the server gives. The texts go in as they stand, without escaping, so a test
// can put line breaks or tags into an element.
QByteArray updateDescription(const QString& version, const QString& free = {},
                             const QString& description = u"Better word lists."_s)
{
    // A null string, which is the default, leaves the Free element out; an empty string that is
    // not null would give an empty element.
    const QString freeElement = free.isNull() ? QString() : u"<Free>"_s + free + u"</Free>"_s;
    return (u"<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>"_s + version + u"</CurrentVersion>\n<Description>"_s +
            description + u"</Description>\n"_s + freeElement + u"\n</Update>\n"_s)
        .toUtf8();
}

// The running version is written out as 2.3.0, and the data rows are chosen around that number.
// When the program's version changes, this text and those rows must change together.
QString offer(const QString& version, bool freeUpgrade, const QString& description)
{
    const QString wording = freeUpgrade ? u"This is a free upgrade. Would you like to automatically download this "
                                          "update (using your web browser)?"_s
                                        : u"This is a paid upgrade. Would you like to automatically download the "
                                          "trial version (using your web browser)?"_s;
    // The version is inserted unchanged, so a caller whose reply has blanks around it must trim it
    // first.
    const QString message = u"Version "_s + version + u" is now available. (You are using version 2.3.0.) "_s + wording;
    // What the player reads: the message, and the explanation below it when there is one.
    return description.isEmpty() ? message : message + u"\n\n"_s + description;
}

// The code is an HTTP status, a network error or one of the program's own codes; all of them share
// this one sentence.
QString communicationError(int code)
{
    return u"There was a communication error with the website. Please try again later. (Code: "_s +
           QString::number(code) + u")"_s;
}

// Records the text a label shows each time it is drawn.
class PaintedTexts final : public QObject
{
public:
    QStringList texts;

protected:
    // For labels only, as the result of the cast is used directly. The event is looked at before
    // the label handles it, and returning false lets the drawing go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts.append(qobject_cast<QLabel*>(watched)->text());
        return false;
    }
};

// The update window while its request waits for an answer, against its table.
void checkWaitingWindow(const updateWindow* window)
{
    // The window that started the check must already be gone while the check is still waiting.
    QVERIFY(!Window::existingInstance<selfTest>());
    QCOMPARE(window->windowTitle(), u"Update"_s);
    QCOMPARE(window->centralWidget()->size(), QSize(300, 120));
    // Equal limits mean that the player cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), window);
    QVERIFY(!window->menuWidget());

    QCOMPARE(window->StaticText1->geometry(), QRect(20, 19, 266, 20));
    QCOMPARE(window->StaticText1->text(), u"Checking for updates..."_s);
    QCOMPARE(window->StaticText1->font().pixelSize(), 12);
    QVERIFY(!window->StaticText1->font().bold());
    QCOMPARE(window->ProgressBar1->geometry(), QRect(20, 46, 260, 12));
    // In a Qt progress bar a range of 0 to 0 shows a busy bar without a percentage, as the length
    // of the wait is unknown.
    QCOMPARE(window->ProgressBar1->maximum(), 0);
    QVERIFY(window->ProgressBar1->isVisible());
    QCOMPARE(window->Deadline->mode(), Timer::Single);
    QCOMPARE(window->Deadline->period(), 30000);
    QCOMPARE(window->PushButton1->geometry(), QRect(208, 80, 72, 20));
    QCOMPARE(window->PushButton1->text(), u"Cancel"_s);
    // One button answers both the Enter and the Escape key, since cancelling is all there is to do
    // while waiting.
    QVERIFY(window->PushButton1->isDefault());
    QVERIFY(window->PushButton1->isCancel());
}

} // namespace

void UpdateWindowTest::init()
{
    fixture_.init();
    app_ = std::make_unique<App>();
    server_ = std::make_unique<LocalHttpServer>();
    TestSeams::redirectHttp(server_->address());
    // Connected here, before a test adds its own slots. Qt calls the slots of a signal in the
    // order they were connected, so window_ is already set when a test's slot for the same signal
    // uses it.
    connect(server_.get(), &LocalHttpServer::requestReceived, this,
            [this] { window_ = Window::existingInstance<updateWindow>(); });
}

// The order is the reverse of init(): the window needs the application, so it goes first. Usually
// the window is gone by then, and deleting a null pointer does nothing.
void UpdateWindowTest::cleanup()
{
    // A window that a test kept after closing it is no implicit instance any more.
    delete window_.data();
    server_.reset();
    app_.reset();
    fixture_.cleanup();
}

// Runs one whole check and returns when the update window has closed. Server replies, message
// answers and connections must therefore be set up before the call, and whatever a test wants to
// see of the open window it must look at from a slot.
void UpdateWindowTest::checkForUpdates()
{
    // The check closes this window, so the reference must not be used after Push() returns.
    selfTest& window = selfTest::instance();
    QVERIFY(window.isVisible());
    // A check that never ended would hang the run: after a generous while, fail and close the window.
    QTimer guard;
    guard.setSingleShot(true);
    bool expired = false;
    // Closing the stuck window lets Push() return, so the run fails with a message instead of
    // hanging.
    connect(&guard, &QTimer::timeout, this, [&expired] {
        expired = true;
        if (updateWindow* stuck = Window::existingInstance<updateWindow>())
            stuck->Close();
    });
    // Started before the push, because the timer has to fire inside the event loop that runs
    // during it.
    guard.start(std::chrono::seconds(20));
    window.PushButton1->Push();
    QVERIFY2(!expired, "the update window stayed open");
}

void UpdateWindowTest::openingStartsTheCheckAndClosesSelfTest()
{
    // Without an answer the window stays in its waiting state while it is examined.
    server_->holdReplies(true);
    bool seen = false;
    // A failed check in checkWaitingWindow() returns from that function alone, so Cancel is still
    // pushed. If window_ were null, this slot would end early and the guard would have to close
    // the window.
    connect(server_.get(), &LocalHttpServer::requestReceived, this, [this, &seen] {
        seen = true;
        QVERIFY(window_);
        checkWaitingWindow(window_);
        window_->PushButton1->Push();
    });
    checkForUpdates();
    // Proves that the slot ran; without it, none of the checks in there would count.
    QVERIFY(seen);
    QCOMPARE(server_->requestedPaths(), QStringList{u"/Updates/lexorino.xml"_s});
    QVERIFY(!Window::existingInstance<updateWindow>());
    QVERIFY(!Window::existingInstance<selfTest>());
    QCOMPARE(TestSeams::shownMessages(), QStringList{});
}

void UpdateWindowTest::currentVersion_data()
{
    // All these count as the running 2.3.0: a missing third part is taken as 0, a fourth part is
    // ignored, and blanks and line breaks around the number do not matter.
    QTest::addColumn<QString>("version");
    QTest::newRow("2.3.0") << u"2.3.0"_s;
    QTest::newRow("2.3") << u"2.3"_s;
    QTest::newRow("2.3.0.9") << u"2.3.0.9"_s;
    QTest::newRow("2.3.0 on a line of its own") << u"\n  2.3.0\n"_s;
    QTest::newRow("2.3.0 between CR LF line breaks") << u"\r\n\t2.3.0\r\n"_s;
}

void UpdateWindowTest::currentVersion()
{
    QFETCH(QString, version);
    server_->setReply(200, updateDescription(version, u"Yes"_s));
    PaintedTexts status;
    // The filter has to be on the label before the reply is handled. The request's arrival is
    // early enough, and the label exists by then.
    connect(server_.get(), &LocalHttpServer::requestReceived, this,
            [this, &status] { window_->StaticText1->installEventFilter(&status); });
    // The answer is laid ready beforehand, as the message comes up while checkForUpdates() is
    // still running.
    TestSeams::answerNextMessage(MsgBoxOK);

    checkForUpdates();
    QCOMPARE(TestSeams::shownMessages(), QStringList{currentMessage});
    // The status line was drawn with its new text before the window closed.
    QVERIFY(status.texts.contains(u"This version is current."_s));
    QVERIFY(!Window::existingInstance<updateWindow>());
    QVERIFY(!Window::existingInstance<selfTest>());
    // Being up to date is no error, so there is no beep.
    QCOMPARE(TestSeams::beeps(), 0);
    QCOMPARE(TestSeams::shownUrls(), QList<QUrl>{});
}

void UpdateWindowTest::automaticCheckFindsTheCurrentVersionSilently()
{
    server_->setReply(200, updateDescription(u"2.3.0"_s));
    // Set while the request is under way, so it is the handling of the reply that must heed it. No
    // answer is prepared, because no message may appear.
    connect(server_.get(), &LocalHttpServer::requestReceived, this, [this] { window_->automaticCheck = true; });
    checkForUpdates();
    QCOMPARE(TestSeams::shownMessages(), QStringList{});
    QVERIFY(!Window::existingInstance<updateWindow>());
}

void UpdateWindowTest::newVersionIsOffered_data()
{
    // Any version that differs is offered, the lower 2.2.9 included. For the upgrade to be free,
    // Free must read yes in either case of letters; a leading blank or a missing element makes it
    // a paid one.
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("free");
    QTest::addColumn<bool>("freeUpgrade");
    QTest::newRow("2.3.1, free") << u"2.3.1"_s << u"Yes"_s << true;
    QTest::newRow("3.0.0, paid") << u"3.0.0"_s << u"No"_s << false;
    QTest::newRow("2.2.9, lower, \"yes\" is free") << u"2.2.9"_s << u"yes"_s << true;
    QTest::newRow("3.0.0, no Free element") << u"3.0.0"_s << QString() << false;
    QTest::newRow("3.0.0, Free with blanks") << u"3.0.0"_s << u" Yes"_s << false;
    QTest::newRow("2.4.0 on a line of its own, shown without the line breaks") << u"\n 2.4.0\n"_s << u"Yes"_s << true;
}

void UpdateWindowTest::newVersionIsOffered()
{
    QFETCH(QString, version);
    QFETCH(QString, free);
    QFETCH(bool, freeUpgrade);
    server_->setReply(200, updateDescription(version, free));
    // Cancel ends the check without opening an address, which leaves the wording as the thing
    // under test.
    TestSeams::answerNextMessage(int(MessageDialog::Pressed::Cancel));

    checkForUpdates();
    // The reply may have line breaks around the version, but the offer must show it without them.
    QCOMPARE(TestSeams::shownMessages(), QStringList{offer(version.trimmed(), freeUpgrade, u"Better word lists."_s)});
    QVERIFY(!Window::existingInstance<updateWindow>());
    QCOMPARE(TestSeams::shownUrls(), QList<QUrl>{});
    QCOMPARE(TestSeams::beeps(), 0);
}

void UpdateWindowTest::descriptionIsShownAsItStands_data()
{
    QTest::addColumn<QString>("description");
    // Blank lines, leading blanks and the CR LF must all survive, as the whole text is compared
    // character by character.
    QTest::newRow("several lines") << u"New word lists.\nBetter sounds.\r\n\n  Printing fixed."_s;
    QTest::newRow("HTML tags") << u"<b>Bold</b> <a href=\"https://elsewhere.example/\">link</a> &amp; <br>"_s;
    // Without a description the message stands alone, with no empty lines after it.
    QTest::newRow("empty") << u""_s;
}

void UpdateWindowTest::descriptionIsShownAsItStands()
{
    QFETCH(QString, description);
    server_->setReply(200, updateDescription(u"2.4.0"_s, u"Yes"_s, description));
    TestSeams::answerNextMessage(int(MessageDialog::Pressed::Cancel));
    checkForUpdates();
    QCOMPARE(TestSeams::shownMessages(), QStringList{offer(u"2.4.0"_s, true, description)});
}

void UpdateWindowTest::offerAnswers_data()
{
    // Each row gives the button pressed, the addresses it must open, and whether the update window
    // is still there afterwards.
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("download") << int(MessageDialog::Pressed::Action)
                              << QList<QUrl>{QUrl(OutsideAddresses::DownloadPage)} << false;
    QTest::newRow("cancel") << int(MessageDialog::Pressed::Cancel) << QList<QUrl>{} << false;
    // The only answer that leaves the window open, so the test itself has to close it.
    QTest::newRow("Go to Website") << int(MessageDialog::Pressed::Alternate)
                                   << QList<QUrl>{QUrl(OutsideAddresses::HomePage)} << true;
}

void UpdateWindowTest::offerAnswers()
{
    QFETCH(int, pressed);
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, staysOpen);
    // The address in the reply is never opened.
    server_->setReply(200, updateDescription(u"3.0.0"_s, u"Yes"_s, u"Get it at https://elsewhere.example/"_s));
    TestSeams::answerNextMessage(pressed);
    // The starting values are the opposite of what the row that stays open must find, so the
    // checks at the end fail if the slot never reads the window.
    bool stayed = false;
    QString status;
    bool barShown = true;
    bool deadlineRunning = true;
    // Looks at the window once the reply has been handled, then closes what is left open.
    connect(server_.get(), &LocalHttpServer::requestReceived, this, [&] {
        // Connected only now because the window's socket does not exist earlier. The queued
        // connection puts this look after the window's own handling of the page, with the offer
        // answered.
        connect(
            window_->hp, &HTTPSocket::PageReceived, this,
            [&] {
                // The window may be deleted by now, which leaves window_ null, or merely closed;
                // either counts as not having stayed.
                stayed = window_ && window_->isVisible();
                if (!stayed)
                    return;
                status = window_->StaticText1->text();
                barShown = window_->ProgressBar1->isVisible();
                deadlineRunning = window_->Deadline->mode() != Timer::Off;
                // Otherwise checkForUpdates() would go on until its guard gave up.
                window_->PushButton1->Push();
            },
            Qt::QueuedConnection);
    });

    checkForUpdates();
    QCOMPARE(stayed, staysOpen);
    QCOMPARE(TestSeams::shownUrls(), urls);
    QCOMPARE(TestSeams::shownMessages().size(), 1);
    QVERIFY(!Window::existingInstance<updateWindow>());
    if (staysOpen) {
        // The status line keeps its old text even though the check is over; only the bar and the
        // deadline change.
        QCOMPARE(status, u"Checking for updates..."_s);
        QVERIFY(!barShown);
        // An idle window waits for the player, not for a reply.
        QVERIFY(!deadlineRunning);
    }
}

void UpdateWindowTest::communicationErrors_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    // A valid description of a newer version. In the rows that use it, the error has to win over
    // an offer that could have been made.
    const QByteArray newer = updateDescription(u"3.0.0"_s, u"Yes"_s);
    QTest::newRow("404") << 404 << QByteArray("<html><body>Not Found</body></html>") << 404;
    QTest::newRow("500 holding a version") << 500 << newer << 500;
    // A network's sign-in page arrives with status 200, so only the missing element shows that it
    // is not the update description.
    QTest::newRow("login page without CurrentVersion")
        << 200 << QByteArray("<html><form>Sign in to the network</form></html>") << NoCurrentVersionCode;
    QTest::newRow("blank CurrentVersion") << 200 << updateDescription(u" "_s) << NoCurrentVersionCode;
    QTest::newRow("empty reply") << 200 << QByteArray() << NoCurrentVersionCode;
    // The description comes whole at the start, and the blanks after it push the reply over the
    // limit. It must be refused although the version could be read.
    QTest::newRow("oversized") << 200 << newer + QByteArray(HTTPSocket::MaxContentSize, ' ')
                               << HTTPSocket::ReplyTooLarge;
    // Status 0 stands for no server at all, and 1 is Qt's code for a refused connection.
    QTest::newRow("refused connection") << 0 << QByteArray() << 1;
}

void UpdateWindowTest::communicationErrors()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    if (status == 0)
        TestSeams::redirectHttp(LocalHttpServer::closedAddress());
    // Of no effect in the row with the refused connection, where no request reaches this server.
    server_->setReply(status, body);
    TestSeams::answerNextMessage(MsgBoxOK);

    checkForUpdates();
    // An error beeps once, which sets it apart from an offer or an up-to-date version.
    QCOMPARE(TestSeams::beeps(), 1);
    QCOMPARE(TestSeams::shownMessages(), QStringList{communicationError(code)});
    QVERIFY(!Window::existingInstance<updateWindow>());
    QVERIFY(!Window::existingInstance<selfTest>());
    QCOMPARE(TestSeams::shownUrls(), QList<QUrl>{});
}

void UpdateWindowTest::stalledChecksEndAsErrors_data()
{
    // The stall travels through the table as a number and is turned back into a Stall in the test.
    QTest::addColumn<int>("stall");
    QTest::addColumn<int>("code");
    QTest::newRow("a server that never answers") << int(Stall::NoAnswer) << HTTPSocket::TimedOut;
    QTest::newRow("a head that never ends") << int(Stall::UnfinishedHead) << HTTPSocket::TimedOut;
    QTest::newRow("a TLS handshake that never ends") << int(Stall::TlsHandshake) << HTTPSocket::TimedOut;
    // The one row that the deadline does not end: the client's own size limit does, hence the
    // other code.
    QTest::newRow("header lines without end") << int(Stall::EndlessHead) << HTTPSocket::ReplyTooLarge;
}

void UpdateWindowTest::stalledChecksEndAsErrors()
{
    QFETCH(int, stall);
    QFETCH(int, code);
    // Made before the check, because the connection may close while checkForUpdates() is still
    // running.
    QSignalSpy gone(server_.get(), &LocalHttpServer::clientGone);
    // Once the server has done all it ever will, only the deadline can end the check.
    const auto expireDeadline = [] {
        updateWindow* window = Window::existingInstance<updateWindow>();
        QVERIFY(window);
        // Fires the deadline at once, so the test need not sit through its period. The check also
        // fails if the timer could not be fired.
        QVERIFY(TestSeams::fireTimer(*window->Deadline));
    };
    switch (Stall(stall)) {
    case Stall::NoAnswer:
        server_->holdReplies(true);
        // Queued, so that the deadline does not fire in the middle of the server's own handling of
        // the request.
        connect(server_.get(), &LocalHttpServer::requestReceived, this, expireDeadline, Qt::QueuedConnection);
        break;
    case Stall::UnfinishedHead:
        // The blank line that would end the head is missing and the connection stays open. Being
        // queued, the deadline fires after these bytes have been sent, since the reply follows
        // right after the signal.
        server_->setRawReply("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n", false);
        connect(server_.get(), &LocalHttpServer::requestReceived, this, expireDeadline, Qt::QueuedConnection);
        break;
    case Stall::TlsHandshake: {
        // The server waits for a request that the client's greeting never completes.
        QUrl secure = server_->address();
        // The same address and port under another scheme: the client starts a TLS handshake with a
        // server that speaks plain HTTP.
        secure.setScheme(u"https"_s);
        TestSeams::redirectHttp(secure);
        // No whole request ever arrives here, so requestReceived would not come; the connection
        // itself has to be the starting point.
        connect(server_.get(), &LocalHttpServer::clientConnected, this, expireDeadline, Qt::QueuedConnection);
        break;
    }
    case Stall::EndlessHead:
        // Nothing is connected to the deadline, as this check must end without it.
        server_->sendEndlessHead();
        break;
    }
    TestSeams::answerNextMessage(MsgBoxOK);

    checkForUpdates();
    QCOMPARE(TestSeams::beeps(), 1);
    QCOMPARE(TestSeams::shownMessages(), QStringList{communicationError(code)});
    QVERIFY(!Window::existingInstance<updateWindow>());
    // The request was dropped.
    QVERIFY(!gone.isEmpty() || gone.wait());
}

void UpdateWindowTest::cancelWhileWaiting_data()
{
    // Three ways of closing the window, and all must have the same result.
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << u"Cancel"_s;
    QTest::newRow("Escape key") << u"Escape"_s;
    QTest::newRow("close box") << u"close box"_s;
}

void UpdateWindowTest::cancelWhileWaiting()
{
    QFETCH(QString, how);
    // A newer version, so that an answer handled too late would be noticed: it would bring up an
    // offer.
    server_->setReply(200, updateDescription(u"3.0.0"_s, u"Yes"_s));
    server_->holdReplies(true);
    QSignalSpy gone(server_.get(), &LocalHttpServer::clientGone);
    bool closed = false;
    connect(server_.get(), &LocalHttpServer::requestReceived, this, [this, how, &closed] {
        // Keep the window once closed, so that only its closing, not its deletion, can drop the request.
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        if (how == u"Cancel"_s)
            window_->PushButton1->Push();
        else if (how == u"Escape"_s)
            QTest::keyClick(window_.data(), Qt::Key_Escape);
        else
            window_->windowHandle()->close();
        // Read at once, inside the slot, to show that the closing does not wait for anything. The
        // window object still exists, but once closed it no longer counts as an instance.
        closed = !Window::existingInstance<updateWindow>();
    });

    checkForUpdates();
    QVERIFY(closed);
    // The request was dropped: the server sees its connection close, and its late answer finds no one.
    QVERIFY(!gone.isEmpty() || gone.wait());
    // Sends the held answer after the connection has closed, then lets events run, so the checks
    // below cover a late reply as well.
    server_->release();
    QCoreApplication::processEvents();
    // Cancelling is the player's own choice: no message, no beep and no address opened.
    QCOMPARE(TestSeams::shownMessages(), QStringList{});
    QCOMPARE(TestSeams::beeps(), 0);
    QCOMPARE(TestSeams::shownUrls(), QList<QUrl>{});
}
