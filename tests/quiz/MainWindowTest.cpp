// The main window: its table, the idle state, keyboard play and its commands.
#include "tests/quiz/MainWindowTest.h"

#include "app/Startup.h"
#include "base/OutsideAddresses.h"
#include "framework/core/TestSeams.h"
#include "framework/core/Text.h"
#include "framework/widgets/Dialogs.h"
#include "framework/widgets/Listbox.h"
#include "quiz/Window1.h"
#include "scores/Congratulations.h"
#include "scores/GameScores.h"
#include "tests/quiz/QuizPlay.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Starts the whole program for each test function and works it from outside, with clicks, key
// presses and menu items, then reads the results from the controls, the quiz state and the files.
// init() writes forty numbered pairs before the start and cleanup() takes the program down again.
// The window is reached through Window1::instance(), the word list and the quiz state through
// app_. Message replies, requested pages and the random draw go through TestSeams. Tests that use
// press() call activate() first, because the keys go to the widget that has the focus.
const QString PreferencesFile = u"lexorino.plist"_s;

// Gives one string for controls of four kinds, so that a single table column can describe them
// all. An editable combo box answers with the text in its edit field, which need not be one of its
// rows. A null pointer or another class falls through to a null string, which compares equal to an
// empty one.
QString textOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* box = qobject_cast<const QComboBox*>(control))
        return box->currentText();
    return {};
}

// Keeps only the horizontal part, so a label set to AlignHCenter | AlignVCenter compares equal to
// a row that says AlignHCenter. Controls other than labels and edit fields give no flags at all,
// and their rows say none.
Qt::Alignment alignmentOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->alignment() & Qt::AlignHorizontal_Mask;
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->alignment() & Qt::AlignHorizontal_Mask;
    return {};
}

// The key goes where the keyboard's focus is, as a real key press would.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    // Qt reports no focus widget unless a window of the program is active. A failure here leaves
    // press() only: it is recorded, and the calling test runs on to its next line.
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

} // namespace

void MainWindowTest::init()
{
    fixture_.init();
    // Seed and word list both have to be in place before the program starts. The fixed seed makes
    // the draw repeat from run to run, and forty pairs are more than the thirty a test asks for.
    TestSeams::seedRandom(7);
    fixture_.writePreferencesFile(WordListFile, numberedWordList(40));
    app_ = startLexorino();
}

void MainWindowTest::cleanup()
{
    // The program goes first, while the fixture it was started on is still set up.
    app_.reset();
    fixture_.cleanup();
}

void MainWindowTest::controlsMatchTheTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    // The column type is the flag set, not the single flag. Qt Test checks the type of each value
    // against its column, so the rows wrap a flag as Qt::Alignment(...); a bare Qt::AlignLeft
    // would be a Qt::AlignmentFlag and stop the test.
    QTest::addColumn<Qt::Alignment>("align");
    QTest::addColumn<bool>("red");

    const Qt::Alignment none;
    // Each QRect is left, top, width and height within the central widget: this field starts 134
    // to the right and 108 down, and is 300 wide and 26 high.
    QTest::newRow("ChosenWord") << u"ChosenWord"_s << QRect(134, 108, 300, 26) << QString() << 12 << true
                                << Qt::Alignment(Qt::AlignLeft) << false;
    QTest::newRow("StaticText1") << u"StaticText1"_s << QRect(64, 82, 440, 20) << u"Spanish word or phrase"_s << 12
                                 << true << Qt::Alignment(Qt::AlignHCenter) << false;
    QTest::newRow("StaticText2") << u"StaticText2"_s << QRect(145, 142, 277, 20)
                                 << u"Click arrow to see multiple choice answers"_s << 12 << true
                                 << Qt::Alignment(Qt::AlignHCenter) << false;
    QTest::newRow("Enter") << u"Enter"_s << QRect(435, 181, 100, 20) << u"My Answer"_s << 12 << true << none << false;
    QTest::newRow("StaticText5") << u"StaticText5"_s << QRect(432, 56, 60, 20) << u"Points:"_s << 12 << true
                                 << Qt::Alignment(Qt::AlignRight) << false;
    QTest::newRow("NPoints") << u"NPoints"_s << QRect(496, 56, 35, 20) << u"0"_s << 12 << true
                             << Qt::Alignment(Qt::AlignHCenter) << false;
    QTest::newRow("Quit") << u"Quit"_s << QRect(34, 56, 100, 20) << u"Quit"_s << 12 << true << none << false;
    QTest::newRow("StartTest") << u"StartTest"_s << QRect(34, 22, 100, 20) << u"Start Test"_s << 12 << true << none
                               << false;
    QTest::newRow("Banner") << u"Banner"_s << QRect(193, 37, 180, 30) << QString() << 22 << true
                            << Qt::Alignment(Qt::AlignHCenter) << true;
    QTest::newRow("ComboBox1") << u"ComboBox1"_s << QRect(166, 168, 237, 20) << QString() << 12 << false << none
                               << false;
    QTest::newRow("StaticText9") << u"StaticText9"_s << QRect(428, 22, 64, 20) << u"Answer:"_s << 12 << true
                                 << Qt::Alignment(Qt::AlignRight) << false;
    QTest::newRow("QuestionNo") << u"QuestionNo"_s << QRect(503, 22, 20, 20) << u"0"_s << 12 << true
                                << Qt::Alignment(Qt::AlignHCenter) << false;
    QTest::newRow("Answer") << u"Answer"_s << QRect(134, 247, 300, 30) << QString() << 22 << true
                            << Qt::Alignment(Qt::AlignHCenter) << true;
    QTest::newRow("Label") << u"Label"_s << QRect(184, 226, 200, 20) << u"Correct answer was"_s << 12 << true
                           << Qt::Alignment(Qt::AlignHCenter) << false;
    QTest::newRow("NextQuestion") << u"NextQuestion"_s << QRect(435, 223, 100, 20) << u"Next"_s << 12 << true << none
                                  << false;
    QTest::newRow("TestOver") << u"TestOver"_s << QRect(428, 140, 119, 20) << u"Test Over!"_s << 20 << true
                              << Qt::Alignment(Qt::AlignHCenter) << true;
    QTest::newRow("Kagi") << u"Kagi"_s << QRect(26, 286, 115, 20) << u"Support Tarvex"_s << 12 << true << none << false;
}

void MainWindowTest::controlsMatchTheTable()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(Qt::Alignment, align);
    QFETCH(bool, red);

    const QWidget* control = Window1::instance().centralWidget()->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(textOf(control), text);
    QCOMPARE(control->font().family(), u"Arial"_s);
    QCOMPARE(control->font().pixelSize(), size);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(alignmentOf(control), align);
    // The Active group is named because Enter, ComboBox1 and NextQuestion are disabled at the
    // start, and their current colour would come from the Disabled group instead.
    QCOMPARE(control->palette().color(QPalette::Active, QPalette::WindowText),
             red ? QColor(255, 2, 20) : QColor(Qt::black));
}

void MainWindowTest::opensIdle()
{
    const Window1& window = Window1::instance();
    QVERIFY(window.isVisible());
    QStringList order;
    // Direct children only, or the edit field inside the choice box and other inner widgets would
    // join the list.
    for (const QWidget* child : window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        order.append(child->objectName());
    // Creation order, which is also the order of the Tab key.
    QCOMPARE(order,
             (QStringList{u"ChosenWord"_s, u"StaticText1"_s, u"StaticText2"_s, u"Enter"_s, u"StaticText5"_s,
                          u"NPoints"_s, u"Quit"_s, u"StartTest"_s, u"Banner"_s, u"ComboBox1"_s, u"StaticText9"_s,
                          u"QuestionNo"_s, u"Answer"_s, u"Label"_s, u"NextQuestion"_s, u"TestOver"_s, u"Kagi"_s}));

    QVERIFY(window.ChosenWord->isReadOnly());
    QCOMPARE(window.ChosenWord->text(), QString());
    QVERIFY(!window.ComboBox1->isEnabled());
    QVERIFY(window.ComboBox1->isEditable());
    // Qt gives an editable combo box a completer by default, and that would finish a typed
    // beginning into one of the choices. Without it the player has to know the whole text.
    QVERIFY(!window.ComboBox1->completer());
    QCOMPARE(window.ComboBox1->count(), 0);
    QVERIFY(window.StartTest->isEnabled() && window.StartTest->isDefault());
    QVERIFY(!window.Enter->isEnabled() && !window.Enter->isDefault());
    QVERIFY(!window.NextQuestion->isEnabled() && !window.NextQuestion->isDefault());
    // The list's elements are QPushButton pointers, while isCancel() belongs to PushButton.
    // static_cast checks nothing at run time, so a button may join this list only if it really is
    // a PushButton.
    for (const QPushButton* button : {window.Enter, window.Quit, window.StartTest, window.NextQuestion, window.Kagi})
        QVERIFY(!static_cast<const PushButton*>(button)->isCancel());
    for (const QWidget* hidden : std::initializer_list<const QWidget*>{
             window.StaticText1, window.StaticText2, window.TestOver, window.Banner, window.Answer, window.Label})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    for (const QWidget* shown :
         std::initializer_list<const QWidget*>{window.StaticText5, window.NPoints, window.StaticText9,
                                               window.QuestionNo, window.Quit, window.StartTest, window.Kagi})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    for (const Timer* timer : {window.Timer1, window.Timer2, window.Timer3})
        QCOMPARE(timer->mode(), Timer::Off);
    QVERIFY(!app_->quiz().state().AnswerGivenFlag);
}

void MainWindowTest::supportButtonOpensTheOrderPage()
{
    Window1& window = Window1::instance();
    QTest::mouseClick(window.Kagi, Qt::LeftButton);

    QCOMPARE(TestSeams::shownUrls(), QList<QUrl>{QUrl(OutsideAddresses::OrderPage)});
    const QUrl page(OutsideAddresses::OrderPage);
    QCOMPARE(page.scheme(), u"https"_s);
    QVERIFY(page.query().endsWith(u"&lang=en"_s));
    QVERIFY(window.StartTest->isEnabled());
}

void MainWindowTest::keyboardPlaysAWholeTest()
{
    Window1& window = Window1::instance();
    activate(&window);
    // Start Test is the default button in the idle state, so Return starts the test without a
    // click. The focus must then be in the choice box, because the Down presses below rely on it.
    press(Qt::Key_Return);
    QCOMPARE(window.QuestionNo->text(), u"1"_s);
    QVERIFY(window.ComboBox1->hasFocus());

    for (int question = 1; question <= 20; ++question) {
        const int right = window.ComboBox1->findText(englishFor(window.ChosenWord->text()), Qt::MatchExactly);
        QVERIFY(right >= 0);
        // A new question starts at row -1, so the first Down lands on row 0 and row n takes n + 1
        // presses: an answer in row 3 needs four.
        for (int step = 0; step <= right; ++step)
            press(Qt::Key_Down);
        QCOMPARE(window.ComboBox1->currentIndex(), right);
        QVERIFY(window.Enter->isDefault());
        press(Qt::Key_Return);
        QCOMPARE(window.Banner->text(), u"Excellent!"_s);
        // The twentieth answer ends the test, so there is no Next to press after it, and Start
        // Test becomes the default again.
        if (question < 20) {
            QVERIFY(window.NextQuestion->isDefault());
            press(Qt::Key_Return);
            QCOMPARE(window.QuestionNo->text(), QString::number(question + 1));
        }
    }
    QCOMPARE(window.NPoints->text(), u"100"_s);
    QVERIFY(window.StartTest->isDefault());

    Congratulations& congratulations = Congratulations::instance();
    QVERIFY(congratulations.isVisible());
    activate(&congratulations);
    congratulations.NameField->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), u"Keys"_s);
    press(Qt::Key_Return);
    QCOMPARE(GameScores::instance().HighScores->Cell(0, 0), u"Keys"_s);
}

void MainWindowTest::choiceBoxOpensAndPicksWithTheKeyboard()
{
    Window1& window = Window1::instance();
    activate(&window);
    press(Qt::Key_Return);
    // Alt+Down opens the list of a combo box; a plain Down would only step to the next row.
    press(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = window.ComboBox1->view();
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // Read before Return is pressed, because this row is what the closed box has to show
    // afterwards. Two presses of Down must have moved it past row 0.
    const int highlighted = list->currentIndex().row();
    QVERIFY(highlighted > 0);
    QTest::keyClick(list, Qt::Key_Return);

    QVERIFY(!list->isVisible());
    QCOMPARE(window.ComboBox1->currentIndex(), highlighted);
    QCOMPARE(window.ComboBox1->currentText(), window.ComboBox1->itemText(highlighted));
    QVERIFY(window.Enter->isEnabled() && window.Enter->isDefault());
}

// Texts of megabytes would freeze the window: the fields and the choices show the start of each
// text, and the answer is still judged on the whole of it.
void MainWindowTest::longTextsArePaintedCutAndJudgedWhole()
{
    // replaceRows() takes the cells in one flat run, English then Spanish for each pair, so forty
    // pairs make eighty cells. The number stands at the front of each text, so the cut versions
    // still differ from each other, as "english 7 eee…" does from "english 8 eee…".
    std::vector<QString> cells;
    for (int pair = 1; pair <= 40; ++pair) {
        cells.push_back(u"english %1 "_s.arg(pair).leftJustified(Listbox::EditableCellLimit + 100, u'e'));
        cells.push_back(u"spanish %1 "_s.arg(pair).leftJustified(Listbox::EditableCellLimit + 100, u's'));
    }
    app_->words().replaceRows(std::move(cells));
    Window1& window = Window1::instance();
    activate(&window);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);

    const Quiz& quiz = window.quiz();
    QCOMPARE(window.ChosenWord->text(), quiz.askedSpanish().left(PaintedTextLimit) + u'…');
    // An edit field scrolls to its cursor, so a cursor left at the end would show the tail of the
    // text instead of its start.
    QCOMPARE(window.ChosenWord->cursorPosition(), 0);
    // choicesOf() gives the whole texts, while the rows of the box hold only their cut forms. They
    // are compared row by row, so both have to keep the same order.
    const QStringList choices = choicesOf(window);
    QVERIFY(choices.contains(quiz.state().CorrectAnswer));
    for (int row = 0; row < window.ComboBox1->count(); ++row)
        QCOMPARE(window.ComboBox1->itemText(row), choices[row].left(PaintedTextLimit) + u'…');
    window.ComboBox1->showPopup();
    QVERIFY(!window.ComboBox1->view()->grab().isNull());
    window.ComboBox1->hidePopup();

    pickChoice(window, true);
    QCOMPARE(window.ComboBox1->lineEdit()->cursorPosition(), 0);
    QTest::mouseClick(window.Enter, Qt::LeftButton);
    // The box shows only a cut text, which must still count as the whole answer behind it.
    QCOMPARE(window.Banner->text(), u"Excellent!"_s);
    QCOMPARE(window.NPoints->text(), u"5"_s);

    moveOn(window);
    const QString rightAnswer = quiz.state().CorrectAnswer;
    answer(window, false);
    QCOMPARE(window.Banner->text(), u"Nope!"_s);
    const QString shownAnswer = window.Answer->text();
    QVERIFY(shownAnswer.endsWith(u'…'));
    // Without its closing ellipsis, what the label shows must be the beginning of the right
    // answer. It also has to fit the label's width in pixels.
    QVERIFY(rightAnswer.startsWith(shownAnswer.chopped(1)));
    QVERIFY(window.Answer->fontMetrics().horizontalAdvance(shownAnswer) <= window.Answer->width());
    QVERIFY(!window.grab().isNull());
}

void MainWindowTest::editMenuLeavesTheQuestionAlone_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("byShortcut");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("allSelected");

    QTest::newRow("Cut") << u"EditCut"_s << false << false << false;
    QTest::newRow("Ctrl+X") << u"EditCut"_s << true << false << false;
    QTest::newRow("Paste") << u"EditPaste"_s << false << false << false;
    QTest::newRow("Ctrl+V") << u"EditPaste"_s << true << false << false;
    QTest::newRow("Clear") << u"EditClear"_s << false << false << false;
    QTest::newRow("Copy") << u"EditCopy"_s << false << true << false;
    QTest::newRow("Ctrl+C") << u"EditCopy"_s << true << true << false;
    QTest::newRow("Select All") << u"EditSelectAll"_s << false << false << true;
}

// The Spanish field is read-only: of the Edit commands only Copy and Select All act on it.
void MainWindowTest::editMenuLeavesTheQuestionAlone()
{
    QFETCH(QString, item);
    QFETCH(bool, byShortcut);
    QFETCH(bool, copied);
    QFETCH(bool, allSelected);

    Window1& window = Window1::instance();
    activate(&window);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    const QString spanish = window.ChosenWord->text();
    // A known word on the clipboard serves two checks: Paste must not bring it into the field, and
    // Cut must not replace it.
    QGuiApplication::clipboard()->setText(u"perro"_s);
    window.ChosenWord->setFocus();
    // Two selected characters keep the outcomes apart: from a text such as "palabra 7" Copy puts
    // "pa" on the clipboard, and only Select All makes the selection equal to the whole text.
    window.ChosenWord->setSelection(0, 2);
    if (byShortcut)
        QTest::keySequence(window.ChosenWord, app_->defaultMenuBar().Child(item)->action()->shortcut());
    else
        triggerMenuItem(item);

    QCOMPARE(window.ChosenWord->text(), spanish);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied ? spanish.left(2) : u"perro"_s);
    QCOMPARE(window.ChosenWord->selectedText() == spanish, allSelected);
}

void MainWindowTest::wordListIsRefusedDuringATest_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("refused");

    QTest::newRow("idle") << u"idle"_s << false;
    QTest::newRow("asking") << u"asking"_s << true;
    QTest::newRow("answered") << u"answered"_s << true;
    QTest::newRow("over") << u"over"_s << false;
}

void MainWindowTest::wordListIsRefusedDuringATest()
{
    QFETCH(QString, state);
    QFETCH(bool, refused);

    Window1& window = Window1::instance();
    // Each state is reached by real play. "asking" stops with question 1 open, "answered" gives it
    // a wrong answer, "over" plays the test to its end, and "idle" does nothing.
    if (state == u"asking" || state == u"answered")
        QTest::mouseClick(window.StartTest, Qt::LeftButton);
    if (state == u"answered")
        answer(window, false);
    if (state == u"over")
        playTest(window, 0);
    const QString question = window.QuestionNo->text();
    const QString spanish = window.ChosenWord->text();
    // The reply is queued before the menu item is triggered, since the message box opens inside
    // that call and needs its answer there.
    if (refused)
        TestSeams::answerNextMessage(MsgBoxOK);
    triggerMenuItem(u"MaintenanceShow"_s);

    Maintenance& maintenance = Maintenance::instance();
    QCOMPARE(maintenance.isVisible(), !refused);
    QCOMPARE(TestSeams::shownMessages(), refused ? QStringList{u"No peeking during a test!"_s} : QStringList());
    if (!refused)
        QCOMPARE(maintenance.Top(), 70);
    QCOMPARE(window.QuestionNo->text(), question);
    QCOMPARE(window.ChosenWord->text(), spanish);
}

// A Maintenance window left open goes when a test starts: hidden, not closed.
void MainWindowTest::startingATestHidesTheWordList()
{
    triggerMenuItem(u"MaintenanceShow"_s);
    Maintenance& maintenance = Maintenance::instance();
    QVERIFY(maintenance.isVisible());

    QTest::mouseClick(Window1::instance().StartTest, Qt::LeftButton);
    QVERIFY(!maintenance.isVisible());
    // existingInstance() still finds the same object, which is how hidden is told from closed:
    // after a close there would be none.
    QCOMPARE(Window::existingInstance<Maintenance>(), &maintenance);
}

void MainWindowTest::quitButtonDiscardsTheTest()
{
    Window1& window = Window1::instance();
    // The files are read before the test begins and compared byte for byte at the end, so a test
    // that is broken off must leave them as they were.
    const QByteArray words = fixture_.readPreferencesFile(WordListFile);
    const QByteArray scores = fixture_.readPreferencesFile(ScoreFile);
    const QByteArray preferences = fixture_.readPreferencesFile(PreferencesFile);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    answer(window, true);
    moveOn(window);
    answer(window, true);
    QTest::mouseClick(window.Quit, Qt::LeftButton);

    QCOMPARE(window.NPoints->text(), u"0"_s);
    QCOMPARE(window.QuestionNo->text(), u"0"_s);
    QCOMPARE(window.ChosenWord->text(), QString());
    QCOMPARE(window.ComboBox1->currentText(), QString());
    QVERIFY(!window.ComboBox1->isEnabled());
    QVERIFY(window.StartTest->isEnabled() && window.StartTest->isDefault());
    QVERIFY(!window.Enter->isEnabled() && !window.NextQuestion->isEnabled());
    QVERIFY(!window.Banner->isVisible() && !window.StaticText1->isVisible());
    // Two right answers had made 10 points, which an empty score table would accept at the end of
    // a full test. Quit breaks the test off before that, so no entry window may appear.
    QVERIFY(!Window::existingInstance<Congratulations>());
    QVERIFY(window.isVisible());
    QVERIFY(!app_->isQuitting());
    QCOMPARE(fixture_.readPreferencesFile(WordListFile), words);
    QCOMPARE(fixture_.readPreferencesFile(ScoreFile), scores);
    QCOMPARE(fixture_.readPreferencesFile(PreferencesFile), preferences);
}

// A list loaded after a test leaves the quiz holding none of the old list's texts.
void MainWindowTest::replacedListIsLetGo()
{
    Window1& window = Window1::instance();
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    QTest::mouseClick(window.Quit, Qt::LeftButton);
    const QList<QString>& english = app_->quiz().state().WordArray;
    // Proves that the texts were there before; otherwise the check for null strings would pass on
    // arrays that had never been filled.
    QVERIFY(!english.first().isNull());
    const qsizetype size = english.size();
    app_->words().replaceRows(std::vector<QString>(2 * 40, u"nuevo"_s));
    // The texts have to be null, not merely empty, so nothing of the old list is kept in memory.
    // The arrays themselves keep their length.
    QVERIFY(std::all_of(english.begin(), english.end(), [](const QString& text) { return text.isNull(); }));
    QVERIFY(std::all_of(app_->quiz().state().DescriptionArray.begin(), app_->quiz().state().DescriptionArray.end(),
                        [](const QString& text) { return text.isNull(); }));
    QCOMPARE(english.size(), size);
}

void MainWindowTest::closingSavesAndQuits()
{
    Window1& window = Window1::instance();
    // Two changes to look for in the files after closing: the sound setting as "False", and a list
    // one pair longer than the one init() wrote.
    triggerMenuItem(u"SoundOff"_s);
    app_->words().add(u"word 41"_s, u"palabra 41"_s);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    answer(window, true);
    window.close();

    QVERIFY(app_->isQuitting());
    // The window is gone after close(), so the reference must not be used from here on.
    QVERIFY(!Window::existingInstance<Window1>());
    QCOMPARE(fixture_.readPreferencesFile(PreferencesFile).trimmed(), "False");
    QCOMPARE(fixture_.readPreferencesFile(WordListFile), numberedWordList(41));
}
