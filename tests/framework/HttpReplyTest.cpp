// The HTTP reply read as a server sends it: status lines, heads, content and where redirects lead.
#include "tests/framework/HttpReplyTest.h"

#include "framework/core/HttpReply.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Feeds raw bytes to an HttpReplyReader and checks its progress, failure code, head and content,
// then checks separately where redirectOf leads for a head and the address it came from. The
// reader gets bytes through take and learns of a closed connection through connectionEnded, which
// for a reply without a length is the only sign that it is complete. The macro makes Progress
// known to Qt's meta-type system for the table's columns.
Q_DECLARE_METATYPE(HttpReplyReader::Progress)

namespace {

using Progress = HttpReplyReader::Progress;

// A reply of "ok" whose head, the blank line after it included, takes size bytes.
QByteArray replyWithHeadOf(qsizetype size)
{
    const QByteArray start = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Pad: ";
    const QByteArray end = "\r\n\r\n";
    // The fixed parts take 43 and 4 bytes, so the padding is size minus 47; size must not be
    // smaller than that.
    return start + QByteArray(size - start.size() - end.size(), 'p') + end + "ok";
}

// The reader after the reply came in pieces of at most piece bytes, and the connection closed or not.
HttpReplyReader readInPieces(const QByteArray& reply, qsizetype piece, bool closes)
{
    HttpReplyReader reader;
    // The last piece may be shorter. An empty reply makes no call of take at all, and piece must
    // be at least 1 or the loop would not advance.
    for (qsizetype start = 0; start < reply.size(); start += piece)
        reader.take(QByteArrayView(reply).sliced(start, std::min(piece, reply.size() - start)));
    if (closes)
        reader.connectionEnded();
    return reader;
}

// Makes a head directly, without a reader, and leaves contentLength unset.
HttpHead headOf(int status, std::initializer_list<std::pair<QByteArray, QByteArray>> headers)
{
    return HttpHead{.status = status, .headers = InternetHeaders(headers), .contentLength = {}};
}

} // namespace

void HttpReplyTest::repliesAreReadAlikeInAnyPieces_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<Progress>("progress");
    // The status when complete, the HttpFailure code when failed.
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("content");
    const QByteArray none;
    // Exactly as much content as is accepted, so one byte more is the first size to fail.
    const QByteArray limit(HttpReplyReader::MaxContentSize, 'x');

    QTest::newRow("200 with its Content-Length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello")
                                                 << false << Progress::Complete << 200 << QByteArray("hello");
    // The line ends inside the content are kept as they came: only the head is split into lines.
    QTest::newRow("no Content-Length: the connection's end ends the content")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n<a>\r\n</a>") << true << Progress::Complete
        << 200 << QByteArray("<a>\r\n</a>");
    // The content so far can be read already. The 0 is a filler, as the code is not compared while
    // the reader is still reading.
    QTest::newRow("no Content-Length, connection still open")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\nso far") << false << Progress::Reading << 0 << QByteArray("so far");
    QTest::newRow("Content-Length 0") << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n") << false
                                      << Progress::Complete << 204 << QByteArray();
    // An unusable length counts as none, so the content runs until the connection closes.
    QTest::newRow("a Content-Length that is no number reads to the end")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: five\r\n\r\nhello") << true << Progress::Complete << 200
        << QByteArray("hello");
    QTest::newRow("lines ending in LF alone") << QByteArray("HTTP/1.1 404 Not Found\nContent-Length: 5\n\nhello")
                                              << false << Progress::Complete << 404 << QByteArray("hello");
    QTest::newRow("more than Content-Length follows")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello, and more") << false << Progress::Complete
        << 200 << QByteArray("hello");
    // The limit applies to the content the reply announces, not to what arrives after it.
    QTest::newRow("more than the limit follows a short Content-Length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") + limit << false << Progress::Complete << 200
        << QByteArray("hello");
    QTest::newRow("content of the largest size")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\n") + limit << true << Progress::Complete << 200 << limit;
    // Fails as soon as the limit is passed, without waiting for the connection to close.
    QTest::newRow("content a byte larger, the connection still open")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\n") + limit + 'x' << false << Progress::Failed
        << HttpFailure::ReplyTooLarge << none;
    // Refused on the announced length alone, before any content has come.
    QTest::newRow("Content-Length over the limit, content still to come")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 65537\r\n\r\n") << false << Progress::Failed
        << HttpFailure::ReplyTooLarge << none;
    // The blank line counts towards the size of the head.
    QTest::newRow("head of the largest size")
        << replyWithHeadOf(HttpReplyReader::MaxHeadSize) << false << Progress::Complete << 200 << QByteArray("ok");
    QTest::newRow("head a byte larger") << replyWithHeadOf(HttpReplyReader::MaxHeadSize + 1) << false
                                        << Progress::Failed << HttpFailure::ReplyTooLarge << none;
    // Seven of the 100 announced bytes came. With a length given, a close before it is reached is
    // a failure, not the end of the content.
    QTest::newRow("closed before Content-Length is reached")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial") << true << Progress::Failed
        << HttpFailure::RemoteHostClosed << none;
    QTest::newRow("closed inside the head") << QByteArray("HTTP/1.1 200 OK\r\nContent-Len") << true << Progress::Failed
                                            << HttpFailure::RemoteHostClosed << none;
    // Nothing is taken here; connectionEnded alone must produce the failure.
    QTest::newRow("closed without a word")
        << QByteArray() << true << Progress::Failed << HttpFailure::RemoteHostClosed << none;
    // Judged by its first line, with the connection still open.
    QTest::newRow("not an HTTP reply") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n\r\n") << false << Progress::Failed
                                       << HttpFailure::ProtocolFailure << none;
    // The status must be exactly three digits: it is not cut down to 200.
    QTest::newRow("a status of four digits")
        << QByteArray("HTTP/1.1 2000 OK\r\n\r\n") << true << Progress::Failed << HttpFailure::ProtocolFailure << none;
    // Three characters that would convert to a number, so each must be checked to be a digit.
    QTest::newRow("a status with a sign")
        << QByteArray("HTTP/1.1 -20 OK\r\n\r\n") << true << Progress::Failed << HttpFailure::ProtocolFailure << none;
    QTest::newRow("no status") << QByteArray("HTTP/1.1\r\n\r\n") << true << Progress::Failed
                               << HttpFailure::ProtocolFailure << none;
    // The reason may be missing together with the space before it.
    QTest::newRow("a status line without its reason")
        << QByteArray("HTTP/1.0 200\r\n\r\nbody") << true << Progress::Complete << 200 << QByteArray("body");
}

void HttpReplyTest::repliesAreReadAlikeInAnyPieces()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, closes);
    QFETCH(Progress, progress);
    QFETCH(int, code);
    QFETCH(QByteArray, content);

    // Whole, a byte at a time, and in pieces that cut the head's end apart.
    for (const qsizetype piece : {std::max<qsizetype>(reply.size(), 1), qsizetype(1), qsizetype(3)}) {
        const HttpReplyReader reader = readInPieces(reply, piece, closes);
        QCOMPARE(reader.progress(), progress);
        if (progress == Progress::Failed) {
            QCOMPARE(reader.failure(), code);
            // A failed reply has no content or head to compare, so the next piece size follows.
            continue;
        }
        QCOMPARE(reader.content(), content);
        // A reader that is still reading has no final status to compare with the row.
        if (progress == Progress::Complete)
            QCOMPARE(reader.head()->status, code);
    }
}

void HttpReplyTest::headerLinesAreNameAndValue()
{
    HttpReplyReader reader;
    // Covers a value with spaces around it, an empty value, a line without a colon, and a length
    // under a lower-case name.
    reader.take("HTTP/1.1 200 OK\r\nContent-Type:  text/xml; charset=utf-8 \r\nX-Empty:\r\nno colon\r\n"
                "content-length: 2\r\n\r\nok");

    QCOMPARE(reader.progress(), Progress::Complete);
    // Spaces around the value are gone, the empty value is kept, the line without a colon is
    // skipped, and names keep the spelling and order in which they came.
    const InternetHeaders expected = {
        {"Content-Type", "text/xml; charset=utf-8"}, {"X-Empty", ""}, {"content-length", "2"}};
    QCOMPARE(reader.head()->headers, expected);
    // The length is recognised whatever the case of its name.
    QCOMPARE(reader.head()->contentLength, qsizetype(2));
}

void HttpReplyTest::bytesAfterTheReplyAreIgnored()
{
    HttpReplyReader reader;
    QCOMPARE(reader.take("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"), Progress::Complete);

    // Once complete, the reader stays so: a second head does not replace the status or the
    // content.
    QCOMPARE(reader.take("HTTP/1.1 500 Oops\r\n\r\n"), Progress::Complete);
    // A close after completion is not taken for a reply cut short.
    QCOMPARE(reader.connectionEnded(), Progress::Complete);
    QCOMPARE(reader.head()->status, 200);
    QCOMPARE(reader.content(), QByteArray("ok"));
}

void HttpReplyTest::redirects_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("redirects");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("refusal");
    const QString secure = u"https://www.lexorino.example/Updates/lexorino.xml"_s;
    const QString plain = u"http://127.0.0.1:8080/Updates/lexorino.xml"_s;

    QTest::newRow("a path") << 301 << QByteArray("/moved/lexorino.xml") << secure << true
                            << u"https://www.lexorino.example/moved/lexorino.xml"_s << 0;
    // Resolved against the folder of the address, so new.xml takes the place of lexorino.xml under
    // /Updates/.
    QTest::newRow("a relative path") << 302 << QByteArray("new.xml") << secure << true
                                     << u"https://www.lexorino.example/Updates/new.xml"_s << 0;
    QTest::newRow("a whole address") << 303 << QByteArray("https://mirror.example/l.xml") << secure << true
                                     << u"https://mirror.example/l.xml"_s << 0;
    // The scheme is taken from the address the reply came from, here https.
    QTest::newRow("without a scheme") << 307 << QByteArray("//mirror.example/l.xml") << secure << true
                                      << u"https://mirror.example/l.xml"_s << 0;
    QTest::newRow("plain HTTP from plain HTTP")
        << 308 << QByteArray("/hop1") << plain << true << u"http://127.0.0.1:8080/hop1"_s << 0;
    // Still reported as a redirect, but with an empty target and the reason in refusal, so that it
    // differs from a reply that does not redirect.
    QTest::newRow("plain HTTP from HTTPS") << 301 << QByteArray("http://www.lexorino.example/l.xml") << secure << true
                                           << QString() << HttpFailure::InsecureRedirect;
    QTest::newRow("another scheme") << 302 << QByteArray("ftp://127.0.0.1/l.xml") << plain << true << QString()
                                    << HttpFailure::InsecureRedirect;
    // The scheme would be accepted; the missing host makes it a malformed reply and not an
    // insecure one.
    QTest::newRow("no host") << 301 << QByteArray("https:///l.xml") << secure << true << QString()
                             << HttpFailure::ProtocolFailure;
    // A redirect status without a usable Location does not count as a redirect.
    QTest::newRow("an empty Location") << 301 << QByteArray() << secure << false << QString() << 0;
    // Not each status from 300 to 399 redirects, even with a Location present.
    QTest::newRow("300 is no redirect") << 300 << QByteArray("/other") << secure << false << QString() << 0;
    QTest::newRow("304 is no redirect") << 304 << QByteArray("/other") << secure << false << QString() << 0;
    QTest::newRow("200 with a Location") << 200 << QByteArray("/other") << secure << false << QString() << 0;
}

void HttpReplyTest::redirects()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QString, address);
    QFETCH(bool, redirects);
    QFETCH(QString, target);
    QFETCH(int, refusal);

    // The header is spelt in lower case and comes second, so it must be found by name, ignoring
    // case, and not by its place.
    const std::optional<HttpRedirect> redirect =
        redirectOf(headOf(status, {{"Server", "test"}, {"location", location}}), QUrl(address));
    QCOMPARE(redirect.has_value(), redirects);
    // Rows without a redirect end here: there is no target or refusal to compare.
    if (!redirect)
        return;
    QCOMPARE(redirect->target, QUrl(target));
    QCOMPARE(redirect->refusal, refusal);
}
