// The order of the word list's texts: letter case, accents and the inverted marks ignored, ñ a
// letter of its own.
#include "wordlist/SpanishOrder.h"

#include <algorithm>
#include <array>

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

// Inline by request: the key and the comparison run it for every character, and left to itself the
// compiler calls it instead, which costs a million-row sort about a tenth.
inline SortUnits sortUnits(char16_t u)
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

std::string spanishSortKey(QStringView text)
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

int compareSpanishSortKeys(QStringView a, QStringView b)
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

const TextOrder& spanishOrder()
{
    static const TextOrder order{spanishSortKey, compareSpanishSortKeys};
    return order;
}
