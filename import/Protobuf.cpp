// The little of protobuf's wire format that Anki's package description and note types need.
#include "import/Protobuf.h"

namespace {

enum WireType : quint64 { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

// The varint at position, which moves past it; nullopt when it runs past the end or past ten bytes.
std::optional<quint64> readVarint(QByteArrayView bytes, qsizetype& position)
{
    quint64 value = 0;
    for (int shift = 0; shift < 64 && position < bytes.size(); shift += 7) {
        const auto byte = quint8(bytes[position++]);
        value |= quint64(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

// Moves position past a field's value of that wire type; false when it does not fit.
bool skipValue(QByteArrayView bytes, qsizetype& position, quint64 wireType)
{
    quint64 length = 0;
    switch (wireType) {
    case Varint:
        return readVarint(bytes, position).has_value();
    case Fixed64:
        length = 8;
        break;
    case Fixed32:
        length = 4;
        break;
    case LengthDelimited: {
        const std::optional<quint64> declared = readVarint(bytes, position);
        if (!declared)
            return false;
        length = *declared;
        break;
    }
    default:
        return false;
    }
    if (length > quint64(bytes.size() - position))
        return false;
    position += qsizetype(length);
    return true;
}

} // namespace

std::optional<quint64> varintField(QByteArrayView message, quint32 field)
{
    quint64 value = 0;
    for (qsizetype position = 0; position < message.size();) {
        const std::optional<quint64> key = readVarint(message, position);
        if (!key)
            return std::nullopt;
        const quint64 wireType = *key & 7;
        if ((*key >> 3) == field && wireType == Varint) {
            const std::optional<quint64> read = readVarint(message, position);
            if (!read)
                return std::nullopt;
            // The last value of a field repeated wins, as protobuf reads it.
            value = *read;
        } else if (!skipValue(message, position, wireType)) {
            return std::nullopt;
        }
    }
    return value;
}
