// The HTTP client: one GET at a time, answered by events on the event thread.
#include "framework/Http.h"

#include "framework/TestSeams.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

HTTPSocket::HTTPSocket(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

HTTPSocket::~HTTPSocket()
{
    abort();
}

void HTTPSocket::Get(const QString& url)
{
    abort();
    url_ = url;
    content_.clear();
    reply_ = manager_->get(QNetworkRequest(TestSeams::hooks::httpAddress(QUrl(url))));
    // Qt stops reading from the network once this much waits unread, so memory stays bounded.
    reply_->setReadBufferSize(MaxContentSize + 1);
    connect(reply_, &QNetworkReply::readyRead, this, &HTTPSocket::takeContent);
    connect(reply_, &QNetworkReply::finished, this, &HTTPSocket::finish);
}

void HTTPSocket::abort()
{
    QNetworkReply* reply = reply_.data();
    reply_.clear();
    if (!reply)
        return;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HTTPSocket::takeContent()
{
    // An aborted reply may still report its end; there is nothing left to take.
    if (!reply_)
        return;
    content_ += reply_->read(MaxContentSize + 1 - content_.size());
    if (content_.size() <= MaxContentSize)
        return;
    abort();
    content_.clear();
    Q_EMIT Error(ReplyTooLarge);
}

void HTTPSocket::finish()
{
    takeContent();
    QNetworkReply* reply = reply_.data();
    if (!reply)
        return;
    // Forget the reply before reporting, so that a handler may start the next request.
    reply_.clear();
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // Errors below ContentAccessDenied are transport failures: the content, if any, is incomplete.
    const bool transferFailed =
        error != QNetworkReply::NoError && (!status.isValid() || error < QNetworkReply::ContentAccessDenied);
    if (transferFailed) {
        Q_EMIT Error(int(error));
        return;
    }
    Q_EMIT PageReceived(url_, status.toInt(), reply->rawHeaderPairs(), QString::fromUtf8(content_));
}
