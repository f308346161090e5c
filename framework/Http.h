// The HTTP client: one GET at a time, answered by events on the event thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

class QSslSocket;

// A reply's header lines as name and value, in the order the server sent them.
using InternetHeaders = QList<std::pair<QByteArray, QByteArray>>;

// Speaks HTTP/1.0 over TCP or TLS itself, so that it never holds more of a reply than the limits
// below: a server that sends without end costs no more memory than a reply may take.
class HTTPSocket final : public QObject
{
    Q_OBJECT

public:
    // The most content a reply may bring; anything larger is cut off and reported as ReplyTooLarge.
    static constexpr qsizetype MaxContentSize = 64 * 1024;
    // The most its status line and header lines may take, the blank line after them included.
    static constexpr qsizetype MaxHeadSize = 16 * 1024;
    // Error's code for a reply over either limit. Other codes are those of Qt's
    // QNetworkReply::NetworkError: 1 connection refused, 2 closed by the server, 3 host not found,
    // 4 timed out, 6 TLS handshake failed, 10 too many redirects, 399 not an HTTP reply, and so on.
    static constexpr int ReplyTooLarge = 1000;
    // The code for a request that its caller gave up waiting for.
    static constexpr int TimedOut = 4;

    explicit HTTPSocket(QObject* parent);
    ~HTTPSocket() override;

    // Starts fetching url and returns at once; a request still running is dropped first.
    // Redirects are followed, a few at most and never from TLS to plain text.
    void Get(const QString& url);
    // Drops the running request, if any; nothing is reported for it.
    void abort();

Q_SIGNALS:
    // The server answered: any HTTP status, with the content decoded as UTF-8.
    void PageReceived(const QString& url, int status, const InternetHeaders& headers, const QString& content);
    // The transfer failed before a whole answer arrived.
    void Error(int code);

private:
    struct Head
    {
        int status = 0;
        InternetHeaders headers;
        // Bytes from the status line to the blank line after the headers, both included.
        qsizetype size = 0;
        // The Content-Length header's value; nullopt when the connection's end ends the content.
        std::optional<qsizetype> contentLength;
    };

    // The head that ends at end of what has arrived; nullopt when it is not an HTTP reply's.
    std::optional<Head> readHead(qsizetype end) const;
    void request(const QUrl& address);
    void take();
    void connectionEnded();
    void finish();
    bool redirect(const Head& head);
    void fail(int code);

    QPointer<QSslSocket> socket_;
    QString url_;
    QUrl address_;
    int redirects_ = 0;
    QByteArray received_;
    std::optional<Head> head_;
};
