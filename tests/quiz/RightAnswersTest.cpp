// Which answers the index of a word list finds right: texts compared with letter case and blanks
// around them ignored, whatever letters they hold.
#include "tests/quiz/RightAnswersTest.h"

#include "framework/core/ListModel.h"
#include "quiz/RightAnswers.h"

#include <QTest>

using namespace Qt::StringLiterals;

// english and spanish are the pair put in the list; asked and answer are judged against it.
void RightAnswersTest::pairIsFoundAsAnswersCompare_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("spanish");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("right");

    QTest::newRow("the same texts") << u"cat"_s << u"gato"_s << u"cat"_s << u"gato"_s << true;
    QTest::newRow("letter case") << u"cat"_s << u"gato"_s << u"CAT"_s << u"Gato"_s << true;
    QTest::newRow("blanks around") << u"cat"_s << u"gato"_s << u" cat\t"_s << u"gato  "_s << true;
    QTest::newRow("blanks inside count") << u"black cat"_s << u"gato negro"_s << u"black  cat"_s << u"gato negro"_s
                                         << false;
    QTest::newRow("accented capitals") << u"tree"_s << u"árbol"_s << u"Tree"_s << u"ÁRBOL"_s << true;
    QTest::newRow("ñ and Ñ") << u"child"_s << u"niño"_s << u"child"_s << u"NIÑO"_s << true;
    // Lower-casing leaves the micro sign U+00B5 as it is but turns the Greek capital into U+03BC;
    // case folding brings both to U+03BC.
    QTest::newRow("micro sign and Greek capital mu") << u"micro"_s << u"µ"_s << u"micro"_s << u"Μ"_s << true;
    QTest::newRow("Kelvin sign and k") << u"Kelvin"_s << u"\u212A"_s << u"kelvin"_s << u"k"_s << true;
    // U+10400 folds to U+10428. Each takes two UTF-16 units in a QString, so folding unit by unit
    // would miss the match.
    QTest::newRow("letters beyond the first plane")
        << u"Deseret"_s << u"\U00010400"_s << u"deseret"_s << u"\U00010428"_s << true;
    QTest::newRow("another English") << u"cat"_s << u"gato"_s << u"dog"_s << u"gato"_s << false;
    QTest::newRow("another Spanish") << u"cat"_s << u"gato"_s << u"cat"_s << u"perro"_s << false;
    // The first nine letters agree and the tenth differs, so the whole text must be compared, not
    // just its beginning.
    QTest::newRow("differs only after the eighth letter")
        << u"bicycles"_s << u"bicicletas"_s << u"bicycles"_s << u"bicicletaz"_s << false;
    // Both texts are in the list, but "house" belongs to "casa": an answer counts only for its own
    // pair.
    QTest::newRow("the English of another pair") << u"cat"_s << u"gato"_s << u"house"_s << u"gato"_s << false;
}

void RightAnswersTest::pairIsFoundAsAnswersCompare()
{
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QFETCH(QString, answer);
    QFETCH(QString, asked);
    QFETCH(bool, right);

    ListModel list(nullptr, 2);
    // Six texts in two columns make three rows, with the pair tried in the middle between two
    // fixed ones.
    list.appendRows({u"house"_s, u"casa"_s, english, spanish, u"dog"_s, u"perro"_s});
    RightAnswers rightAnswers;
    QList<QString> visited;
    rightAnswers.build(list, [&](qint32 row, const QString& rowEnglish, const QString&) {
        // visited still holds just the earlier rows, so its size is the number of the row due: 0,
        // 1, 2.
        QCOMPARE(row, visited.size());
        visited.append(rowEnglish);
    });

    QCOMPARE(visited, (QList<QString>{u"house"_s, english, u"dog"_s}));
    QCOMPARE(rightAnswers.isRight(AnswerText(asked), AnswerText(answer)), right);
    // The plain comparison with the pair must agree with the index, so the two ways of judging
    // cannot drift apart unnoticed.
    QCOMPARE(sameAnswer(answer, english) && sameAnswer(asked, spanish), right);
}
