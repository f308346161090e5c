// The HTTP client: one GET at a time, answered by events on the event thread.
#include "framework/Http.h"

#include "framework/TestSeams.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSslSocket>

using namespace Qt::StringLiterals;

namespace {

// Browsers stop after twenty; an update description moves far less often.
constexpr int MaxRedirects = 5;

QByteArray requestText(const QUrl& address)
{
    QByteArray target = address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    // HTTP/1.0: the reply ends with the connection or after its Content-Length, never in chunks.
    return "GET " + target + " HTTP/1.0\r\nHost: " + address.authority(QUrl::FullyEncoded).toUtf8() +
           "\r\nUser-Agent: " + QCoreApplication::applicationName().toUtf8() +
           "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
}

// Where the blank line after the headers ends; -1 until it has arrived. Lines may end in LF alone.
qsizetype headEnd(const QByteArray& received)
{
    const qsizetype crlf = received.indexOf("\r\n\r\n");
    const qsizetype lf = received.indexOf("\n\n");
    if (lf >= 0 && (crlf < 0 || lf < crlf))
        return lf + 2;
    return crlf < 0 ? -1 : crlf + 4;
}

QByteArray headerValue(const InternetHeaders& headers, QByteArrayView name)
{
    for (const auto& [field, value] : headers) {
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

int errorCode(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QNetworkReply::SslHandshakeFailedError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

HTTPSocket::HTTPSocket(QObject* parent) : QObject(parent) {}

HTTPSocket::~HTTPSocket()
{
    abort();
}

void HTTPSocket::Get(const QString& url)
{
    abort();
    url_ = url;
    redirects_ = 0;
    request(TestSeams::hooks::httpAddress(QUrl(url)));
}

void HTTPSocket::request(const QUrl& address)
{
    address_ = address;
    received_.clear();
    head_.reset();
    socket_ = new QSslSocket(this);
    // The socket reads no further ahead than a whole reply may take.
    socket_->setReadBufferSize(MaxHeadSize + MaxContentSize + 1);
    connect(socket_, &QSslSocket::readyRead, this, &HTTPSocket::take);
    // Reported from the event loop, since some errors come while Get is still setting up; those of
    // a request dropped in the meantime are ignored.
    connect(
        socket_, &QSslSocket::errorOccurred, this,
        [this, socket = socket_](QAbstractSocket::SocketError error) {
            if (!socket || socket != socket_)
                return;
            if (error == QAbstractSocket::RemoteHostClosedError)
                connectionEnded();
            else
                fail(errorCode(error));
        },
        Qt::QueuedConnection);
    const QByteArray text = requestText(address);
    if (address.scheme() == u"https"_s) {
        connect(socket_, &QSslSocket::encrypted, this, [this, text] { socket_->write(text); });
        socket_->connectToHostEncrypted(address.host(), quint16(address.port(443)));
    } else {
        connect(socket_, &QSslSocket::connected, this, [this, text] { socket_->write(text); });
        socket_->connectToHost(address.host(), quint16(address.port(80)));
    }
}

void HTTPSocket::abort()
{
    QSslSocket* socket = socket_.data();
    socket_.clear();
    if (!socket)
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void HTTPSocket::take()
{
    received_ += socket_->readAll();
    if (!head_) {
        const qsizetype end = headEnd(received_);
        // Until the blank line has come, all that has arrived is head.
        if ((end < 0 ? received_.size() : end) > MaxHeadSize) {
            fail(ReplyTooLarge);
            return;
        }
        if (end < 0)
            return;
        head_ = readHead(end);
        if (!head_) {
            fail(QNetworkReply::ProtocolFailure);
            return;
        }
    }
    const qsizetype contentSize = received_.size() - head_->size;
    if (contentSize > MaxContentSize || head_->contentLength.value_or(0) > MaxContentSize)
        fail(ReplyTooLarge);
    else if (head_->contentLength && contentSize >= *head_->contentLength)
        finish();
}

std::optional<HTTPSocket::Head> HTTPSocket::readHead(qsizetype end) const
{
    // "HTTP/1.1 200 OK", then "Name: value" lines.
    QList<QByteArray> lines = received_.left(end).trimmed().split('\n');
    const QList<QByteArray> status = lines.takeFirst().simplified().split(' ');
    bool valid = false;
    Head head{.status = status.value(1).toInt(&valid), .headers = {}, .size = end, .contentLength = {}};
    if (!status.first().startsWith("HTTP/") || !valid)
        return std::nullopt;
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            head.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    const QByteArray length = headerValue(head.headers, "Content-Length");
    const qsizetype contentLength = length.toLongLong(&valid);
    if (valid && contentLength >= 0)
        head.contentLength = contentLength;
    return head;
}

void HTTPSocket::connectionEnded()
{
    take();
    if (!socket_)
        return;
    // Without a Content-Length the end of the connection is the end of the content.
    if (head_ && !head_->contentLength)
        finish();
    else
        fail(QNetworkReply::RemoteHostClosedError);
}

void HTTPSocket::finish()
{
    const Head head = *head_;
    QByteArray content = received_.mid(head.size, head.contentLength.value_or(-1));
    // Forget the request before reporting, so that a handler may start the next one.
    abort();
    if (isRedirect(head.status) && redirect(head))
        return;
    Q_EMIT PageReceived(url_, head.status, head.headers, QString::fromUtf8(content));
}

bool HTTPSocket::redirect(const Head& head)
{
    const QByteArray location = headerValue(head.headers, "Location");
    if (location.isEmpty())
        return false;
    const QUrl next = address_.resolved(QUrl::fromEncoded(location));
    if (++redirects_ > MaxRedirects)
        Q_EMIT Error(QNetworkReply::TooManyRedirectsError);
    else if (next.scheme() != u"https"_s && !(next.scheme() == u"http"_s && address_.scheme() == u"http"_s))
        Q_EMIT Error(QNetworkReply::InsecureRedirectError);
    else
        request(next);
    return true;
}

void HTTPSocket::fail(int code)
{
    abort();
    Q_EMIT Error(code);
}
