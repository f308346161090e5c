// The words a player keeps missing: the pairs whose latest answer was wrong, and those missed most.
#include "progress/Mistakes.h"

#include "framework/core/ListModel.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

WordPair pairAsked(const AskedQuestion& question)
{
    // English first, as in the list's columns 0 and 1, so that pairsInList can compare these pairs
    // with its rows.
    return {question.english, question.spanish};
}

} // namespace

QList<WordPair> latestMistakes(const QList<TestRecord>& tests)
{
    QSet<WordPair> answered;
    QList<WordPair> missed;
    // Tests are stored oldest first, so going backwards meets each pair's latest answer first, and
    // that one alone decides. A pair missed in test 1 and answered right in test 3 is not listed.
    for (auto test = tests.crbegin(); test != tests.crend(); ++test) {
        for (auto question = test->questions.crbegin(); question != test->questions.crend(); ++question) {
            const WordPair pair = pairAsked(*question);
            if (answered.contains(pair))
                continue;
            // Right answers are noted as well; otherwise an older miss of the same pair would be
            // taken for its latest answer.
            answered.insert(pair);
            if (!question->right)
                missed.append(pair);
        }
    }
    return missed;
}

// One pass over the list, which may hold a million rows, against the few pairs asked for.
QList<WordPair> pairsInList(const QList<WordPair>& pairs, const ListModel& list, qsizetype most)
{
    QHash<WordPair, bool> held;
    for (const WordPair& pair : pairs)
        held.insert(pair, false);
    qsizetype found = 0;
    // The search ends as soon as every pair has been found, and reads the whole list only when one
    // is absent.
    for (int row = 0; row < list.rowCount() && found < held.size(); ++row) {
        const auto pair = held.find(WordPair{list.cell(row, 0), list.cell(row, 1)});
        // A row repeated in the list counts once; counted again, it could bring found up to the
        // size of held while another pair was still unfound.
        if (pair != held.end() && !pair.value()) {
            pair.value() = true;
            ++found;
        }
    }
    QList<WordPair> inList;
    // The hash keeps no order, so the result is gathered by going through pairs again.
    for (const WordPair& pair : pairs) {
        if (inList.size() < most && held.value(pair))
            inList.append(pair);
    }
    return inList;
}

QList<MissedPair> mostMissed(const QList<TestRecord>& tests, qsizetype most)
{
    struct Misses
    {
        MissedPair missed;
        // The place of the last miss among every question asked.
        qsizetype lastPlace = 0;
    };
    QHash<WordPair, Misses> misses;
    qsizetype place = 0;
    for (const TestRecord& test : tests) {
        for (const AskedQuestion& question : test.questions) {
            // Right answers move the place on too, but only the order of places matters. No two
            // pairs share one, so the ranking below does not depend on the hash's order.
            ++place;
            if (question.right)
                continue;
            Misses& pair = misses[pairAsked(question)];
            pair.missed.pair = pairAsked(question);
            pair.missed.times += 1;
            // Each later miss overwrites the date and the place, so with the tests oldest first
            // the latest miss is what remains.
            pair.missed.lastMissed = test.ended.toLocalTime().date();
            pair.lastPlace = place;
        }
    }
    QList<Misses> ranked(misses.cbegin(), misses.cend());
    std::sort(ranked.begin(), ranked.end(), [](const Misses& a, const Misses& b) {
        // Three misses rank before two; of two pairs missed twice, one last missed at place 40
        // comes before one at place 15.
        return a.missed.times != b.missed.times ? a.missed.times > b.missed.times : a.lastPlace > b.lastPlace;
    });
    QList<MissedPair> shown;
    // first must not be asked for more entries than there are, as happens when fewer pairs than
    // most were ever missed.
    for (const Misses& pair : ranked.first(std::min(most, ranked.size())))
        shown.append(pair.missed);
    return shown;
}
