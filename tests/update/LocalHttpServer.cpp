// A small HTTP server on 127.0.0.1 that answers every GET with one canned reply, or misbehaves.
#include "tests/update/LocalHttpServer.h"

using namespace Qt::StringLiterals;

LocalHttpServer::LocalHttpServer()
{
    // Port 0 lets the system choose a free port, so servers running at the same time do not
    // collide.
    if (!server_.listen(QHostAddress::LocalHost, 0))
        qFatal("The local HTTP server cannot listen");
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

QUrl LocalHttpServer::address() const
{
    return QUrl(u"http://127.0.0.1:"_s + QString::number(server_.serverPort()));
}

QUrl LocalHttpServer::closedAddress()
{
    // Listening for a moment yields a port number that was free; closing the probe leaves it
    // without a listener.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        qFatal("No free local port");
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(u"http://127.0.0.1:"_s + QString::number(port));
}

void LocalHttpServer::setReply(int status, const QByteArray& body)
{
    // Read when a reply is sent, not when its request arrives, so requests being held get the
    // latest values.
    status_ = status;
    body_ = body;
}

void LocalHttpServer::setRawReply(const QByteArray& bytes, bool close)
{
    rawReply_ = bytes;
    closeAfterRawReply_ = close;
}

void LocalHttpServer::sendEndlessHead()
{
    endlessHead_ = true;
}

void LocalHttpServer::redirect(const QString& path, const QByteArray& location)
{
    redirects_.insert(path, location);
}

void LocalHttpServer::holdReplies(bool hold)
{
    hold_ = hold;
}

void LocalHttpServer::release()
{
    // The list is emptied before anything is answered, so no request is answered twice.
    const auto waiting = std::exchange(waiting_, {});
    for (const auto& [socket, path] : waiting) {
        // The pointer turns null once a disconnected socket has been deleted, and that request is
        // skipped.
        if (socket)
            answer(socket, path);
    }
}

void LocalHttpServer::accept()
{
    // One signal may stand for several connections, so all that are pending are taken.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        Q_EMIT clientConnected();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        // Runs whichever side closed, so clientGone also follows replies after which this server
        // hangs up. The socket is the sender here and must outlive its own signal, hence
        // deleteLater().
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            socket->deleteLater();
            Q_EMIT clientGone();
        });
    }
}

void LocalHttpServer::read(QTcpSocket* socket)
{
    // A request may arrive in pieces, such as "GET /a HT" and then the rest. Each socket carries
    // its own bytes so far, and nothing is answered before the blank line.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    // "GET /path HTTP/1.1"
    const QString path = QString::fromLatin1(request.left(request.indexOf("\r\n")).split(' ').value(1));
    paths_.append(path);
    // The path is already recorded, but the request is not yet waiting: a slot calling release()
    // directly from this signal would miss it.
    Q_EMIT requestReceived();
    if (hold_)
        waiting_.append({socket, path});
    else
        answer(socket, path);
}

void LocalHttpServer::answer(QTcpSocket* socket, const QString& path)
{
    // Redirects win over the endless head, that over a raw reply, and the reply from setReply()
    // comes last.
    if (redirects_.contains(path)) {
        socket->write("HTTP/1.1 301 Moved Permanently\r\nLocation: " + redirects_.value(path) +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    if (endlessHead_) {
        socket->write("HTTP/1.1 200 OK\r\n");
        sendLinesWhileRead(socket);
        return;
    }
    // Tests for null and not for empty, so that an empty raw reply can still be sent.
    if (!rawReply_.isNull()) {
        socket->write(rawReply_);
        if (closeAfterRawReply_)
            socket->disconnectFromHost();
        return;
    }
    // The length counts bytes, not characters: an ñ in UTF-8 adds 2.
    const QByteArray head =
        "HTTP/1.1 " + QByteArray::number(status_) + (status_ == 200 ? " OK" : " Failed") +
        "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(body_.size()) +
        "\r\nConnection: close\r\n\r\n";
    socket->write(head + body_);
    socket->disconnectFromHost();
}

void LocalHttpServer::sendLinesWhileRead(QTcpSocket* socket)
{
    // Keeps a batch ahead of the client, so that the head grows for as long as the client reads.
    const QByteArray lines = QByteArray("X-Filler: 0123456789abcdef\r\n").repeated(1024);
    // A batch is 1024 lines of 28 bytes, 28672 in all. Refilling only below that keeps less than
    // two batches queued. No blank line is ever sent, so the head never ends.
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket, lines] {
        if (socket->bytesToWrite() < lines.size())
            socket->write(lines);
    });
    socket->write(lines);
}
