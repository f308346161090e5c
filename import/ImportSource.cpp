// A file as Load File's readers see it: its first bytes, which tell the forms apart, the device
// its other bytes come from, its name, and its whole text once a reader asks for it.
#include "import/ImportSource.h"

#include <QIODevice>

using namespace Qt::StringLiterals;

ImportSource::ImportSource(QIODevice& device, QStringView fileName) : device_(device), fileName_(fileName)
{
    std::optional<QByteArray> head = readFirstBytes(device, HeadSize);
    if (head)
        head_ = std::move(*head);
    else
        failure_ = device.errorString();
}

TextInputStream* ImportSource::text()
{
    if (text_ || !failure_.isEmpty())
        return text_.get();
    std::optional<QByteArray> bytes = readRemainingBytes(device_, head_);
    if (!bytes) {
        failure_ = device_.errorString();
        return nullptr;
    }
    text_ = std::make_unique<TextInputStream>(std::move(*bytes), TextEncoding::Guess);
    if (text_->holdsNulWithin(HeadSize)) {
        failure_ = u"it is not a text file, as it holds NUL characters"_s;
        text_.reset();
    }
    return text_.get();
}
