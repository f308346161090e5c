// The text functions the program is written with, and the framework's text equality.
#include "framework/core/Text.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

// Converts, cuts and joins text without keeping any state between calls. NthField, InStr and Mid
// count from 1 and give empty text or 0 when nothing is there. Lengths and positions are in UTF-16
// units, so a character beyond U+FFFF counts as two; leadingText, which paintedText uses, avoids
// cutting such a pair.
QString Str(qint64 value)
{
    return QString::number(value);
}

double Val(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype begin = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const auto digitsFrom = [&](qsizetype from) {
        qsizetype j = from;
        // isDigit also accepts the digits of other scripts, so the range test keeps to 0-9.
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        return j;
    };
    qsizetype end = digitsFrom(i);
    bool hasDigits = end > i;
    if (end < n && text[end] == u'.') {
        const qsizetype fractionEnd = digitsFrom(end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits)
        return 0.0;
    if (end < n && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponent = end + 1;
        if (exponent < n && (text[exponent] == u'+' || text[exponent] == u'-'))
            ++exponent;
        const qsizetype exponentEnd = digitsFrom(exponent);
        // An e without digits after it is left out, so "3em" reads as 3.
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return QLocale::c().toDouble(QStringView(text).mid(begin, end - begin));
}

QString Format(qint64 value, const QString& pattern)
{
    const qsizetype mandatory = pattern.count(u'0');
    const bool grouped = pattern.contains(u',');
    QString digits = QString::number(value < 0 ? -value : value);
    if (value == 0 && mandatory == 0)
        digits = u"0"_s;
    // Padding comes before grouping and the sign comes last, so zeros are grouped and the sign is
    // not counted: 5 with "0,000" becomes 0005, then 0,005.
    if (digits.size() < mandatory)
        digits = QString(mandatory - digits.size(), u'0') + digits;
    if (grouped) {
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, u',');
    }
    if (value < 0)
        digits.prepend(u'-');
    return digits;
}

// Skips n - 1 separators, then cuts at the next: field 2 of "a,b,c" starts at index 2 and ends
// before the comma at 3. Too few separators give empty text, just as an empty field does.
QString NthField(const QString& text, const QString& separator, int n)
{
    if (n < 1 || separator.isEmpty())
        return {};
    qsizetype from = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0)
            return {};
        from = at + separator.size();
    }
    const qsizetype to = text.indexOf(separator, from);
    return text.mid(from, to < 0 ? -1 : to - from);
}

int InStr(int start, const QString& text, const QString& find)
{
    const qsizetype from = start > 1 ? start - 1 : 0;
    if (from > text.size())
        return 0;
    const qsizetype at = text.indexOf(find, from);
    return at < 0 ? 0 : int(at + 1);
}

QString Mid(const QString& text, int start, int length)
{
    if (start < 1 || length <= 0)
        return {};
    return text.mid(start - 1, length);
}

int Len(const QString& text)
{
    return int(text.size());
}

QString Chr(int code)
{
    const auto point = char32_t(code);
    return QString::fromUcs4(&point, 1);
}

bool textEquals(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString leadingText(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    // Drops a high surrogate at the cut, as its other half would be lost, so the result may be one
    // unit shorter than limit.
    return text.left(limit > 0 && text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit);
}

QString paintedText(const QString& text)
{
    if (text.size() <= PaintedTextLimit)
        return text;
    return leadingText(text, PaintedTextLimit) + QChar(u'…');
}

QString onOneLine(QString text)
{
    std::replace_if(
        text.begin(), text.end(), [](QChar c) { return c == u'\n' || c == u'\r' || c == u'\t'; }, u' ');
    return text;
}

QString inProse(const QStringList& names)
{
    // No names give empty text and one name stands alone; three give "a, b and c".
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(u", ") + u" and " + names.last();
}

bool hasFileType(QStringView fileName, QStringView type)
{
    return fileName.endsWith(type, Qt::CaseInsensitive);
}
