// One line that a peer on a local socket must send, checked as its bytes arrive.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Holds no more than the expected line: anyone on the machine may connect and send anything, or
// send without end, and is turned away at the first byte that differs.
class ExpectedLine final
{
public:
    enum class Verdict { Waiting, Matched, Refused };

    // line ends in a line feed: what follows it is no part of the line.
    explicit ExpectedLine(QByteArray line);

    // Takes the next bytes the peer sent; once the verdict is in, the bytes that follow are ignored.
    Verdict take(QByteArrayView bytes);
    Verdict verdict() const { return verdict_; }

private:
    QByteArray line_;
    qsizetype matched_ = 0;
    Verdict verdict_ = Verdict::Waiting;
};
