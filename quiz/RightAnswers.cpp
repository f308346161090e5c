// Which English texts are right for a Spanish text: the English of every pair of the word list
// with that Spanish. Texts compare as answers do: letter case and leading and trailing blanks
// ignored.
#include "quiz/RightAnswers.h"

#include <algorithm>
#include <bit>

namespace {

constexpr qint32 NoRow = -1;
constexpr quint64 GoldenRatio = 0x9e3779b97f4a7c15;

// The unit at i as case-blind comparison sees it, mapped so that two units that compare equal
// give the same value. Latin-1 letters differ from their capitals only in bit 0x20; the micro
// sign folds to a Greek letter.
char32_t foldedUnit(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (u < 0x100 && u != 0xB5)
        return u | 0x20;
    char32_t c = u;
    if (QChar::isLowSurrogate(u) && i > 0 && text[i - 1].isHighSurrogate())
        c = QChar::surrogateToUcs4(text[i - 1].unicode(), u);
    const char32_t folded = QChar::toCaseFolded(c);
    return folded < 0x100 ? folded | 0x20 : folded;
}

quint64 mix(quint64 h)
{
    h ^= h >> 32;
    h *= 0xd6e8feb86659fd93;
    h ^= h >> 32;
    return h;
}

// Blanks are rare at the ends of a text, and telling a letter from a blank is quick for most.
QStringView withoutBlanksAround(QStringView text)
{
    const auto surelyNoBlank = [](QChar c) {
        const char16_t u = c.unicode();
        return (u > 0x20 && u < 0x7F) || (u > 0xA0 && u < 0x1680);
    };
    if (!text.isEmpty() && surelyNoBlank(text.front()) && surelyNoBlank(text.back()))
        return text;
    return text.trimmed();
}

} // namespace

bool sameAnswer(QStringView a, QStringView b)
{
    return withoutBlanksAround(a).compare(withoutBlanksAround(b), Qt::CaseInsensitive) == 0;
}

// Reads the length and the first eight units, not the whole text: a test on a million pairs hashes
// two million texts when it starts, and the first units lie beside what copying a text reads
// anyway. Texts that differ only further on meet in the index and are told apart there.
size_t answerHash(QStringView text)
{
    text = withoutBlanksAround(text);
    const auto pack = [text](qsizetype from) {
        quint64 packed = 0;
        for (qsizetype i = from; i < std::min(text.size(), from + 4); ++i)
            packed = packed << 16 ^ foldedUnit(text, i);
        return packed;
    };
    return size_t(mix(pack(0) ^ mix(pack(4) ^ quint64(text.size()) * GoldenRatio)));
}

bool RightAnswers::isRight(const AnswerText& spanish, const AnswerText& english) const
{
    const quint64 hash = pairHash(spanish.hash, english.hash);
    for (qint32 row = heads_[hash & mask_]; row != NoRow; row = next_[size_t(row)]) {
        if (hashes_[size_t(row)] == hash && sameAnswer(list_->cell(row, 1), spanish.text) &&
            sameAnswer(list_->cell(row, 0), english.text))
            return true;
    }
    return false;
}

quint64 RightAnswers::pairHash(size_t spanishHash, size_t englishHash)
{
    return mix(spanishHash * GoldenRatio ^ englishHash);
}

void RightAnswers::chain(qint32 rows)
{
    // Twice as many chains as rows keeps them short.
    const size_t chains = std::bit_ceil(size_t(rows) * 2 + 1);
    mask_ = chains - 1;
    heads_.assign(chains, NoRow);
    next_.resize(size_t(rows));
    for (qint32 row = 0; row < rows; ++row) {
        qint32& head = heads_[hashes_[size_t(row)] & mask_];
        next_[size_t(row)] = head;
        head = row;
    }
}
