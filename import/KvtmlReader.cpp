// The reader of KVTML 2, the vocabulary format of KWordQuiz and Parley, which reads a file as a stream.
#include "import/KvtmlReader.h"

#include "framework/core/Text.h"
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

// The elements whose place in the document matters; every other is Other. Version 1 has its own
// root, entries (<e>) and cells: an original (<o>) and its translations (<t>).
enum class Element {
    Other,
    Kvtml,
    Information,
    Generator,
    Identifiers,
    Identifier,
    IdentifierName,
    IdentifierLocale,
    Entries,
    Entry,
    Translation,
    Text,
    Kvtml1,
    Entry1,
    Original1,
    Translation1
};

Element childOf(Element parent, QStringView name)
{
    switch (parent) {
    case Element::Kvtml:
        return name == u"identifiers"   ? Element::Identifiers
               : name == u"entries"     ? Element::Entries
               : name == u"information" ? Element::Information
                                        : Element::Other;
    case Element::Information:
        return name == u"generator" ? Element::Generator : Element::Other;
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
    case Element::Kvtml1:
        return name == u"e" ? Element::Entry1 : Element::Other;
    case Element::Entry1:
        return name == u"o" ? Element::Original1 : name == u"t" ? Element::Translation1 : Element::Other;
    default:
        return Element::Other;
    }
}

// The elements whose text the reader keeps.
bool holdsText(Element element)
{
    return element == Element::Text || element == Element::IdentifierName || element == Element::IdentifierLocale ||
           element == Element::Generator || element == Element::Original1 || element == Element::Translation1;
}

// The locale decides where it names a language; the name where it does not.
NamedLanguage languageOfIdentifier(const Identifier& identifier)
{
    const NamedLanguage byLocale = languageOfLocale(identifier.locale);
    return byLocale.name.isEmpty() ? languageOfName(identifier.name) : byLocale;
}

// The position of the first identifier naming a language.
std::optional<qsizetype> columnOf(const QList<NamedLanguage>& languages, Language wanted)
{
    for (qsizetype i = 0; i < languages.size(); ++i) {
        if (languages[i].language == wanted)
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
    void startRoot();
    void startElement();
    void startCell1(Element cell);
    void endElement();
    void chooseColumns();
    void takeText(const QString& id, QString text);
    void endEntry();

    QIODevice& device_;
    QXmlStreamReader xml_;
    QString readFailure_;
    PeerRows rows_;
    std::vector<Element> open_;
    QList<Identifier> identifiers_;
    bool chosen_ = false;
    QString englishId_;
    QString spanishId_;
    QString translationId_;
    // Version 1's translations in the entry, counted from 1 after the original.
    int translations1_ = 0;
    // The text of an element that keeps its text, which may come in several pieces.
    QString text_;
    // The texts of version 1's first entry, kept until it has said which column holds which
    // language.
    std::vector<std::pair<QString, QString>> firstEntry_;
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
        case QXmlStreamReader::Characters:
            // Most texts come in one piece, made at their size.
            if (!open_.empty() && holdsText(open_.back()))
                text_ = text_.isEmpty() ? xml_.text().toString() : text_ + xml_.text();
            break;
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

// Version 2 says so; version 1, which KWordQuiz and Parley still open, names no version.
void KvtmlReader::startRoot()
{
    const QStringView version = xml_.attributes().value("version"_L1);
    if (xml_.name() != u"kvtml")
        rows_.failure = u"it is XML, but not a KVTML word list"_s;
    else if (version.startsWith(u"2."))
        open_.push_back(Element::Kvtml);
    else if (version.isEmpty() || version.startsWith(u"1"))
        open_.push_back(Element::Kvtml1);
    else
        rows_.failure = u"it is a KVTML file of version %1, which the game does not read; KWordQuiz and Parley "
                        u"save it as version 2"_s.arg(version);
}

void KvtmlReader::startElement()
{
    if (open_.empty()) {
        startRoot();
        return;
    }
    const Element element = childOf(open_.back(), xml_.name());
    switch (element) {
    case Element::Identifier:
        identifiers_.append(Identifier{xml_.attributes().value("id"_L1).toString(), {}, {}});
        break;
    case Element::Entries:
        chooseColumns();
        break;
    case Element::Entry:
    case Element::Entry1:
        english_.reset();
        spanish_.reset();
        translations1_ = 0;
        break;
    case Element::Translation:
        translationId_ = xml_.attributes().value("id"_L1).toString();
        break;
    case Element::Original1:
    case Element::Translation1:
        startCell1(element);
        break;
    default:
        break;
    }
    if (holdsText(element))
        text_.clear();
    open_.push_back(element);
}

// A cell of version 1 is numbered by its place; the first entry's say which language each holds.
void KvtmlReader::startCell1(Element cell)
{
    translationId_ = cell == Element::Original1 ? u"0"_s : QString::number(++translations1_);
    if (chosen_)
        return;
    const QString locale = xml_.attributes().value("l"_L1).toString();
    identifiers_.append(Identifier{translationId_, languageOfLocale(locale).name, locale});
}

void KvtmlReader::endElement()
{
    switch (open_.back()) {
    case Element::Generator:
        rows_.ownFile = text_.trimmed() == u"Lexorino";
        break;
    case Element::IdentifierName:
        identifiers_.back().name = std::move(text_);
        break;
    case Element::IdentifierLocale:
        identifiers_.back().locale = std::move(text_);
        break;
    case Element::Text:
    case Element::Original1:
    case Element::Translation1:
        if (chosen_)
            takeText(translationId_, std::move(text_));
        else
            firstEntry_.emplace_back(translationId_, std::move(text_));
        break;
    case Element::Entry:
    case Element::Entry1:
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

// Where any column names its language, the names decide, and a file without English or without
// Spanish is refused; where none does, the first two columns are taken and the words judged later.
void KvtmlReader::chooseColumns()
{
    chosen_ = true;
    QList<NamedLanguage> languages;
    for (const Identifier& identifier : std::as_const(identifiers_))
        languages.append(languageOfIdentifier(identifier));
    rows_.languagesNamed = std::any_of(languages.begin(), languages.end(),
                                       [](const NamedLanguage& named) { return !named.name.isEmpty(); });
    std::optional<qsizetype> english = identifiers_.empty() ? std::nullopt : std::optional<qsizetype>(0);
    std::optional<qsizetype> spanish = identifiers_.size() < 2 ? std::nullopt : std::optional<qsizetype>(1);
    if (rows_.languagesNamed) {
        rows_.failure = missingLanguage(languages);
        english = columnOf(languages, Language::English);
        spanish = columnOf(languages, Language::Spanish);
    }
    // Without identifiers, the first two columns as KWordQuiz numbers them.
    englishId_ = english ? identifiers_[*english].id : u"0"_s;
    spanishId_ = spanish ? identifiers_[*spanish].id : u"1"_s;
    for (qsizetype i = 0; i < identifiers_.size(); ++i) {
        if (i != english && i != spanish)
            rows_.namedColumnsLeftOut.append(identifiers_[i].name);
    }
}

void KvtmlReader::takeText(const QString& id, QString text)
{
    if (id == englishId_)
        english_ = onOneLine(std::move(text));
    else if (id == spanishId_)
        spanish_ = onOneLine(std::move(text));
}

void KvtmlReader::endEntry()
{
    if (!chosen_) {
        chooseColumns();
        for (auto& [id, text] : firstEntry_)
            takeText(id, std::move(text));
        firstEntry_.clear();
    }
    if (!rows_.ownFile) {
        rows_.addRow(english_.value_or(QString()), spanish_.value_or(QString()));
    } else if (english_ || spanish_) {
        rows_.cells.push_back(english_.value_or(QString()));
        rows_.cells.push_back(spanish_.value_or(QString()));
    } else {
        ++rows_.rowsWithoutWords;
    }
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
