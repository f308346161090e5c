// The HTTP client against a local server: pages, errors, the size limit and dropped requests.
#include "tests/update/HttpSocketTest.h"

#include "app/OutsideAddresses.h"
#include "framework/Http.h"
#include "framework/TestSeams.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Qt's code for a refused connection.
constexpr int connectionRefused = 1;

} // namespace

void HttpSocketTest::init()
{
    fixture_.init();
    server_ = std::make_unique<LocalHttpServer>();
    TestSeams::redirectHttp(server_->address());
}

void HttpSocketTest::cleanup()
{
    server_.reset();
    fixture_.cleanup();
}

void HttpSocketTest::pageReceivedWithAnyStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("content");
    QTest::newRow("200, UTF-8 text") << 200 << QByteArray("<CurrentVersion>2.3.1</CurrentVersion>\n\xc3\xb1u")
                                     << u"<CurrentVersion>2.3.1</CurrentVersion>\nñu"_s;
    QTest::newRow("404 with its page") << 404 << QByteArray("<h1>Not here</h1>") << u"<h1>Not here</h1>"_s;
    QTest::newRow("500, empty") << 500 << QByteArray() << u""_s;
}

void HttpSocketTest::pageReceivedWithAnyStatus()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, content);
    server_->setReply(status, body);
    QObject owner;
    auto* socket = new HTTPSocket(&owner);
    QSignalSpy received(socket, &HTTPSocket::PageReceived);
    QSignalSpy errors(socket, &HTTPSocket::Error);

    socket->Get(OutsideAddresses::UpdateDescription);
    QVERIFY(received.wait());
    QCOMPARE(errors.count(), 0);
    const QList<QVariant> page = received.takeFirst();
    QCOMPARE(page.at(0).toString(), OutsideAddresses::UpdateDescription);
    QCOMPARE(page.at(1).toInt(), status);
    QVERIFY(page.at(2).value<InternetHeaders>().contains(
        std::pair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8"))));
    QCOMPARE(page.at(3).toString(), content);
    QCOMPARE(server_->requestedPaths(), QStringList{u"/Updates/lexorino.xml"_s});
}

void HttpSocketTest::contentIsLimited_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("64 KiB") << qsizetype(64 * 1024) << true;
    QTest::newRow("64 KiB and one byte") << qsizetype(64 * 1024 + 1) << false;
    QTest::newRow("4 MiB") << qsizetype(4 * 1024 * 1024) << false;
}

void HttpSocketTest::contentIsLimited()
{
    QFETCH(qsizetype, size);
    QFETCH(bool, accepted);
    server_->setReply(200, QByteArray(size, 'x'));
    QObject owner;
    auto* socket = new HTTPSocket(&owner);
    QSignalSpy received(socket, &HTTPSocket::PageReceived);
    QSignalSpy errors(socket, &HTTPSocket::Error);
    QSignalSpy gone(server_.get(), &LocalHttpServer::clientGone);

    socket->Get(OutsideAddresses::UpdateDescription);
    QVERIFY(gone.wait());
    QTRY_COMPARE(received.count() + errors.count(), 1);
    QCOMPARE(received.count(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(received.constFirst().at(3).toString().size(), size);
    else
        QCOMPARE(errors.constFirst().at(0).toInt(), HTTPSocket::ReplyTooLarge);
}

void HttpSocketTest::refusedConnectionIsAnError()
{
    TestSeams::redirectHttp(LocalHttpServer::closedAddress());
    QObject owner;
    auto* socket = new HTTPSocket(&owner);
    QSignalSpy received(socket, &HTTPSocket::PageReceived);
    QSignalSpy errors(socket, &HTTPSocket::Error);

    socket->Get(OutsideAddresses::UpdateDescription);
    QVERIFY(errors.wait());
    QCOMPARE(errors.constFirst().at(0).toInt(), connectionRefused);
    QCOMPARE(received.count(), 0);
}

void HttpSocketTest::droppedRequestReportsNothing()
{
    server_->setReply(200, "<CurrentVersion>2.3.1</CurrentVersion>");
    server_->holdReplies(true);
    QObject owner;
    auto* socket = new HTTPSocket(&owner);
    QSignalSpy received(socket, &HTTPSocket::PageReceived);
    QSignalSpy errors(socket, &HTTPSocket::Error);
    QSignalSpy requests(server_.get(), &LocalHttpServer::requestReceived);
    QSignalSpy gone(server_.get(), &LocalHttpServer::clientGone);

    socket->Get(OutsideAddresses::UpdateDescription);
    QVERIFY(requests.wait());
    socket->abort();
    // The server sees the connection close, and its late answer finds no one.
    QVERIFY(gone.wait());
    server_->release();
    QCoreApplication::processEvents();
    QCOMPARE(received.count(), 0);
    QCOMPARE(errors.count(), 0);
}

void HttpSocketTest::newGetDropsTheRunningRequest()
{
    server_->setReply(200, "first");
    server_->holdReplies(true);
    QObject owner;
    auto* socket = new HTTPSocket(&owner);
    QSignalSpy received(socket, &HTTPSocket::PageReceived);
    QSignalSpy requests(server_.get(), &LocalHttpServer::requestReceived);
    QSignalSpy gone(server_.get(), &LocalHttpServer::clientGone);

    socket->Get(OutsideAddresses::UpdateDescription);
    QVERIFY(requests.wait());
    server_->holdReplies(false);
    server_->setReply(200, "second");
    socket->Get(OutsideAddresses::HomePage);
    QVERIFY(received.wait());
    QTRY_COMPARE(gone.count(), 2);
    server_->release();
    QCoreApplication::processEvents();
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.constFirst().at(0).toString(), OutsideAddresses::HomePage);
    QCOMPARE(received.constFirst().at(3).toString(), u"second"_s);
}
