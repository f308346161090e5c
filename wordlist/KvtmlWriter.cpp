// The writer of KVTML 2, the vocabulary format of KWordQuiz and Parley, as Save File writes it.
#include "wordlist/KvtmlWriter.h"

#include "framework/core/Files.h"

#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace {

// The characters written to the stream at a time, so that a long list is never held twice.
constexpr qsizetype Block = 256 * 1024;

// The length of the character at position when XML 1.0 can hold it, else 0: XML holds no control
// character but TAB and the line ends, no surrogate without its partner, and neither U+FFFE nor U+FFFF.
qsizetype holdableLength(QStringView text, qsizetype position)
{
    const char16_t c = text[position].unicode();
    if (QChar::isHighSurrogate(c))
        return position + 1 < text.size() && text[position + 1].isLowSurrogate() ? 2 : 0;
    const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
    return control || QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF ? 0 : 1;
}

// The text with each character that XML cannot hold as U+FFFD.
QString xmlSafe(const QString& text)
{
    QString safe;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = holdableLength(text, i);
        if (length > 0) {
            i += length;
            continue;
        }
        safe += QStringView(text).sliced(kept, i - kept);
        safe += QChar::ReplacementCharacter;
        kept = ++i;
    }
    return kept == 0 ? text : safe + QStringView(text).sliced(kept);
}

void writeIdentifier(QXmlStreamWriter& xml, const QString& id, const QString& name, const QString& locale)
{
    xml.writeStartElement(u"identifier"_s);
    xml.writeAttribute(u"id"_s, id);
    xml.writeTextElement(u"name"_s, name);
    xml.writeTextElement(u"locale"_s, locale);
    xml.writeEndElement();
}

void writeTranslation(QXmlStreamWriter& xml, const QString& id, const QString& text)
{
    xml.writeStartElement(u"translation"_s);
    xml.writeAttribute(u"id"_s, id);
    xml.writeTextElement(u"text"_s, xmlSafe(text));
    xml.writeEndElement();
}

} // namespace

void writeKvtml(TextOutputStream& stream, int rows, const std::function<const QString&(int, int)>& cell)
{
    QString buffer;
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    // The writer's own declaration would name no encoding, as it writes to a string.
    stream.Write(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    xml.writeStartElement(u"kvtml"_s);
    xml.writeAttribute(u"version"_s, u"2.0"_s);
    xml.writeStartElement(u"information"_s);
    xml.writeTextElement(u"generator"_s, u"Lexorino"_s);
    xml.writeTextElement(u"title"_s, u"Lexorino word list"_s);
    xml.writeEndElement();
    xml.writeStartElement(u"identifiers"_s);
    writeIdentifier(xml, u"0"_s, u"English"_s, u"en"_s);
    writeIdentifier(xml, u"1"_s, u"Spanish"_s, u"es"_s);
    xml.writeEndElement();
    xml.writeStartElement(u"entries"_s);
    for (int row = 0; row < rows; ++row) {
        xml.writeStartElement(u"entry"_s);
        xml.writeAttribute(u"id"_s, QString::number(row));
        writeTranslation(xml, u"0"_s, cell(row, 0));
        writeTranslation(xml, u"1"_s, cell(row, 1));
        xml.writeEndElement();
        if (buffer.size() >= Block) {
            stream.Write(buffer);
            buffer.clear();
        }
    }
    xml.writeEndDocument();
    stream.Write(buffer);
}
