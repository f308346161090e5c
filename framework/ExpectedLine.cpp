// One line that a peer on a local socket must send, checked as its bytes arrive.
#include "framework/core/ExpectedLine.h"

#include <algorithm>

ExpectedLine::ExpectedLine(QByteArray line) : line_(std::move(line))
{
    Q_ASSERT(line_.endsWith('\n') && line_.count('\n') == 1);
}

ExpectedLine::Verdict ExpectedLine::take(QByteArrayView bytes)
{
    if (verdict_ != Verdict::Waiting)
        return verdict_;
    const qsizetype compared = std::min(bytes.size(), line_.size() - matched_);
    if (bytes.first(compared) != QByteArrayView(line_).sliced(matched_, compared)) {
        verdict_ = Verdict::Refused;
        return verdict_;
    }
    matched_ += compared;
    if (matched_ == line_.size())
        verdict_ = Verdict::Matched;
    return verdict_;
}
