// Fuzzes the reading of the update check's HTTP reply as a server sends it: whole, and in pieces
// cut where the fuzzer chose, with the connection closed after it or left open; and where a
// redirect leads.
#include "base/OutsideAddresses.h"
#include "framework/core/HttpReply.h"
#include "fuzz/FuzzSupport.h"

#include <QUrl>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Progress = HttpReplyReader::Progress;

// What a reply comes to once the server has sent all it sends.
struct Outcome
{
    Progress progress = Progress::Reading;
    int failure = 0;
    std::optional<HttpHead> head;
    QByteArray content;
    std::optional<HttpRedirect> redirect;

    bool operator==(const Outcome&) const = default;
};

// Where the blank line after the headers ends, the first of "\n\n" and "\r\n\r\n" to start.
qsizetype headEnd(const QByteArray& bytes)
{
    const qsizetype lf = bytes.indexOf("\n\n");
    const qsizetype crlf = bytes.indexOf("\r\n\r\n");
    if (lf >= 0 && (crlf < 0 || lf < crlf))
        return lf + 2;
    return crlf < 0 ? -1 : crlf + 4;
}

// Never more content than the limit or the Content-Length allows, at any moment.
void checkLimits(const HttpReplyReader& reader)
{
    FUZZ_REQUIRE(reader.content().size() <= HttpReplyReader::MaxContentSize);
    if (reader.head() && reader.head()->contentLength)
        FUZZ_REQUIRE(reader.content().size() <= *reader.head()->contentLength);
    if (!reader.head())
        FUZZ_REQUIRE(reader.content().isEmpty());
}

Outcome read(const std::vector<QByteArrayView>& pieces, bool closes, const QUrl& address)
{
    HttpReplyReader reader;
    for (const QByteArrayView piece : pieces) {
        const Progress before = reader.progress();
        const Progress after = reader.take(piece);
        // A reply once complete or failed stays so.
        FUZZ_REQUIRE(after == reader.progress() && (before == Progress::Reading || after == before));
        checkLimits(reader);
    }
    if (closes)
        reader.connectionEnded();
    checkLimits(reader);
    Outcome outcome{reader.progress(), reader.failure(), reader.head(), reader.content(), {}};
    if (outcome.progress == Progress::Complete)
        outcome.redirect = redirectOf(*outcome.head, address);
    return outcome;
}

QByteArray headerValue(const InternetHeaders& headers, QByteArrayView name)
{
    for (const auto& [field, value] : headers) {
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void checkHead(const HttpHead& head, const QByteArray& bytes)
{
    FUZZ_REQUIRE(bytes.trimmed().startsWith("HTTP/"));
    FUZZ_REQUIRE(head.status >= 0 && head.status <= 999);
    for (const auto& [name, value] : head.headers)
        FUZZ_REQUIRE(!name.contains(':') && !name.contains('\n') && !value.contains('\n'));
    FUZZ_REQUIRE(head.contentLength.value_or(0) >= 0);
}

// A redirect is only that of a 3xx status with a Location, and leads to an address with a host
// over HTTPS, or over HTTP from HTTP.
void checkRedirect(const Outcome& outcome, const QUrl& address)
{
    const int status = outcome.head->status;
    const QByteArray location = headerValue(outcome.head->headers, "Location");
    const bool redirects = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    FUZZ_REQUIRE(outcome.redirect.has_value() == (redirects && !location.isEmpty()));
    if (!outcome.redirect)
        return;
    const HttpRedirect& redirect = *outcome.redirect;
    FUZZ_REQUIRE(redirect.refusal == 0 || redirect.refusal == HttpFailure::InsecureRedirect ||
                 redirect.refusal == HttpFailure::ProtocolFailure);
    FUZZ_REQUIRE((redirect.refusal == 0) != redirect.target.isEmpty());
    if (redirect.refusal != 0)
        return;
    FUZZ_REQUIRE(redirect.target.isValid() && !redirect.target.host().isEmpty());
    FUZZ_REQUIRE(redirect.target.scheme() == u"https"_s ||
                 (redirect.target.scheme() == u"http"_s && address.scheme() == u"http"_s));
}

void checkOutcome(const Outcome& outcome, const QByteArray& bytes, bool closes, const QUrl& address)
{
    if (outcome.head)
        checkHead(*outcome.head, bytes);
    switch (outcome.progress) {
    case Progress::Reading:
        FUZZ_REQUIRE(!closes);
        return;
    case Progress::Failed:
        FUZZ_REQUIRE(outcome.failure == HttpFailure::ProtocolFailure || outcome.failure == HttpFailure::ReplyTooLarge ||
                     (outcome.failure == HttpFailure::RemoteHostClosed && closes));
        return;
    case Progress::Complete:
        break;
    }
    // The content is what follows the head, up to the Content-Length or the connection's end.
    FUZZ_REQUIRE(outcome.head.has_value());
    FUZZ_REQUIRE(outcome.head->contentLength.value_or(0) <= HttpReplyReader::MaxContentSize);
    const qsizetype end = headEnd(bytes);
    FUZZ_REQUIRE(end >= 0 && end <= HttpReplyReader::MaxHeadSize);
    if (outcome.head->contentLength)
        FUZZ_REQUIRE(outcome.content == bytes.mid(end, *outcome.head->contentLength));
    else
        FUZZ_REQUIRE(closes && outcome.content == bytes.mid(end));
    checkRedirect(outcome, address);
}

} // namespace

// Option bit 0 asks over HTTPS, as the game does, or over plain HTTP, as its tests' local server
// is asked; bit 1 has the server close the connection after the last piece.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CutInput input(data, size);
    static const QUrl secure(OutsideAddresses::UpdateDescription);
    static const QUrl plain(u"http://127.0.0.1:8080/Updates/lexorino.xml"_s);
    const QUrl& address = (input.options() & 1) != 0 ? plain : secure;
    const bool closes = (input.options() & 2) != 0;
    const Outcome whole = read({QByteArrayView(input.bytes())}, closes, address);
    checkOutcome(whole, input.bytes(), closes, address);
    // Where the pieces are cut changes nothing.
    FUZZ_REQUIRE(read(input.pieces(), closes, address) == whole);
    return 0;
}
