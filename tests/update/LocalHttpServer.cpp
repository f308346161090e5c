// A small HTTP server on 127.0.0.1 that answers every GET with one canned reply.
#include "tests/update/LocalHttpServer.h"

using namespace Qt::StringLiterals;

LocalHttpServer::LocalHttpServer()
{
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
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        qFatal("No free local port");
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(u"http://127.0.0.1:"_s + QString::number(port));
}

void LocalHttpServer::setReply(int status, const QByteArray& body)
{
    status_ = status;
    body_ = body;
}

void LocalHttpServer::holdReplies(bool hold)
{
    hold_ = hold;
}

void LocalHttpServer::release()
{
    const QList<QPointer<QTcpSocket>> waiting = std::exchange(waiting_, {});
    for (const QPointer<QTcpSocket>& socket : waiting) {
        if (socket)
            answer(socket);
    }
}

void LocalHttpServer::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            socket->deleteLater();
            Q_EMIT clientGone();
        });
    }
}

void LocalHttpServer::read(QTcpSocket* socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    // "GET /path HTTP/1.1"
    paths_.append(QString::fromLatin1(request.left(request.indexOf("\r\n")).split(' ').value(1)));
    Q_EMIT requestReceived();
    if (hold_)
        waiting_.append(socket);
    else
        answer(socket);
}

void LocalHttpServer::answer(QTcpSocket* socket)
{
    const QByteArray head =
        "HTTP/1.1 " + QByteArray::number(status_) + (status_ == 200 ? " OK" : " Failed") +
        "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(body_.size()) +
        "\r\nConnection: close\r\n\r\n";
    socket->write(head + body_);
    socket->disconnectFromHost();
}
