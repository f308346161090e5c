// An HTTP/1.0 reply read as a server sends it, in pieces of any size: its head, its content within
// the limits, and where a redirect leads. No socket: the HTTP client feeds it what arrives.
#include "framework/HttpReply.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Where the blank line after the headers ends, searching on from where the last search stopped;
// -1 until it has arrived. Lines may end in LF alone.
qsizetype headEnd(QByteArrayView bytes, qsizetype searched)
{
    for (qsizetype end = std::max<qsizetype>(searched, 1) + 1; end <= bytes.size(); ++end) {
        const QByteArrayView before = bytes.first(end);
        if (before.endsWith("\n\n") || before.endsWith("\r\n\r\n"))
            return end;
    }
    return -1;
}

bool isDigits(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "HTTP/1.1 200 OK": the three digits after the version.
std::optional<int> statusOf(const QByteArray& line)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    if (!words.first().startsWith("HTTP/") || words.size() < 2 || words[1].size() != 3 || !isDigits(words[1]))
        return std::nullopt;
    return words[1].toInt();
}

QByteArray headerValue(const InternetHeaders& headers, QByteArrayView name)
{
    for (const auto& [field, value] : headers) {
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// The status line, then "Name: value" lines; nullopt when it is not an HTTP reply's head.
std::optional<HttpHead> parseHead(QByteArrayView bytes)
{
    QList<QByteArray> lines = bytes.trimmed().toByteArray().split('\n');
    const std::optional<int> status = statusOf(lines.takeFirst());
    if (!status)
        return std::nullopt;
    HttpHead head{.status = *status, .headers = {}, .contentLength = {}};
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            head.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    bool valid = false;
    const qsizetype contentLength = headerValue(head.headers, "Content-Length").toLongLong(&valid);
    if (valid && contentLength >= 0)
        head.contentLength = contentLength;
    return head;
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

HttpReplyReader::Progress HttpReplyReader::take(QByteArrayView bytes)
{
    if (progress_ != Progress::Reading)
        return progress_;
    return head_ ? takeContent(bytes) : takeHead(bytes);
}

HttpReplyReader::Progress HttpReplyReader::takeHead(QByteArrayView bytes)
{
    const qsizetype searched = headBytes_.size();
    // Enough to find a head of the largest size, and the byte that shows a head is larger.
    const qsizetype taken = std::min(bytes.size(), MaxHeadSize + 1 - searched);
    headBytes_.append(bytes.first(taken));
    const qsizetype end = headEnd(headBytes_, searched);
    // Until the blank line has come, all that has arrived is head.
    if ((end < 0 ? headBytes_.size() : end) > MaxHeadSize)
        return fail(HttpFailure::ReplyTooLarge);
    if (end < 0)
        return progress_;
    head_ = parseHead(QByteArrayView(headBytes_).first(end));
    if (!head_)
        return fail(HttpFailure::ProtocolFailure);
    if (head_->contentLength.value_or(0) > MaxContentSize)
        return fail(HttpFailure::ReplyTooLarge);
    const QByteArray contentStart = headBytes_.sliced(end);
    headBytes_.clear();
    takeContent(contentStart);
    return take(bytes.sliced(taken));
}

HttpReplyReader::Progress HttpReplyReader::takeContent(QByteArrayView bytes)
{
    // Bytes after the Content-Length are not the reply's; without one, one byte over the limit
    // is enough to know the reply is too large.
    const qsizetype most = head_->contentLength.value_or(MaxContentSize + 1);
    content_.append(bytes.first(std::min(bytes.size(), most - content_.size())));
    if (content_.size() > MaxContentSize)
        return fail(HttpFailure::ReplyTooLarge);
    if (content_.size() == head_->contentLength)
        progress_ = Progress::Complete;
    return progress_;
}

HttpReplyReader::Progress HttpReplyReader::connectionEnded()
{
    if (progress_ != Progress::Reading)
        return progress_;
    if (head_ && !head_->contentLength) {
        progress_ = Progress::Complete;
        return progress_;
    }
    return fail(HttpFailure::RemoteHostClosed);
}

HttpReplyReader::Progress HttpReplyReader::fail(int code)
{
    progress_ = Progress::Failed;
    failure_ = code;
    return progress_;
}

std::optional<HttpRedirect> redirectOf(const HttpHead& head, const QUrl& address)
{
    const QByteArray location = headerValue(head.headers, "Location");
    if (!isRedirect(head.status) || location.isEmpty())
        return std::nullopt;
    const QUrl next = address.resolved(QUrl::fromEncoded(location));
    // Never from TLS to plain text.
    const bool secure = next.scheme() == u"https"_s;
    const bool plainFromPlain = next.scheme() == u"http"_s && address.scheme() == u"http"_s;
    if (!secure && !plainFromPlain)
        return HttpRedirect{{}, HttpFailure::InsecureRedirect};
    if (!next.isValid() || next.host().isEmpty())
        return HttpRedirect{{}, HttpFailure::ProtocolFailure};
    return HttpRedirect{next, 0};
}
