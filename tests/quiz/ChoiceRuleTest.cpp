// The choices of a question hold one right answer, and any English of the asked Spanish is judged
// right: whole tests on small lists built for it.
#include "tests/quiz/ChoiceRuleTest.h"

#include "framework/core/ListModel.h"
#include "framework/core/TestSeams.h"
#include "quiz/Quiz.h"
#include "tests/quiz/WordPairs.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// As answers compare: letter case and leading and trailing blanks ignored.
bool same(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool containsSame(const QStringList& texts, const QString& text)
{
    return std::any_of(texts.cbegin(), texts.cend(), [&](const QString& t) { return same(t, text); });
}

// The English of every pair of the list with this Spanish.
QStringList rightAnswers(const Pairs& pairs, const QString& spanish)
{
    QStringList answers;
    for (const QStringList& pair : pairs) {
        if (same(pair[1], spanish))
            answers.append(pair[0]);
    }
    return answers;
}

// As many choices as the pairs not asked yet allow: the asked pair's English, and one for each
// other English among them that is no right answer.
int possibleChoices(const Module1& module1, const QStringList& rights)
{
    QStringList others;
    for (qsizetype i = 0; i < module1.Z; ++i) {
        const QString& english = module1.WordArray[i];
        if (!containsSame(rights, english) && !containsSame(others, english))
            others.append(english);
    }
    return int(std::min<qsizetype>(10, 1 + others.size()));
}

void checkChoices(const Quiz& quiz, const Quiz::Question& question, const Pairs& pairs)
{
    const QStringList rights = rightAnswers(pairs, question.spanish);
    const QStringList& choices = question.choices;
    QCOMPARE(choices.size(), possibleChoices(quiz.state(), rights));
    const qsizetype asked = choices.indexOf(quiz.state().CorrectAnswer);
    QVERIFY(asked >= 0);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (i != asked && containsSame(rights, choices[i]))
            QFAIL(qPrintable(u"a second right answer: "_s + choices[i]));
        for (qsizetype j = i + 1; j < choices.size(); ++j) {
            if (same(choices[i], choices[j]))
                QFAIL(qPrintable(u"offered twice: "_s + choices[i]));
        }
    }
}

// Types another English of the asked Spanish where there is one, in capitals and between blanks;
// else picks the asked pair's English on odd questions and another choice on even ones.
void answerQuestion(Quiz& quiz, const Quiz::Question& question, const Pairs& pairs, int number)
{
    const QStringList rights = rightAnswers(pairs, question.spanish);
    const auto other = std::find_if(rights.cbegin(), rights.cend(),
                                    [&quiz](const QString& right) { return !same(right, quiz.state().CorrectAnswer); });
    const bool right = other != rights.cend() || number % 2 == 1 || question.choices.size() == 1;
    const QString answer = other != rights.cend() ? u' ' + other->toUpper() + u' '
                                                  : pickedChoice(question.choices, quiz.state().CorrectAnswer, right);
    QCOMPARE(quiz.judge(answer).right, right);
}

} // namespace

void ChoiceRuleTest::init()
{
    TestSeams::seedRandom(1840);
}

void ChoiceRuleTest::oneRightAnswerAmongTheChoices_data()
{
    QTest::addColumn<Pairs>("pairs");

    QTest::newRow("a Spanish text of several pairs") << numberedPairs(30, {{u"word 31"_s, u"palabra 1"_s},
                                                                           {u"word 32"_s, u"palabra 2"_s},
                                                                           {u"word 33"_s, u" Palabra 1"_s},
                                                                           {u"word 34"_s, u"PALABRA 3"_s}});
    QTest::newRow("an English text of several pairs") << numberedPairs(30, {{u"Word 1"_s, u"palabra 31"_s},
                                                                            {u" word 2 "_s, u"palabra 32"_s},
                                                                            {u"WORD 3"_s, u"palabra 33"_s},
                                                                            {u"word 3"_s, u"palabra 34"_s}});
    QTest::newRow("both, and a pair twice") << numberedPairs(30, {{u"word 31"_s, u"palabra 1"_s},
                                                                  {u"word 1"_s, u"palabra 31"_s},
                                                                  {u"word 2"_s, u"palabra 2"_s},
                                                                  {u"Word 31"_s, u"palabra 32"_s}});
    Pairs sixEnglish;
    Pairs threeSpanish;
    for (int i = 1; i <= 30; ++i) {
        sixEnglish.append({u"word %1"_s.arg(i % 6 + 1), u"palabra %1"_s.arg(i)});
        threeSpanish.append({u"word %1"_s.arg(i), u"palabra %1"_s.arg(i % 3 + 1)});
    }
    QTest::newRow("six English texts for thirty pairs: fewer than ten choices") << sixEnglish;
    QTest::newRow("three Spanish texts for thirty pairs") << threeSpanish;
}

void ChoiceRuleTest::oneRightAnswerAmongTheChoices()
{
    QFETCH(Pairs, pairs);
    const auto words = wordListModel(pairs);
    Quiz quiz;

    for (int test = 0; test < 3 && !QTest::currentTestFailed(); ++test) {
        quiz.begin(*words);
        for (int number = 1; number <= Quiz::QuestionsPerTest && !QTest::currentTestFailed(); ++number) {
            const Quiz::Question question = quiz.nextQuestion();
            checkChoices(quiz, question, pairs);
            if (!QTest::currentTestFailed())
                answerQuestion(quiz, question, pairs, number);
        }
    }
}
