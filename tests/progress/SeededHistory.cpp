// Records of tests as the file holds them, written out here line by line rather than by the game.
#include "tests/progress/SeededHistory.h"

// Builds the record's lines from fixed rules, giving the tests a source independent of the game's
// own writing. scoredTest() turns a number of right answers into a list of missed pairs,
// testLines() writes the twenty lines, and scoreOf() gives the score they all carry.
QDateTime noonOf(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC);
}

int scoreOf(int rightAnswers)
{
    return 5 * rightAnswers - (20 - rightAnswers);
}

QByteArray testLines(const QDateTime& ended, int firstPair, const QList<int>& missed, bool repeat)
{
    // The score counts the list's entries, so each must be a different number among the test's
    // twenty pairs: {45, 50} from pair 41 on gives scoreOf(18) = 88.
    const int score = scoreOf(20 - int(missed.size()));
    const QByteArray shared = ended.toString(Qt::ISODate).toUtf8() + '\t' + QByteArray::number(score) + '\t' +
                              (repeat ? "repeat" : "test") + '\t';
    QByteArray lines;
    for (int question = 1; question <= 20; ++question) {
        const QByteArray pair = QByteArray::number(firstPair + question - 1);
        const bool wrong = missed.contains(firstPair + question - 1);
        lines += shared + QByteArray::number(question) + "\tpalabra " + pair + "\tword " + pair + '\t' +
                 (wrong ? QByteArray("word 0\twrong\n") : "word " + pair + "\tright\n");
    }
    return lines;
}

QByteArray scoredTest(const QDateTime& ended, int rightAnswers, bool repeat)
{
    QList<int> missed;
    for (int pair = rightAnswers + 1; pair <= 20; ++pair)
        missed.append(pair);
    return testLines(ended, 1, missed, repeat);
}
