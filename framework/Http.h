// The HTTP client: one GET at a time, answered by events on the event thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <utility>

class QNetworkAccessManager;
class QNetworkReply;

// A reply's header lines as name and value, in the order the server sent them.
using InternetHeaders = QList<std::pair<QByteArray, QByteArray>>;

class HTTPSocket final : public QObject
{
    Q_OBJECT

public:
    // The most content a reply may bring; anything larger is cut off and reported as ReplyTooLarge.
    static constexpr qsizetype MaxContentSize = 64 * 1024;
    // Error's code for an oversized reply. Other codes are those of Qt's QNetworkReply::NetworkError:
    // 1 connection refused, 2 closed by the server, 3 host not found, 4 timed out, and so on.
    static constexpr int ReplyTooLarge = 1000;

    explicit HTTPSocket(QObject* parent);
    ~HTTPSocket() override;

    // Starts fetching url and returns at once; a request still running is dropped first.
    void Get(const QString& url);
    // Drops the running request, if any; nothing is reported for it.
    void abort();

Q_SIGNALS:
    // The server answered: any HTTP status, with the content decoded as UTF-8.
    void PageReceived(const QString& url, int status, const InternetHeaders& headers, const QString& content);
    // The transfer failed before a whole answer arrived.
    void Error(int code);

private:
    void takeContent();
    void finish();

    QNetworkAccessManager* manager_;
    QPointer<QNetworkReply> reply_;
    QString url_;
    QByteArray content_;
};
