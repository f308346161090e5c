// Word lists for the quiz tests, as the word-list file's lines or as the list's model, and the
// choice a player of a test picks.
#include "tests/quiz/WordPairs.h"

#include "framework/core/ListModel.h"
#include "quiz/Module1.h"

using namespace Qt::StringLiterals;

// A count of 0 gives the extra pairs alone.
Pairs numberedPairs(int count, const Pairs& extra)
{
    Pairs pairs;
    for (int i = 1; i <= count; ++i)
        pairs.append({u"word %1"_s.arg(i), u"palabra %1"_s.arg(i)});
    return pairs + extra;
}

// No escaping is done, so a text must hold no TAB or line break.
QByteArray wordListFile(const Pairs& pairs)
{
    QByteArray lines;
    for (const QStringList& pair : pairs)
        lines += pair[0].toUtf8() + '\t' + pair[1].toUtf8() + '\n';
    return lines;
}

QByteArray numberedWordList(int pairs)
{
    return wordListFile(numberedPairs(pairs));
}

std::unique_ptr<ListModel> wordListModel(const Pairs& pairs)
{
    auto model = std::make_unique<ListModel>(nullptr, 2);
    addRows(*model, pairs);
    return model;
}

// A text without "palabra" comes back unchanged, so this serves numbered pairs only.
QString englishFor(const QString& spanish)
{
    return QString(spanish).replace(u"palabra"_s, u"word"_s);
}

int pairNumber(const QString& text)
{
    // Takes what follows the first blank: "palabra 12" gives "12". A text without a number gives
    // 0.
    return text.section(u' ', 1).toInt();
}

qsizetype choiceToPick(const QStringList& choices, const QString& correctAnswer, bool right)
{
    for (qsizetype i = 0; i < choices.size(); ++i) {
        // With right false this finds the first choice that differs: for a, b, c with a correct,
        // index 1.
        if ((choices[i] == correctAnswer) == right)
            return i;
    }
    return -1;
}

QString pickedChoice(const QStringList& choices, const QString& correctAnswer, bool right)
{
    // value() turns the index -1 into an empty text, where [] would be out of range.
    return choices.value(choiceToPick(choices, correctAnswer, right));
}
