// The answer box of the main window: its text judged, and a choice that is empty or erased.
#include "tests/quiz/QuizAnswerBoxTest.h"

#include "app/Startup.h"
#include "quiz/Window1.h"
#include "tests/quiz/QuizPlay.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks what the program makes of the text in the choice box: whatever stands there last is
// judged, with letter case ignored, while an empty box gives nothing to confirm. Each test starts
// the program on a written word list, begins a quiz, and picks a row or types into the box's edit
// field. The outcome is read from the Enter button, which must be enabled only for a text, and
// then from the banner and the points.
void QuizAnswerBoxTest::boxTextIsJudged_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("right");

    QTest::newRow("picked right") << QStringList{u"right"_s} << true;
    QTest::newRow("picked wrong") << QStringList{u"wrong"_s} << false;
    QTest::newRow("wrong, then right") << QStringList{u"wrong"_s, u"right"_s} << true;
    QTest::newRow("right, then wrong") << QStringList{u"right"_s, u"wrong"_s} << false;
    QTest::newRow("typed in capitals") << QStringList{u"typed capitals"_s} << true;
    QTest::newRow("typed other text") << QStringList{u"typed other"_s} << false;
}

void QuizAnswerBoxTest::boxTextIsJudged()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, right);

    Window1& window = startWith(40);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    // The steps build on one another within the same question, so the last one decides: "right"
    // and then "wrong" ends in "Nope!" and -1.
    for (const QString& step : std::as_const(steps)) {
        if (step == u"typed capitals")
            QTest::keyClicks(window.ComboBox1->lineEdit(), englishFor(window.ChosenWord->text()).toUpper());
        else if (step == u"typed other")
            QTest::keyClicks(window.ComboBox1->lineEdit(), u"nothing like it"_s);
        else
            pickChoice(window, step == u"right");
    }
    QVERIFY(window.Enter->isEnabled() && window.Enter->isDefault());
    QTest::mouseClick(window.Enter, Qt::LeftButton);

    QCOMPARE(window.Banner->text(), right ? u"Excellent!"_s : u"Nope!"_s);
    QCOMPARE(window.NPoints->text(), right ? u"5"_s : u"-1"_s);
    QVERIFY(window.NextQuestion->isEnabled() && window.NextQuestion->isDefault());
    // Once answered, another choice does not open the answer again.
    pickChoice(window, !right);
    QVERIFY(!window.Enter->isEnabled());
}

void QuizAnswerBoxTest::emptyChoiceCannotBeConfirmed()
{
    // The line starts with the tab, so its English is empty. With the thirty numbered pairs the
    // list has 31.
    fixture_.writePreferencesFile(WordListFile, "\tpalabra sin inglés\n" + numberedWordList(30));
    app_ = startLexorino();
    Window1& window = Window1::instance();
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    for (int question = 1; question <= 20; ++question) {
        // The pair without English need not be among the first choices, so the loop answers wrong
        // and moves on until a question offers it, and the test ends there.
        const int emptyRow = window.ComboBox1->findText(QString(), Qt::MatchExactly);
        if (emptyRow >= 0) {
            window.ComboBox1->setCurrentIndex(emptyRow);
            QCOMPARE(window.ComboBox1->currentText(), QString());
            QVERIFY(!window.Enter->isEnabled());
            return;
        }
        answer(window, false);
        moveOn(window);
    }
    QFAIL("the pair without English was never offered");
}

void QuizAnswerBoxTest::erasedChoiceCannotBeConfirmed_data()
{
    QTest::addColumn<bool>("picked");

    QTest::newRow("a letter typed, then rubbed out") << false;
    QTest::newRow("a choice picked, then its text deleted") << true;
}

void QuizAnswerBoxTest::erasedChoiceCannotBeConfirmed()
{
    QFETCH(bool, picked);
    Window1& window = startWith(40);
    activate(&window);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    QLineEdit* box = window.ComboBox1->lineEdit();
    if (picked) {
        pickChoice(window, true);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClicks(box, u"w"_s);
        QVERIFY(window.Enter->isEnabled());
        QTest::keyClick(box, Qt::Key_Backspace);
    }

    QCOMPARE(window.ComboBox1->currentText(), QString());
    QVERIFY(!window.Enter->isEnabled() && !window.Enter->isDefault());
    // With no default button Return must do nothing. Had the empty text been judged, the points
    // would read -1 and not 0.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(window.NPoints->text(), u"0"_s);
    QVERIFY(!window.Banner->isVisible());
    QVERIFY(!app_->quiz().state().AnswerGivenFlag);
}
