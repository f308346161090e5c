// A small HTTP server on 127.0.0.1 that answers every GET with one canned reply.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

class LocalHttpServer final : public QObject
{
    Q_OBJECT

public:
    LocalHttpServer();

    // "http://127.0.0.1:port", for TestSeams::redirectHttp.
    QUrl address() const;
    // An address on this machine where nothing listens: connecting there is refused.
    static QUrl closedAddress();

    // The reply to every request from now on.
    void setReply(int status, const QByteArray& body);
    // Requests wait unanswered until release().
    void holdReplies(bool hold);
    // Answers every request waiting so far.
    void release();

    QStringList requestedPaths() const { return paths_; }

Q_SIGNALS:
    // A whole request has arrived; the reply, unless held, follows right after.
    void requestReceived();
    // A client closed its connection.
    void clientGone();

private:
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket);

    QTcpServer server_;
    int status_ = 200;
    QByteArray body_;
    bool hold_ = false;
    QList<QPointer<QTcpSocket>> waiting_;
    QStringList paths_;
};
