// An HTTP/1.0 reply read as a server sends it, in pieces of any size: its head, its content within
// the limits, and where a redirect leads. No socket: the HTTP client feeds it what arrives.
#include "framework/core/HttpReply.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Where the blank line after the headers ends, searching on from where the last search stopped;
// -1 until it has arrived. Lines may end in LF alone.
qsizetype headEnd(QByteArrayView bytes, qsizetype searched)
{
    for (qsizetype end = std::max<qsizetype>(searched, 1) + 1; end <= bytes.size(); ++end) {
        if (bytes[end - 1] != '\n')
            continue;
        if (bytes[end - 2] == '\n' ||
            (end >= 4 && bytes[end - 2] == '\r' && bytes[end - 3] == '\n' && bytes[end - 4] == '\r'))
            return end;
    }
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The words of a line, between blanks.
QList<QByteArrayView> wordsOf(QByteArrayView line)
{
    QList<QByteArrayView> words;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && !isBlank(line[i]))
            continue;
        if (i > start)
            words.append(line.sliced(start, i - start));
        start = i + 1;
    }
    return words;
}

bool isDigits(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "HTTP/1.1 200 OK": the three digits after the version.
std::optional<int> statusOf(QByteArrayView line)
{
    const QList<QByteArrayView> words = wordsOf(line);
    if (words.size() < 2 || !words[0].startsWith("HTTP/") || words[1].size() != 3 || !isDigits(words[1]))
        return std::nullopt;
    return (words[1][0] - '0') * 100 + (words[1][1] - '0') * 10 + (words[1][2] - '0');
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
    const QByteArrayView text = bytes.trimmed();
    qsizetype lineEnd = text.indexOf('\n');
    const std::optional<int> status = statusOf(text.first(lineEnd < 0 ? text.size() : lineEnd));
    if (!status)
        return std::nullopt;
    HttpHead head{.status = *status, .headers = {}, .contentLength = {}};
    while (lineEnd >= 0) {
        const qsizetype start = lineEnd + 1;
        lineEnd = text.indexOf('\n', start);
        const QByteArrayView line = text.sliced(start, (lineEnd < 0 ? text.size() : lineEnd) - start);
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            head.headers.append(
                {line.first(colon).trimmed().toByteArray(), line.sliced(colon + 1).trimmed().toByteArray()});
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
