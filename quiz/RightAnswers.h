// Which English texts are right for a Spanish text: the English of every pair of the word list
// with that Spanish. Texts compare as answers do: letter case and leading and trailing blanks
// ignored.
#pragma once

#include "framework/core/ListModel.h"

#include <QString>

#include <vector>

bool sameAnswer(QStringView a, QStringView b);
// Equal for texts that sameAnswer finds equal.
size_t answerHash(QStringView text);

// A text with its answer hash, for a text compared more than once.
struct AnswerText
{
    explicit AnswerText(QStringView answer) : text(answer), hash(answerHash(answer)) {}

    QStringView text;
    size_t hash;
};

inline bool sameAnswer(const AnswerText& a, const AnswerText& b)
{
    return a.hash == b.hash && sameAnswer(a.text, b.text);
}

class RightAnswers final
{
public:
    // Indexes every pair of the list (column 0 the English, column 1 the Spanish), handing each
    // row to visit(row, english, spanish) as it is read: a caller that copies the list does it in
    // the same pass, while the texts are at hand. The list must stay as it is while the index is
    // asked, as the word list does during a test.
    template <class Visit>
    void build(const ListModel& list, Visit visit);

    // True when the list holds a pair of this Spanish and this English.
    bool isRight(const AnswerText& spanish, const AnswerText& english) const;

private:
    static quint64 pairHash(size_t spanishHash, size_t englishHash);
    void chain(qint32 rows);

    const ListModel* list_ = nullptr;
    // Each row's pair hash, and the rows chained by hash: the first row of each chain, and the
    // row after each row in its chain.
    std::vector<quint64> hashes_;
    std::vector<qint32> heads_;
    std::vector<qint32> next_;
    size_t mask_ = 0;
};

template <class Visit>
void RightAnswers::build(const ListModel& list, Visit visit)
{
    list_ = &list;
    const qint32 rows = list.rowCount();
    hashes_.resize(size_t(rows));
    for (qint32 row = 0; row < rows; ++row) {
        const QString& english = list.cell(row, 0);
        const QString& spanish = list.cell(row, 1);
        visit(row, english, spanish);
        hashes_[size_t(row)] = pairHash(answerHash(spanish), answerHash(english));
    }
    chain(rows);
}
