// The HTTP client: one GET at a time, answered by events on the event thread.
#pragma once

#include "framework/core/HttpReply.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QSslSocket;

// Speaks HTTP/1.0 over TCP or TLS itself, and reads the reply with HttpReplyReader, so that it
// never holds more of a reply than the limits below.
class HTTPSocket final : public QObject
{
    Q_OBJECT

public:
    // The most content a reply may bring; anything larger is cut off and reported as ReplyTooLarge.
    static constexpr qsizetype MaxContentSize = HttpReplyReader::MaxContentSize;
    // The most its status line and header lines may take, the blank line after them included.
    static constexpr qsizetype MaxHeadSize = HttpReplyReader::MaxHeadSize;
    // Error's code for a reply over either limit. Other codes are those of Qt's
    // QNetworkReply::NetworkError: 1 connection refused, 2 closed by the server, 3 host not found,
    // 4 timed out, 6 TLS handshake failed, 10 too many redirects, 399 not an HTTP reply, and so on.
    static constexpr int ReplyTooLarge = HttpFailure::ReplyTooLarge;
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
    void request(const QUrl& address);
    void take();
    void connectionEnded();
    // Reports the reply once it is complete or has failed.
    void settle();
    void finish();
    void fail(int code);

    QPointer<QSslSocket> socket_;
    QString url_;
    QUrl address_;
    int redirects_ = 0;
    HttpReplyReader reply_;
};
