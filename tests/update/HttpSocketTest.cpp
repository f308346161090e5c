// The HTTP client against a local server: pages, errors, the size limits, redirects and dropped requests.
#include "tests/update/HttpSocketTest.h"

#include "base/OutsideAddresses.h"
#include "framework/core/TestSeams.h"
#include "framework/network/Http.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Qt's code for a refused connection.
constexpr int connectionRefused = 1;

// A client with spies on what it reports.
struct Client
{
    // The order of the members matters. The socket needs its owner, and the spies need the socket.
    // Destruction runs the other way, so the spies are gone before the owner is.
    QObject owner;
    HTTPSocket* socket = new HTTPSocket(&owner);
    QSignalSpy received{socket, &HTTPSocket::PageReceived};
    QSignalSpy errors{socket, &HTTPSocket::Error};

    // Asks for the update description and waits until the socket has reported the one outcome.
    bool fetch()
    {
        socket->Get(OutsideAddresses::UpdateDescription);
        // Waiting ends at the first report of either kind, or fails when the wait times out. The
        // second count then turns down a socket that reported both a page and an error, or the
        // same thing twice.
        return QTest::qWaitFor([this] { return received.count() + errors.count() > 0; }) &&
               received.count() + errors.count() == 1;
    }
};

// A reply of "ok" whose head, the blank line after it included, takes size bytes.
QByteArray replyWithHeadOf(qsizetype size)
{
    // The padding fills what the fixed parts leave over. They take 43 and 4 bytes, so a head of
    // 100 bytes gets 53 letters of padding. A size below 47 would leave no room for it.
    const QByteArray start = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Pad: ";
    const QByteArray end = "\r\n\r\n";
    return start + QByteArray(size - start.size() - end.size(), 'p') + end + "ok";
}

} // namespace

void HttpSocketTest::init()
{
    fixture_.init();
    // Each data row gets a server of its own, so the requested paths start empty. The server must
    // exist before the redirect, which needs its address.
    server_ = std::make_unique<LocalHttpServer>();
    TestSeams::redirectHttp(server_->address());
}

void HttpSocketTest::cleanup()
{
    // Taken down in the reverse of init(): the server goes while the fixture still stands.
    server_.reset();
    fixture_.cleanup();
}

void HttpSocketTest::pageReceivedWithAnyStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("content");
    // The last line holds a two-byte UTF-8 character. It must come out as one character, which
    // shows that the content is decoded and not taken byte by byte.
    QTest::newRow("200, UTF-8 text") << 200 << QByteArray("<CurrentVersion>2.3.1</CurrentVersion>\n\xc3\xb1u")
                                     << u"<CurrentVersion>2.3.1</CurrentVersion>\nñu"_s;
    QTest::newRow("404 with its page") << 404 << QByteArray("<h1>Not here</h1>") << u"<h1>Not here</h1>"_s;
    // An empty page is still a page: the client must report it with its status and not as an
    // error.
    QTest::newRow("500, empty") << 500 << QByteArray() << u""_s;
}

void HttpSocketTest::pageReceivedWithAnyStatus()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, content);
    server_->setReply(status, body);
    Client client;

    client.socket->Get(OutsideAddresses::UpdateDescription);
    // wait() counts only signals that come after it starts, so this also relies on Get() returning
    // before the page is reported.
    QVERIFY(client.received.wait());
    QCOMPARE(client.errors.count(), 0);
    const QList<QVariant> page = client.received.takeFirst();
    QCOMPARE(page.at(0).toString(), OutsideAddresses::UpdateDescription);
    QCOMPARE(page.at(1).toInt(), status);
    // The list is searched for this exact pair, so both the spelling of the name and the whole
    // value must match.
    QVERIFY(page.at(2).value<InternetHeaders>().contains(
        std::pair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8"))));
    QCOMPARE(page.at(3).toString(), content);
    // One path in the list also means that the page was asked for just once.
    QCOMPARE(server_->requestedPaths(), QStringList{u"/Updates/lexorino.xml"_s});
}

void HttpSocketTest::contentIsLimited_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("accepted");
    // The limit itself, 65536 bytes, is still accepted; the next row goes one byte over it. The 4
    // MiB row is a reply far beyond the limit.
    QTest::newRow("64 KiB") << qsizetype(64 * 1024) << true;
    QTest::newRow("64 KiB and one byte") << qsizetype(64 * 1024 + 1) << false;
    QTest::newRow("4 MiB") << qsizetype(4 * 1024 * 1024) << false;
}

void HttpSocketTest::contentIsLimited()
{
    QFETCH(qsizetype, size);
    QFETCH(bool, accepted);
    server_->setReply(200, QByteArray(size, 'x'));
    Client client;
    // Watched from before the request, because both an accepted and a refused reply must end with
    // the connection closed.
    QSignalSpy gone(server_.get(), &LocalHttpServer::clientGone);

    client.socket->Get(OutsideAddresses::UpdateDescription);
    QVERIFY(gone.wait());
    // The server may notice the closing before the client has reported, so the count is tried
    // again until it reaches one.
    QTRY_COMPARE(client.received.count() + client.errors.count(), 1);
    QCOMPARE(client.received.count(), accepted ? 1 : 0);
    // The body is made of one-byte letters, so its length in characters equals its size in bytes.
    if (accepted)
        QCOMPARE(client.received.constFirst().at(3).toString().size(), size);
    else
        QCOMPARE(client.errors.constFirst().at(0).toInt(), HTTPSocket::ReplyTooLarge);
}

void HttpSocketTest::repliesAreReadAsSent_data()
{
    // The raw bytes go out unchanged. The close column tells whether the server then ends the
    // connection, which decides if the client can take the end of the data as the end of the
    // content.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("close");
    // 0 when the request must fail with the error code.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("error");
    const int closed = QNetworkReply::RemoteHostClosedError;
    QTest::newRow("head of the largest size")
        << replyWithHeadOf(HTTPSocket::MaxHeadSize) << false << 200 << u"ok"_s << 0;
    // Together with the row before, this pins the limit to the byte: the blank line that ends the
    // head counts towards it.
    QTest::newRow("head a byte larger") << replyWithHeadOf(HTTPSocket::MaxHeadSize + 1) << false << 0 << QString()
                                        << HTTPSocket::ReplyTooLarge;
    QTest::newRow("no Content-Length: the connection's end ends the content")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n<CurrentVersion>2.4.0</CurrentVersion>\n")
        << true << 200 << u"<CurrentVersion>2.4.0</CurrentVersion>\n"_s << 0;
    QTest::newRow("lines ending in LF alone")
        << QByteArray("HTTP/1.1 404 Not Found\nContent-Length: 5\n\nhello") << false << 404 << u"hello"_s << 0;
    // The connection stays open here, so the client must stop at the fifth byte by counting and
    // leave the rest out of the page.
    QTest::newRow("more than Content-Length follows")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello, and more") << false << 200 << u"hello"_s << 0;
    // With 7 of the 100 promised bytes there, the part that came must not be passed on as a page.
    QTest::newRow("closed before Content-Length is reached")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial") << true << 0 << QString() << closed;
    QTest::newRow("closed inside the head")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Len") << true << 0 << QString() << closed;
    QTest::newRow("closed without a word") << QByteArray("") << true << 0 << QString() << closed;
    // The limit is 65536, and this head promises one byte more. No content follows and the
    // connection stays open, so the client has to refuse on the header alone.
    QTest::newRow("Content-Length over the limit, content still to come")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 65537\r\n\r\n") << false << 0 << QString()
        << HTTPSocket::ReplyTooLarge;
    QTest::newRow("not an HTTP reply") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n\r\n") << false << 0 << QString()
                                       << int(QNetworkReply::ProtocolFailure);
}

void HttpSocketTest::repliesAreReadAsSent()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, close);
    QFETCH(int, status);
    QFETCH(QString, content);
    QFETCH(int, error);
    server_->setRawReply(reply, close);
    Client client;

    QVERIFY(client.fetch());
    // Rows that must fail carry status 0, and their content column is not looked at.
    if (status == 0) {
        QCOMPARE(client.errors.constFirst().at(0).toInt(), error);
        return;
    }
    QCOMPARE(client.received.count(), 1);
    QCOMPARE(client.received.constFirst().at(1).toInt(), status);
    QCOMPARE(client.received.constFirst().at(3).toString(), content);
}

void HttpSocketTest::endlessHeadIsCutOff()
{
    server_->sendEndlessHead();
    Client client;
    // Made before the request, so that a closing during the wait for the error is recorded too.
    QSignalSpy gone(server_.get(), &LocalHttpServer::clientGone);

    client.socket->Get(OutsideAddresses::UpdateDescription);
    // The server never stops sending, so only the client's own limit can end the reply.
    QVERIFY(client.errors.wait());
    QCOMPARE(client.errors.constFirst().at(0).toInt(), HTTPSocket::ReplyTooLarge);
    QCOMPARE(client.received.count(), 0);
    // The connection may already have closed while the error was awaited. A plain wait() would
    // then miss it and time out.
    QVERIFY(!gone.isEmpty() || gone.wait());
}

void HttpSocketTest::redirects_data()
{
    // Each path the server redirects, followed by where to; "SERVER" stands for its address.
    QTest::addColumn<QStringList>("hops");
    // 0 when the page at the end arrives.
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("requested");
    const QString start = u"/Updates/lexorino.xml"_s;
    QStringList fiveHops;
    QStringList fivePaths{start};
    // Each round adds one pair to the hops, from the last path to the next, and then appends the
    // new path. The result is five pairs but six paths, the start included. The pair has to be
    // added first, while last() is still the previous path.
    for (int i = 1; i <= 5; ++i) {
        fiveHops << fivePaths.last() << u"/hop"_s + QString::number(i);
        fivePaths << u"/hop"_s + QString::number(i);
    }
    QTest::newRow("to a path") << QStringList{start, u"/moved/lexorino.xml"_s} << 0
                               << QStringList{start, u"/moved/lexorino.xml"_s};
    QTest::newRow("to a whole address") << QStringList{start, u"SERVER/moved.xml"_s} << 0
                                        << QStringList{start, u"/moved.xml"_s};
    QTest::newRow("five times") << fiveHops << 0 << fivePaths;
    // The sixth redirect, from /hop5 to /hop6, is received but not followed. The requested paths
    // are therefore the same six as in the row before, and /hop6 is not among them.
    QTest::newRow("six times") << fiveHops + QStringList{u"/hop5"_s, u"/hop6"_s}
                               << int(QNetworkReply::TooManyRedirectsError) << fivePaths;
    // The redirect is refused before anything is sent, so the server sees the first request alone.
    QTest::newRow("to another scheme") << QStringList{start, u"ftp://127.0.0.1/lexorino.xml"_s}
                                       << int(QNetworkReply::InsecureRedirectError) << QStringList{start};
}

void HttpSocketTest::redirects()
{
    QFETCH(QStringList, hops);
    QFETCH(int, error);
    QFETCH(QStringList, requested);
    // Goes through the hops two at a time, the path and then its target. The placeholder is filled
    // in here because the server's port is not known when the data rows are built.
    for (qsizetype i = 0; i + 1 < hops.size(); i += 2)
        server_->redirect(hops[i], hops[i + 1].replace(u"SERVER"_s, server_->address().toString()).toUtf8());
    // Paths without a redirect get this page, which is the end of each chain that succeeds.
    server_->setReply(200, "<CurrentVersion>2.4.0</CurrentVersion>");
    Client client;

    QVERIFY(client.fetch());
    // Compared before the error is, so the failing rows also prove how far the client went.
    QCOMPARE(server_->requestedPaths(), requested);
    if (error != 0) {
        QCOMPARE(client.errors.constFirst().at(0).toInt(), error);
        return;
    }
    // The page comes under the address asked for.
    QCOMPARE(client.received.constFirst().at(0).toString(), OutsideAddresses::UpdateDescription);
    QCOMPARE(client.received.constFirst().at(1).toInt(), 200);
    QCOMPARE(client.received.constFirst().at(3).toString(), u"<CurrentVersion>2.4.0</CurrentVersion>"_s);
}

void HttpSocketTest::refusedConnectionIsAnError()
{
    // Replaces the address set in init(), so this client never reaches server_.
    TestSeams::redirectHttp(LocalHttpServer::closedAddress());
    Client client;

    client.socket->Get(OutsideAddresses::UpdateDescription);
    QVERIFY(client.errors.wait());
    QCOMPARE(client.errors.constFirst().at(0).toInt(), connectionRefused);
    QCOMPARE(client.received.count(), 0);
}

void HttpSocketTest::droppedRequestReportsNothing()
{
    server_->setReply(200, "<CurrentVersion>2.3.1</CurrentVersion>");
    // The reply is held back so that the request is surely still running when it is aborted.
    server_->holdReplies(true);
    Client client;
    QSignalSpy requests(server_.get(), &LocalHttpServer::requestReceived);
    QSignalSpy gone(server_.get(), &LocalHttpServer::clientGone);

    client.socket->Get(OutsideAddresses::UpdateDescription);
    // Aborting earlier could stop the request before it reached the server, and there would be
    // nothing to release later.
    QVERIFY(requests.wait());
    client.socket->abort();
    // The server sees the connection close, and its late answer finds no one.
    QVERIFY(gone.wait());
    server_->release();
    // Gives a report that was wrongly left pending the chance to arrive before the counts are
    // checked.
    QCoreApplication::processEvents();
    QCOMPARE(client.received.count(), 0);
    QCOMPARE(client.errors.count(), 0);
}

void HttpSocketTest::newGetDropsTheRunningRequest()
{
    server_->setReply(200, "first");
    server_->holdReplies(true);
    Client client;
    QSignalSpy requests(server_.get(), &LocalHttpServer::requestReceived);
    QSignalSpy gone(server_.get(), &LocalHttpServer::clientGone);

    client.socket->Get(OutsideAddresses::UpdateDescription);
    QVERIFY(requests.wait());
    // The first request keeps waiting; from here on new requests are answered at once, with the
    // second page.
    server_->holdReplies(false);
    server_->setReply(200, "second");
    // A different address, so that the report shows which of the two requests it belongs to.
    client.socket->Get(OutsideAddresses::HomePage);
    QVERIFY(client.received.wait());
    // Two connections close: that of the dropped request and that of the finished one. The second
    // may close a little after its page is reported, hence the repeated try.
    QTRY_COMPARE(gone.count(), 2);
    server_->release();
    QCoreApplication::processEvents();
    // Checked after the release, so a late answer to the first request would show up as a second
    // page.
    QCOMPARE(client.received.count(), 1);
    QCOMPARE(client.received.constFirst().at(0).toString(), OutsideAddresses::HomePage);
    QCOMPARE(client.received.constFirst().at(3).toString(), u"second"_s);
}
