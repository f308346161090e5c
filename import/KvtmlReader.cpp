// The reader of KVTML 2, the vocabulary format of KWordQuiz and Parley, which reads a file as a stream.
#include "import/KvtmlReader.h"

#include "framework/Text.h"
#include "import/ImportSource.h"
#include "import/LanguageJudge.h"

#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The bytes the reader asks of the device at a time.
constexpr qsizetype Block = 256 * 1024;

// A block, or what is left of a shorter file, so that a short file costs no large buffer; at its
// end, the one byte that asks whether more has come.
qsizetype blockSize(const QIODevice& device)
{
    if (device.isSequential())
        return Block;
    return qsizetype(std::clamp<qint64>(device.size() - device.pos(), 1, Block));
}

struct Identifier
{
    QString id;
    QString name;
    QString locale;
};

// The elements whose place in the document matters; every other is Other.
enum class Element {
    Other,
    Kvtml,
    Identifiers,
    Identifier,
    IdentifierName,
    IdentifierLocale,
    Entries,
    Entry,
    Translation,
    Text
};

Element childOf(Element parent, QStringView name)
{
    switch (parent) {
    case Element::Kvtml:
        return name == u"identifiers" ? Element::Identifiers : name == u"entries" ? Element::Entries : Element::Other;
    case Element::Identifiers:
        return name == u"identifier" ? Element::Identifier : Element::Other;
    case Element::Identifier:
        return name == u"name"     ? Element::IdentifierName
               : name == u"locale" ? Element::IdentifierLocale
                                   : Element::Other;
    case Element::Entries:
        return name == u"entry" ? Element::Entry : Element::Other;
    case Element::Entry:
        return name == u"translation" ? Element::Translation : Element::Other;
    case Element::Translation:
        return name == u"text" ? Element::Text : Element::Other;
    default:
        return Element::Other;
    }
}

Language languageOfLocale(QStringView locale)
{
    const auto is = [&](QStringView code) {
        return locale.startsWith(code, Qt::CaseInsensitive) &&
               (locale.size() == 2 || QStringView(u"_-.@").contains(locale[2]));
    };
    return is(u"en") ? Language::English : is(u"es") ? Language::Spanish : Language::Unknown;
}

// The locale decides where it is set; the name only where it is empty.
Language languageOfIdentifier(const Identifier& identifier)
{
    return identifier.locale.trimmed().isEmpty() ? languageNamed(identifier.name) : languageOfLocale(identifier.locale);
}

// The position of the first identifier of a language; else of the first that is neither of the
// other language nor taken already.
std::optional<qsizetype> chooseColumn(const QList<Identifier>& identifiers, Language wanted,
                                      std::optional<qsizetype> taken)
{
    for (qsizetype i = 0; i < identifiers.size(); ++i) {
        if (i != taken && languageOfIdentifier(identifiers[i]) == wanted)
            return i;
    }
    const Language other = wanted == Language::English ? Language::Spanish : Language::English;
    for (qsizetype i = 0; i < identifiers.size(); ++i) {
        if (i != taken && languageOfIdentifier(identifiers[i]) != other)
            return i;
    }
    return std::nullopt;
}

// Qt's reason, without the full stop it ends with: it goes into a sentence of its own.
QString reasonOf(const QXmlStreamReader& xml)
{
    QString reason = xml.errorString();
    if (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

class KvtmlReader final
{
public:
    KvtmlReader(QByteArrayView head, QIODevice& device) : device_(device) { xml_.addData(head.toByteArray()); }

    PeerRows read();

private:
    bool giveBlock();
    void giveRest();
    bool nextToken();
    void startElement();
    void endElement();
    void chooseColumns();
    void endEntry();

    QIODevice& device_;
    QXmlStreamReader xml_;
    QString readFailure_;
    PeerRows rows_;
    std::vector<Element> open_;
    QList<Identifier> identifiers_;
    QString englishId_;
    QString spanishId_;
    QString translationId_;
    // The text of the name, locale or text element open, which may come in several pieces.
    QString text_;
    std::optional<QString> english_;
    std::optional<QString> spanish_;
};

// Gives the reader the device's next block; false at the device's end or when it fails.
bool KvtmlReader::giveBlock()
{
    QByteArray block(blockSize(device_), Qt::Uninitialized);
    const qint64 got = device_.read(block.data(), block.size());
    if (got < 0)
        readFailure_ = device_.errorString();
    if (got <= 0)
        return false;
    block.truncate(got);
    xml_.addData(block);
    return true;
}

// The reader ends a document whose bytes run out just after its root, and would never see what
// follows in a later block: once the root closes it gets the rest, so that what follows is judged
// the same wherever the blocks end.
void KvtmlReader::giveRest()
{
    while (giveBlock()) {
    }
}

// The next token, with more of the device's bytes whenever the reader has used up those it has.
bool KvtmlReader::nextToken()
{
    for (;;) {
        xml_.readNext();
        if (xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return !xml_.atEnd() && !xml_.hasError();
        if (!giveBlock())
            return false;
    }
}

PeerRows KvtmlReader::read()
{
    while (rows_.failure.isEmpty() && nextToken()) {
        switch (xml_.tokenType()) {
        case QXmlStreamReader::StartElement:
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        case QXmlStreamReader::Characters: {
            const Element open = open_.empty() ? Element::Other : open_.back();
            // Most texts come in one piece, made at their size.
            if (open == Element::Text || open == Element::IdentifierName || open == Element::IdentifierLocale)
                text_ = text_.isEmpty() ? xml_.text().toString() : text_ + xml_.text();
            break;
        }
        case QXmlStreamReader::DTD:
            if (!xml_.entityDeclarations().isEmpty())
                rows_.failure = u"it declares XML entities of its own, which the game does not read"_s;
            break;
        default:
            break;
        }
    }
    if (!rows_.failure.isEmpty())
        return std::move(rows_);
    if (!readFailure_.isEmpty())
        rows_.failure = readFailure_;
    else if (xml_.hasError())
        rows_.failure = u"its XML is broken on line %1: %2"_s.arg(xml_.lineNumber()).arg(reasonOf(xml_));
    return std::move(rows_);
}

void KvtmlReader::startElement()
{
    const QStringView name = xml_.name();
    if (open_.empty()) {
        const QXmlStreamAttributes attributes = xml_.attributes();
        const QStringView version = attributes.value("version"_L1);
        if (name != u"kvtml")
            rows_.failure = u"it is XML, but not a KVTML word list"_s;
        else if (!version.startsWith(u"2."))
            rows_.failure = u"it is a KVTML file of an older version, which the game does not read; "
                            u"KWordQuiz and Parley save it as version 2"_s;
        open_.push_back(Element::Kvtml);
        return;
    }
    const Element element = childOf(open_.back(), name);
    switch (element) {
    case Element::Identifier:
        identifiers_.append(Identifier{xml_.attributes().value("id"_L1).toString(), {}, {}});
        break;
    case Element::Entries:
        chooseColumns();
        break;
    case Element::Entry:
        english_.reset();
        spanish_.reset();
        break;
    case Element::Translation:
        translationId_ = xml_.attributes().value("id"_L1).toString();
        break;
    case Element::IdentifierName:
    case Element::IdentifierLocale:
    case Element::Text:
        text_.clear();
        break;
    default:
        break;
    }
    open_.push_back(element);
}

void KvtmlReader::endElement()
{
    switch (open_.back()) {
    case Element::IdentifierName:
        identifiers_.back().name = std::move(text_);
        break;
    case Element::IdentifierLocale:
        identifiers_.back().locale = std::move(text_);
        break;
    case Element::Text:
        if (translationId_ == englishId_)
            english_ = onOneLine(std::move(text_));
        else if (translationId_ == spanishId_)
            spanish_ = onOneLine(std::move(text_));
        break;
    case Element::Entry:
        endEntry();
        break;
    default:
        break;
    }
    text_.clear();
    open_.pop_back();
    if (open_.empty())
        giveRest();
}

void KvtmlReader::chooseColumns()
{
    const std::optional<qsizetype> english = chooseColumn(identifiers_, Language::English, std::nullopt);
    const std::optional<qsizetype> spanish = chooseColumn(identifiers_, Language::Spanish, english);
    const auto named = [this](std::optional<qsizetype> column) {
        return column && languageOfIdentifier(identifiers_[*column]) != Language::Unknown;
    };
    rows_.languagesNamed = named(english) || named(spanish);
    // Without identifiers, the first two columns as KWordQuiz numbers them.
    englishId_ = english ? identifiers_[*english].id : u"0"_s;
    spanishId_ = spanish ? identifiers_[*spanish].id : u"1"_s;
    for (qsizetype i = 0; i < identifiers_.size(); ++i) {
        if (i != english && i != spanish)
            rows_.namedColumnsLeftOut.append(identifiers_[i].name);
    }
}

void KvtmlReader::endEntry()
{
    if (!english_ && !spanish_) {
        ++rows_.rowsWithoutWords;
        return;
    }
    rows_.cells.push_back(english_.value_or(QString()));
    rows_.cells.push_back(spanish_.value_or(QString()));
}

// Whether the bytes start as XML does, with '<' after blanks, in UTF-8 or UTF-16 and with or
// without a byte-order mark: what else the XML reader meets first, it finds no element in.
bool mayBeXml(QByteArrayView head)
{
    for (const QByteArrayView mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
        if (head.startsWith(mark)) {
            head = head.sliced(mark.size());
            break;
        }
    }
    const auto first = std::find_if(head.begin(), head.end(), [](char byte) {
        return byte != ' ' && byte != '\t' && byte != '\r' && byte != '\n' && byte != '\0';
    });
    return first != head.end() && *first == '<';
}

} // namespace

bool looksLikeKvtml(QByteArrayView head, QStringView fileName)
{
    // A file named so whose first element is not kvtml, or that breaks before it, is refused as
    // KVTML, so that the player learns why.
    const bool startsAsXml = head.trimmed().startsWith('<') || head.startsWith("\xEF\xBB\xBF<");
    const bool named = startsAsXml && hasFileType(fileName, u".kvtml");
    // Most files Load File meets are text; only what may be XML is worth an XML reader.
    if (!mayBeXml(head))
        return named;
    QXmlStreamReader xml(head.toByteArray());
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return named || xml.name() == u"kvtml";
    }
    return named;
}

PeerRows readKvtml(QByteArrayView head, QIODevice& device)
{
    return KvtmlReader(head, device).read();
}

bool isKvtml(ImportSource& source)
{
    return looksLikeKvtml(source.head(), source.fileName());
}

PeerRows readKvtml(ImportSource& source)
{
    return readKvtml(source.head(), source.device());
}
