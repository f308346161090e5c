// A small HTTP server on 127.0.0.1 that answers every GET with one canned reply, or misbehaves.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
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
    // Answers with exactly these bytes, then closes the connection or leaves it open.
    void setRawReply(const QByteArray& bytes, bool close);
    // Answers with a status line and then header lines without end, as long as the client reads.
    void sendEndlessHead();
    // Answers requests for path with a redirect to location.
    void redirect(const QString& path, const QByteArray& location);
    // Requests wait unanswered until release().
    void holdReplies(bool hold);
    // Answers every request waiting so far.
    void release();

    QStringList requestedPaths() const { return paths_; }

Q_SIGNALS:
    // A client has connected; nothing need have been sent yet.
    void clientConnected();
    // A whole request has arrived; the reply, unless held, follows right after.
    void requestReceived();
    // A client closed its connection.
    void clientGone();

private:
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QString& path);
    void sendLinesWhileRead(QTcpSocket* socket);

    QTcpServer server_;
    int status_ = 200;
    QByteArray body_;
    QByteArray rawReply_;
    bool closeAfterRawReply_ = true;
    bool endlessHead_ = false;
    QMap<QString, QByteArray> redirects_;
    bool hold_ = false;
    QList<std::pair<QPointer<QTcpSocket>, QString>> waiting_;
    QStringList paths_;
};
