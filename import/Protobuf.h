// The little of protobuf's wire format that Anki's package description and note types need.
#pragma once

#include <QByteArrayView>

#include <optional>

// The whole number in a message's field, read as a varint; 0 where the field is absent, as
// proto3 leaves a zero out. nullopt when the message breaks the wire format.
std::optional<quint64> varintField(QByteArrayView message, quint32 field);
