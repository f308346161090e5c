// Formatted text from other programs made plain: HTML character entities decoded, tags and sound
// references dropped, and what would break a row line turned into a space.
#include "import/HtmlText.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The named entities of U+00A0 to U+00FF, in the order of their characters.
constexpr std::array<const char16_t*, 96> Latin1Entities = {
    u"nbsp",   u"iexcl",  u"cent",   u"pound",  u"curren", u"yen",    u"brvbar", u"sect",   u"uml",    u"copy",
    u"ordf",   u"laquo",  u"not",    u"shy",    u"reg",    u"macr",   u"deg",    u"plusmn", u"sup2",   u"sup3",
    u"acute",  u"micro",  u"para",   u"middot", u"cedil",  u"sup1",   u"ordm",   u"raquo",  u"frac14", u"frac12",
    u"frac34", u"iquest", u"Agrave", u"Aacute", u"Acirc",  u"Atilde", u"Auml",   u"Aring",  u"AElig",  u"Ccedil",
    u"Egrave", u"Eacute", u"Ecirc",  u"Euml",   u"Igrave", u"Iacute", u"Icirc",  u"Iuml",   u"ETH",    u"Ntilde",
    u"Ograve", u"Oacute", u"Ocirc",  u"Otilde", u"Ouml",   u"times",  u"Oslash", u"Ugrave", u"Uacute", u"Ucirc",
    u"Uuml",   u"Yacute", u"THORN",  u"szlig",  u"agrave", u"aacute", u"acirc",  u"atilde", u"auml",   u"aring",
    u"aelig",  u"ccedil", u"egrave", u"eacute", u"ecirc",  u"euml",   u"igrave", u"iacute", u"icirc",  u"iuml",
    u"eth",    u"ntilde", u"ograve", u"oacute", u"ocirc",  u"otilde", u"ouml",   u"divide", u"oslash", u"ugrave",
    u"uacute", u"ucirc",  u"uuml",   u"yacute", u"thorn",  u"yuml"};

struct NamedEntity
{
    const char16_t* name;
    char16_t character;
};
constexpr std::array<NamedEntity, 5> MarkupEntities = {
    {{u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}}};

constexpr std::array<QStringView, 4> LineTags = {u"br", u"div", u"p", u"li"};

// The longest reference looked for: a name of ours, or a number with a few leading zeros.
constexpr qsizetype LongestReference = 32;

std::optional<char32_t> namedCharacter(QStringView name)
{
    for (const NamedEntity& entity : MarkupEntities) {
        if (name == QStringView(entity.name))
            return entity.character;
    }
    for (std::size_t i = 0; i < Latin1Entities.size(); ++i) {
        if (name == QStringView(Latin1Entities[i]))
            return char32_t(0xA0 + i);
    }
    return std::nullopt;
}

// A code point a character reference may name: not a surrogate, not beyond Unicode, not NUL.
char32_t validCodePoint(char32_t code)
{
    const bool valid = code != 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    return valid ? code : char32_t(QChar::ReplacementCharacter);
}

bool isDigitOf(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    const bool decimal = u >= u'0' && u <= u'9';
    return decimal || (hex && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')));
}

// The character of "#123;" or "#x7B;" without the '#'; one too large for Unicode is the
// replacement character.
std::optional<char32_t> numericCharacter(QStringView digits)
{
    const bool hex = digits.startsWith(u'x') || digits.startsWith(u'X');
    const QStringView number = hex ? digits.sliced(1) : digits;
    if (number.isEmpty() || !std::all_of(number.begin(), number.end(), [hex](QChar c) { return isDigitOf(c, hex); }))
        return std::nullopt;
    bool fits = false;
    const uint code = number.toUInt(&fits, hex ? 16 : 10);
    return fits ? validCodePoint(code) : char32_t(QChar::ReplacementCharacter);
}

// The character that the reference at the start of text names ('&' to ';'), with its length.
std::optional<std::pair<char32_t, qsizetype>> referenceAt(QStringView text)
{
    const qsizetype end = text.first(std::min(text.size(), LongestReference + 2)).indexOf(u';');
    if (end < 2)
        return std::nullopt;
    const QStringView body = text.sliced(1, end - 1);
    const std::optional<char32_t> character =
        body.startsWith(u'#') ? numericCharacter(body.sliced(1)) : namedCharacter(body);
    if (!character)
        return std::nullopt;
    return std::pair{*character, end + 1};
}

// The tag name at the start of text after '<' or "</"; empty when there is none.
QStringView tagName(QStringView tag)
{
    const QStringView inside = tag.startsWith(u'/') ? tag.sliced(1) : tag;
    qsizetype length = 0;
    while (length < inside.size() && inside[length].isLetterOrNumber())
        ++length;
    return inside.first(length);
}

// Whether a tag starts or ends a line in the note as Anki shows it, so that its words stay apart:
// Anki's editor puts each line after the first in a div of its own.
bool breaksLine(QStringView tag)
{
    const QStringView name = tagName(tag);
    return std::any_of(LineTags.begin(), LineTags.end(),
                       [name](QStringView line) { return name.compare(line, Qt::CaseInsensitive) == 0; });
}

// The first place of a character at or after a position that only grows. The answer is kept, so
// that a text of many '<' and no '>' is searched to its end once, not once for each '<'.
class NextOf final
{
public:
    NextOf(QStringView text, QChar c) : text_(text), c_(c) {}

    qsizetype from(qsizetype position)
    {
        if (!exhausted_ && found_ < position) {
            found_ = text_.indexOf(c_, position);
            exhausted_ = found_ < 0;
        }
        return exhausted_ ? -1 : found_;
    }

private:
    QStringView text_;
    QChar c_;
    qsizetype found_ = -1;
    bool exhausted_ = false;
};

// The length of the tag that '<' at position opens: a letter, '/' or '!' follows, and '>' closes
// it; 0 when it opens none.
qsizetype tagLength(QStringView html, qsizetype position, NextOf& closing)
{
    if (position + 2 >= html.size())
        return 0;
    const QChar next = html[position + 1];
    if (!next.isLetter() && next != u'/' && next != u'!')
        return 0;
    const qsizetype close = closing.from(position + 1);
    return close < 0 ? 0 : close + 1 - position;
}

qsizetype soundReferenceLength(QStringView html, qsizetype position, NextOf& closing)
{
    if (!html.sliced(position).startsWith(u"[sound:"))
        return 0;
    const qsizetype close = closing.from(position);
    return close < 0 ? 0 : close + 1 - position;
}

// Blanks collapsed to one space, and none at either end.
QString collapseBlanks(QStringView text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            blank = !collapsed.isEmpty();
            continue;
        }
        if (blank)
            collapsed += u' ';
        blank = false;
        collapsed += c;
    }
    return collapsed;
}

// Most fields hold no markup and single spaces: those are kept as they are, without a copy.
bool isPlainAlready(QStringView text)
{
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        return false;
    QChar previous;
    for (const QChar c : text) {
        const bool markup = c == u'<' || c == u'&' || c == u'[';
        const bool unusualBlank = c.isSpace() && (c != u' ' || previous == u' ');
        if (markup || unusualBlank)
            return false;
        previous = c;
    }
    return true;
}

} // namespace

QString decodeEntities(const QString& text)
{
    qsizetype amp = text.indexOf(u'&');
    if (amp < 0)
        return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype done = 0;
    for (; amp >= 0; amp = text.indexOf(u'&', amp + 1)) {
        const auto reference = referenceAt(QStringView(text).sliced(amp));
        if (!reference)
            continue;
        decoded += QStringView(text).sliced(done, amp - done);
        const char32_t character = reference->first;
        decoded += QStringView(QChar::fromUcs4(character));
        done = amp + reference->second;
    }
    decoded += QStringView(text).sliced(done);
    return decoded;
}

QString plainTextOfHtml(const QString& html)
{
    if (isPlainAlready(html))
        return html;
    QString kept;
    kept.reserve(html.size());
    NextOf tagEnd(html, u'>');
    NextOf soundEnd(html, u']');
    for (qsizetype i = 0; i < html.size();) {
        if (const qsizetype tag = html[i] == u'<' ? tagLength(html, i, tagEnd) : 0) {
            if (breaksLine(QStringView(html).sliced(i + 1, tag - 2)))
                kept += u' ';
            i += tag;
        } else if (const qsizetype sound = html[i] == u'[' ? soundReferenceLength(html, i, soundEnd) : 0) {
            i += sound;
        } else {
            kept += html[i];
            ++i;
        }
    }
    return collapseBlanks(decodeEntities(kept));
}
