// The HTTP client: one GET at a time, answered by events on the event thread.
#include "framework/network/Http.h"

#include "framework/core/TestSeams.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSslSocket>

using namespace Qt::StringLiterals;

// The reader's codes are reported as they are, beside those of the socket.
static_assert(HttpFailure::RemoteHostClosed == QNetworkReply::RemoteHostClosedError);
static_assert(HttpFailure::TooManyRedirects == QNetworkReply::TooManyRedirectsError);
static_assert(HttpFailure::InsecureRedirect == QNetworkReply::InsecureRedirectError);
static_assert(HttpFailure::ProtocolFailure == QNetworkReply::ProtocolFailure);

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
    reply_ = HttpReplyReader();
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
    reply_.take(socket_->readAll());
    settle();
}

void HTTPSocket::connectionEnded()
{
    reply_.take(socket_->readAll());
    reply_.connectionEnded();
    settle();
}

void HTTPSocket::settle()
{
    switch (reply_.progress()) {
    case HttpReplyReader::Progress::Reading:
        break;
    case HttpReplyReader::Progress::Complete:
        finish();
        break;
    case HttpReplyReader::Progress::Failed:
        fail(reply_.failure());
        break;
    }
}

void HTTPSocket::finish()
{
    const HttpHead head = *reply_.head();
    const QString content = QString::fromUtf8(reply_.content());
    // Forget the request before reporting, so that a handler may start the next one.
    abort();
    if (const std::optional<HttpRedirect> next = redirectOf(head, address_)) {
        if (++redirects_ > MaxRedirects)
            Q_EMIT Error(HttpFailure::TooManyRedirects);
        else if (next->refusal != 0)
            Q_EMIT Error(next->refusal);
        else
            request(next->target);
        return;
    }
    Q_EMIT PageReceived(url_, head.status, head.headers, content);
}

void HTTPSocket::fail(int code)
{
    abort();
    Q_EMIT Error(code);
}
