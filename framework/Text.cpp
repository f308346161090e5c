// The text functions the program is written with, and the framework's text equality.
#include "framework/Text.h"

#include <QLocale>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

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

namespace {

// What one character adds to a sort key: no unit, one, or two (ñ sorts as n followed by the
// highest unit, so after every n).
struct SortUnits
{
    char16_t unit[2];
    int count;
};

// Base letters of the accented letters up to U+024F, so a key needs no normalisation per text.
char16_t baseLetter(char16_t u)
{
    static const auto table = [] {
        std::array<char16_t, 0x250> bases{};
        for (char16_t c = 0x80; c < 0x250; ++c) {
            const QString decomposed = QString(QChar(c)).normalized(QString::NormalizationForm_D);
            bases[c] = decomposed.front().toLower().unicode();
        }
        return bases;
    }();
    if (u < table.size())
        return table[u];
    const QString decomposed = QString(QChar(u)).normalized(QString::NormalizationForm_D);
    return decomposed.front().toLower().unicode();
}

SortUnits sortUnits(char16_t u)
{
    if (u < 128)
        return {{u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u, 0}, 1};
    // Spanish files a question or an exclamation under its first letter.
    if (u == u'¡' || u == u'¿')
        return {{0, 0}, 0};
    if (u == u'ñ' || u == u'Ñ')
        return {{u'n', 0xFFFF}, 2};
    return {{baseLetter(u), 0}, 1};
}

// Reads the units of a text's sort key one at a time.
class SortUnitReader
{
public:
    explicit SortUnitReader(QStringView text) : text_(text) {}

    // The next unit, or -1 at the end.
    int next()
    {
        while (taken_ == units_.count) {
            if (position_ == text_.size())
                return -1;
            units_ = sortUnits(text_[position_++].unicode());
            taken_ = 0;
        }
        return units_.unit[taken_++];
    }

private:
    QStringView text_;
    qsizetype position_ = 0;
    SortUnits units_{{0, 0}, 0};
    int taken_ = 0;
};

} // namespace

std::string sortKey(QStringView text)
{
    // Units below 0x80 take one byte, others three whose bytes keep the units' order, so that
    // keys compare bytewise and most fit in a string without a heap block.
    std::string key;
    key.reserve(size_t(text.size()));
    for (const QChar c : text) {
        const SortUnits units = sortUnits(c.unicode());
        for (int i = 0; i < units.count; ++i) {
            const char16_t unit = units.unit[i];
            if (unit < 0x80) {
                key.push_back(char(unit));
                continue;
            }
            key.push_back(char(0x80 | (unit >> 14)));
            key.push_back(char(0x80 | ((unit >> 7) & 0x7F)));
            key.push_back(char(0x80 | (unit & 0x7F)));
        }
    }
    return key;
}

int compareSortKeys(QStringView a, QStringView b)
{
    // Equal characters give equal units, so only what follows the common start needs reading.
    const qsizetype common =
        std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first - a.begin();
    SortUnitReader left(a.mid(common));
    SortUnitReader right(b.mid(common));
    for (;;) {
        const int x = left.next();
        const int y = right.next();
        if (x != y)
            return x < y ? -1 : 1;
        if (x < 0)
            return 0;
    }
}
