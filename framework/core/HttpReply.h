// An HTTP/1.0 reply read as a server sends it, in pieces of any size: its head, its content within
// the limits, and where a redirect leads. No socket: the HTTP client feeds it what arrives.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QUrl>

#include <optional>
#include <utility>

// A reply's header lines as name and value, in the order the server sent them.
using InternetHeaders = QList<std::pair<QByteArray, QByteArray>>;

// Why a request fails: Qt's QNetworkReply::NetworkError codes, and one of our own.
namespace HttpFailure {
inline constexpr int RemoteHostClosed = 2;
inline constexpr int TooManyRedirects = 10;
inline constexpr int InsecureRedirect = 11;
inline constexpr int ProtocolFailure = 399;
// A reply over the limits of HttpReplyReader.
inline constexpr int ReplyTooLarge = 1000;
} // namespace HttpFailure

struct HttpHead
{
    // Three digits.
    int status = 0;
    InternetHeaders headers;
    // The Content-Length header's value; nullopt when the connection's end ends the content.
    std::optional<qsizetype> contentLength;

    bool operator==(const HttpHead&) const = default;
};

// Never holds more of a reply than the limits: a server that sends without end costs no more
// memory than a reply may take.
class HttpReplyReader final
{
public:
    // The most content a reply may bring; anything larger fails as ReplyTooLarge.
    static constexpr qsizetype MaxContentSize = 64 * 1024;
    // The most its status line and header lines may take, the blank line after them included.
    static constexpr qsizetype MaxHeadSize = 16 * 1024;

    enum class Progress { Reading, Complete, Failed };

    // Takes the next bytes the server sent. Once the reply is complete or has failed, the bytes
    // that follow are ignored.
    Progress take(QByteArrayView bytes);
    // The server closed the connection, which ends the content of a reply without a Content-Length.
    Progress connectionEnded();

    Progress progress() const { return progress_; }
    // The status line and the headers, once the blank line after them has come.
    const std::optional<HttpHead>& head() const { return head_; }
    // The content so far: once complete, all of it, and never more than its Content-Length.
    const QByteArray& content() const { return content_; }
    // An HttpFailure code once the reply has failed.
    int failure() const { return failure_; }

private:
    Progress takeHead(QByteArrayView bytes);
    Progress takeContent(QByteArrayView bytes);
    Progress fail(int code);

    QByteArray headBytes_;
    std::optional<HttpHead> head_;
    QByteArray content_;
    Progress progress_ = Progress::Reading;
    int failure_ = 0;
};

// Where a complete reply sends the request next.
struct HttpRedirect
{
    // The address to ask next; empty when the redirect is refused.
    QUrl target;
    // InsecureRedirect to another scheme than HTTPS (or HTTP from HTTP), ProtocolFailure to no
    // address with a host; 0 when the redirect is followed.
    int refusal = 0;

    bool operator==(const HttpRedirect&) const = default;
};

// Nullopt when the reply at address is no redirect: its status is not 301, 302, 303, 307 or 308,
// or it has no Location. A relative Location is resolved against address.
std::optional<HttpRedirect> redirectOf(const HttpHead& head, const QUrl& address);
