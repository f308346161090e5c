// The line a peer on the local socket must send, judged as its bytes arrive.
#include "tests/framework/ExpectedLineTest.h"

#include "framework/core/ExpectedLine.h"
#include "framework/core/OneCopyLines.h"

#include <QTest>

// Feeds pieces of bytes to an ExpectedLine made for the front request and compares the verdict it
// ends with. The macro makes the verdict known to Qt's meta-type system, through which the table's
// columns carry it.
Q_DECLARE_METATYPE(ExpectedLine::Verdict)

using Verdict = ExpectedLine::Verdict;

void ExpectedLineTest::judgedAsTheBytesArrive_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<Verdict>("verdict");
    QTest::newRow("the request") << QList<QByteArray>{"front?\n"} << Verdict::Matched;
    QTest::newRow("the request a byte at a time")
        << QList<QByteArray>{"f", "r", "o", "n", "t", "?", "\n"} << Verdict::Matched;
    // The first piece already completes the line; the rest, though it would spell the request
    // again, changes nothing.
    QTest::newRow("the request and more") << QList<QByteArray>{"front?\nfro", "nt?\n"} << Verdict::Matched;
    QTest::newRow("the request's start") << QList<QByteArray>{"fro", "nt"} << Verdict::Waiting;
    QTest::newRow("nothing yet") << QList<QByteArray>{""} << Verdict::Waiting;
    QTest::newRow("another line") << QList<QByteArray>{"front!\n"} << Verdict::Refused;
    // The seventh byte is CR where LF must stand, so this line end is not tolerated.
    QTest::newRow("the request with CR LF") << QList<QByteArray>{"front?\r\n"} << Verdict::Refused;
    QTest::newRow("the answer in place of the request") << QList<QByteArray>{"front\n"} << Verdict::Refused;
    // Turned away at the first wrong byte, however much follows.
    QTest::newRow("a byte that differs, then without end")
        << QList<QByteArray>{"x", QByteArray(1 << 20, 'x')} << Verdict::Refused;
    // A refusal is final: a line end does not start a new attempt.
    QTest::newRow("the right line after a wrong one") << QList<QByteArray>{"hello\n", "front?\n"} << Verdict::Refused;
}

void ExpectedLineTest::judgedAsTheBytesArrive()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(Verdict, verdict);
    ExpectedLine request(OneCopyLines::FrontRequest);

    for (const QByteArray& piece : std::as_const(pieces))
        request.take(piece);
    // Read only after the last piece, so an early match or refusal must outlast whatever follows
    // it.
    QCOMPARE(request.verdict(), verdict);
}
