// The main window: the test is played here; closing it saves and quits.
#include "quiz/Window1.h"

#include "base/OutsideAddresses.h"
#include "base/SoundEffects.h"
#include "base/SoundSetting.h"
#include "base/SpanishVoice.h"
#include "framework/core/Text.h"
#include "framework/media/Sound.h"
#include "framework/widgets/Desktop.h"
#include "framework/widgets/Dialogs.h"
#include "progress/TestHistory.h"
#include "scores/Congratulations.h"
#include "scores/GameScores.h"
#include "scores/HighScoreTable.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

using namespace Qt::StringLiterals;

namespace {

// The interval comes from the timer's construction, 5000 for Timer1 and Timer2 and 1000 for
// Timer3, so a caller only picks which one runs.
void start(Timer* timer)
{
    timer->setMode(Timer::Single);
}

// Two separate enums rather than two bools: a call reads as words, and swapping the arguments
// doesn't compile.
enum Enabling { Disabled, Enabled };
enum Defaulting { NotDefault, Default };

// A button's two states that each step of a test sets; the default button is the one Return presses.
void setButton(PushButton* button, Enabling enabling, Defaulting defaulting)
{
    button->setEnabled(enabling == Enabled);
    button->setDefault(defaulting == Default);
}

// A long text shows its start, cut to the control's width with an ellipsis, rather than a part
// from its middle.
QString fittedText(const QWidget& control, const QString& text)
{
    // Measured in the painted form and at the control's present width; a control resized later
    // needs the text fitted again.
    return control.fontMetrics().elidedText(paintedText(text), Qt::ElideRight, control.width());
}

} // namespace

// Builds the controls and connects them, but sets no game state: Event_Open does that through
// Initialize. Banner, Answer, Label and TestOver start hidden because each belongs to a moment of
// a test.
Window1::Window1(Quiz& quiz, WordList& words, TestHistory& history, HighScoreTable& scores, SoundSetting& sound,
                 SoundEffects& effects, SpanishVoice& voice, OtherWindows others)
    : Window({.title = u"Lexorino"_s, .width = 562, .height = 335, .closeBox = true, .minimizeBox = true}), quiz_(quiz),
      words_(words), history_(history), scores_(scores), sound_(sound), effects_(effects), voice_(voice),
      others_(std::move(others))
{
    const Style bold{.bold = true};
    const Style centred{.bold = true, .align = Qt::AlignHCenter};
    const Style rightAligned{.bold = true, .align = Qt::AlignRight};
    ChosenWord = add<TextField>(u"ChosenWord"_s, Place{134, 108, 300, 26}, QString(), bold);
    StaticText1 = add<::Label>(u"StaticText1"_s, Place{64, 82, 440, 20}, u"Spanish word or phrase"_s, centred);
    StaticText2 = add<::Label>(u"StaticText2"_s, Place{145, 142, 277, 20},
                               u"Click arrow to see multiple choice answers"_s, centred);
    Enter = add<PushButton>(u"Enter"_s, Place{435, 181, 100, 20}, u"My Answer"_s, bold);
    StaticText5 = add<::Label>(u"StaticText5"_s, Place{432, 56, 60, 20}, u"Points:"_s, rightAligned);
    NPoints = add<::Label>(u"NPoints"_s, Place{496, 56, 35, 20}, u"0"_s, centred);
    Quit = add<PushButton>(u"Quit"_s, Place{34, 56, 100, 20}, u"Quit"_s, bold);
    StartTest = add<PushButton>(u"StartTest"_s, Place{34, 22, 100, 20}, u"Start Test"_s, bold);
    Banner = add<::Label>(u"Banner"_s, Place{193, 37, 180, 30}, QString(),
                          Style{.size = 22, .bold = true, .align = Qt::AlignHCenter, .red = true, .visible = false});
    ComboBox1 = add<ComboBox>(u"ComboBox1"_s, Place{166, 168, 237, 20}, Style{});
    StaticText9 = add<::Label>(u"StaticText9"_s, Place{428, 22, 64, 20}, u"Answer:"_s, rightAligned);
    QuestionNo = add<::Label>(u"QuestionNo"_s, Place{503, 22, 20, 20}, u"0"_s, centred);
    // Timer1 clears the question after a wrong last answer, Timer2 hides the banner, and Timer3
    // moves on after a right answer.
    Timer1 = new Timer(this, u"Timer1"_s, 5000);
    Answer = add<::Label>(u"Answer"_s, Place{134, 247, 300, 30}, QString(),
                          Style{.size = 22, .bold = true, .align = Qt::AlignHCenter, .red = true, .visible = false});
    Label = add<::Label>(u"Label"_s, Place{184, 226, 200, 20}, u"Correct answer was"_s,
                         Style{.bold = true, .align = Qt::AlignHCenter, .visible = false});
    NextQuestion = add<PushButton>(u"NextQuestion"_s, Place{435, 223, 100, 20}, u"Next"_s, bold);
    Timer2 = new Timer(this, u"Timer2"_s, 5000);
    Timer3 = new Timer(this, u"Timer3"_s, 1000);
    TestOver = add<::Label>(u"TestOver"_s, Place{428, 140, 119, 20}, u"Test Over!"_s,
                            Style{.size = 20, .bold = true, .align = Qt::AlignHCenter, .red = true, .visible = false});
    Kagi = add<PushButton>(u"Kagi"_s, Place{26, 286, 115, 20}, u"Support Tarvex"_s, bold);

    // The field only shows the Spanish text; the player answers in ComboBox1.
    ChosenWord->setReadOnly(true);
    StartTest->setDefault(true);
    labelControl(StaticText1, ChosenWord);
    ComboBox1->setAccessibleName(u"Multiple choice answers"_s);

    connect(Enter, &PushButton::action, this, &Window1::Enter_Action);
    connect(Quit, &PushButton::action, this, &Window1::Quit_Action);
    connect(StartTest, &PushButton::action, this, &Window1::StartTest_Action);
    connect(ComboBox1, &ComboBox::editTextChanged, this, &Window1::ComboBox1_TextChanged);
    connect(Timer1, &Timer::action, this, &Window1::Timer1_Action);
    connect(NextQuestion, &PushButton::action, this, &Window1::NextQuestion_Action);
    connect(Timer2, &Timer::action, this, &Window1::Timer2_Action);
    connect(Timer3, &Timer::action, this, &Window1::Timer3_Action);
    connect(Kagi, &PushButton::action, this, &Window1::Kagi_Action);

    expectBound(addMenuHandler(u"FilePrintHelp"_s, [this] { return _FilePrintHelp_Action(); }));
    expectBound(addMenuHandler(u"SoundSpeakSpanish"_s, [this] { return _SoundSpeakSpanish_Action(); }));
}

void Window1::Event_Open()
{
    getPlist();
    // The idle state also makes Start Test the default button and hides the right-answer lines.
    Initialize();
}

void Window1::Event_Close()
{
    // Both saves come before closed() is emitted, so whatever acts on the signal finds them done.
    savePlist();
    words_.save();
    Q_EMIT closed();
}

// The idle state, which hides the Scores window when there is one.
void Window1::Initialize()
{
    ComboBox1->setEnabled(false);
    // The reset comes before the two show calls, which read the quiz: in the other order they
    // would paint the old score and question number.
    quiz_.reset();
    showPoints();
    showQuestionNumber();
    setButton(StartTest, Enabled, Default);
    setButton(NextQuestion, Disabled, NotDefault);
    setButton(Enter, Disabled, NotDefault);
    ChosenWord->clear();
    ComboBox1->setEditText(QString());
    TestOver->hide();
    if (GameScores* scores = others_.openScores()) {
        scores->setLeft(740);
        scores->setTop(70);
        scores->Hide();
    }
    Answer->hide();
    Banner->hide();
    Label->hide();
    StaticText1->hide();
    StaticText2->hide();
}

void Window1::StartTest_Action()
{
    // No pairs means an ordinary test: Quiz::begin takes the test as a repeating one only when the
    // list isn't empty.
    startTest({});
}

void Window1::RepeatMistakes(QList<WordPair> pairs)
{
    bringToFront();
    startTest(std::move(pairs));
}

// Both ways of starting a test meet here. The old test is cleared away and the score shown as 0
// before Setup, which may wait on other windows or give up.
void Window1::startTest(QList<WordPair> repeatedPairs)
{
    // What is left of the last test must not act on this one. A wrong last answer's clearing is
    // due anyway, so it happens now rather than over the new question.
    Timer1->fireNow();
    // A right last answer starts this timer too. Left running, it could press Next in the new test
    // before the player is ready.
    Timer3->setMode(Timer::Off);
    // A Maintenance window left open goes; one never opened is not made just to be hidden.
    if (Maintenance* maintenance = others_.openMaintenance())
        maintenance->Hide();
    StaticText1->show();
    StaticText2->show();
    // Quiz::begin resets again, but this one is needed earlier: showPoints below must read 0, and
    // the quiz must not count as running while Setup may have the Maintenance window open.
    quiz_.reset();
    showPoints();
    // Paints at once instead of at the next turn of the event loop, so the 0 is on screen before
    // Setup opens a message or reads a long list.
    NPoints->repaint();
    Setup(std::move(repeatedPairs));
}

void Window1::Setup(QList<WordPair> repeatedPairs)
{
    // False means the program is quitting, so no test begins and the controls stay as they are.
    if (!waitForEnoughPairs())
        return;
    // Must come before HandleChoices: it fills the working arrays from which the first question is
    // drawn.
    quiz_.begin(words_.rows(), std::move(repeatedPairs));
    HandleChoices();
    ComboBox1->setEnabled(true);
    ComboBox1->setFocus();
    setButton(StartTest, Disabled, NotDefault);
    NextQuestion->setDefault(false);
    // Drawing the first question has already raised the number, so this shows 1.
    showQuestionNumber();
    ComboBox1->setFocus();
}

// Asks again until the list is long enough. With 28 pairs and one added the count is 29 and the
// message returns; with 30 the loop ends. It gives up only when the program quits.
bool Window1::waitForEnoughPairs()
{
    while (words_.count() < Quiz::MinimumPairs) {
        MsgBox(u"You must have at least 30 Spanish words to play this game.  I will open the Maintenance window so "
               u"that you can add more Spanish words."_s);
        // Quitting may have begun while the message was open; another modal window must not be
        // opened then.
        if (isQuitting())
            return false;
        Maintenance& maintenance = others_.maintenance();
        maintenance.setTop(70);
        // Any other way of closing the window leads back to the count, since the player may have
        // added too few pairs or none.
        if (maintenance.ShowModal() == Window::ModalEnd::Quitting)
            return false;
    }
    return true;
}

// One question: the Spanish text of a pair not yet asked, and the English choices.
void Window1::HandleChoices()
{
    // The draw also takes the pair out of the quiz's arrays, so each call uses up a question: call
    // this once for each one shown. The choices arrive already shuffled.
    const Quiz::Question question = quiz_.nextQuestion();
    ChosenWord->setText(paintedText(question.spanish));
    // Puts the cursor at the start, without selecting, so that a text longer than the field shows
    // its beginning.
    ChosenWord->home(false);
    ComboBox1->replaceRows(question.choices);
    ComboBox1->update();
}

// Erasing the choice takes back the right to confirm it.
void Window1::ComboBox1_TextChanged()
{
    // The text also changes after an answer, when the window clears it. Enabling Enter then would
    // let the same question be judged, and scored, twice.
    if (quiz_.answerGiven())
        return;
    if (ComboBox1->currentText().isEmpty())
        setButton(Enter, Disabled, NotDefault);
    else
        setButton(Enter, Enabled, Default);
}

void Window1::Enter_Action()
{
    // The score changes inside judge, so showPoints must follow it: from 20 points a right answer
    // gives 25, a wrong one 19.
    const Quiz::Verdict verdict = quiz_.judge(ComboBox1->chosenText());
    if (!verdict.right) {
        effects_.play(effects_.Laser());
        Answer->setText(fittedText(*Answer, verdict.correctAnswer));
        // Only the last question is cleared by a timer. After an earlier wrong answer the
        // correction stays until the player presses Next.
        if (verdict.finished)
            start(Timer1);
        start(Timer2);
        Banner->setText(u"Nope!"_s);
        Banner->show();
        Answer->show();
        Label->show();
        showPoints();
    } else {
        start(Timer2);
        Banner->setText(u"Excellent!"_s);
        Banner->show();
        showPoints();
        effects_.play(effects_.OK3());
        // Only a right answer moves on by itself; after a wrong one the player decides how long to
        // read the correction.
        start(Timer3);
    }
    // The question has its answer, so Enter goes off before either branch below gives the default
    // to Next or Start Test.
    setButton(Enter, Disabled, NotDefault);
    if (verdict.finished)
        endTest(verdict.right);
    else
        setButton(NextQuestion, Enabled, Default);
}

// Closes a test after its last answer was judged. The quiz keeps score and answers until the next
// reset, so they can still be recorded and compared here.
void Window1::endTest(bool rightAnswer)
{
    TestOver->show();
    // After a wrong answer the question stays beside its correction, and Timer1_Action does this
    // same clearing later.
    if (rightAnswer) {
        ComboBox1->setEditText(QString());
        ComboBox1->setEnabled(false);
        ChosenWord->clear();
    }
    // Built from whole seconds because a TestRecord keeps its end to the second. Every finished
    // test is recorded, whatever its score and also when it repeats mistakes.
    history_.record(quiz_.finishedTest(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC)));
    // Sets the flag that newHighScore() reads on the next line.
    CheckScore();
    if (quiz_.newHighScore()) {
        effects_.play(effects_.Applause());
        Congratulations& congratulations = others_.congratulations();
        // This runs at each new high score and may meet the same window again; without the unique
        // connection one entry would call the slot several times.
        connect(&congratulations, &Congratulations::entryMade, this, &Window1::Congratulations_EntryMade,
                Qt::UniqueConnection);
        congratulations.setTop(70);
        congratulations.setLeft(600);
        congratulations.offer(quiz_.points());
    }
    setButton(NextQuestion, Disabled, NotDefault);
    setButton(StartTest, Enabled, Default);
    StaticText1->hide();
    StaticText2->hide();
}

void Window1::CheckScore()
{
    // The table is passed as a function, so it isn't asked after a repeating test or a score of 0
    // or less. A tie doesn't enter: against a tenth score of 60, 60 stays out and 61 gets in.
    quiz_.checkScore([this] { return scores_.tenthScore(); });
}

void Window1::Congratulations_EntryMade()
{
    quiz_.entryMade();
    TestOver->hide();
}

void Window1::NextQuestion_Action()
{
    // Moving on by hand ends the wait after a right answer; left running, it would move on from
    // the next question before its right answer had been read.
    Timer3->setMode(Timer::Off);
    setButton(NextQuestion, Disabled, NotDefault);
    ComboBox1->setCurrentIndex(-1);
    // Cleared before HandleChoices, while the last answer still counts as given, so
    // ComboBox1_TextChanged leaves the buttons alone.
    ComboBox1->setEditText(QString());
    ChosenWord->clear();
    // Timer2 runs longer than Timer3, so after a right answer the banner is usually still up when
    // the next question comes.
    Banner->hide();
    Label->hide();
    Answer->hide();
    HandleChoices();
    // After HandleChoices, which raises the number.
    showQuestionNumber();
}

// The delayed end of a test whose last answer was wrong. startTest fires it early when a new test
// begins first.
void Window1::Timer1_Action()
{
    Answer->hide();
    Label->hide();
    ComboBox1->setEditText(QString());
    ComboBox1->setEnabled(false);
    ChosenWord->clear();
}

void Window1::Timer2_Action()
{
    Banner->hide();
}

void Window1::Timer3_Action()
{
    // Goes through the button, so moving on by itself takes the same path as a click and ends in
    // NextQuestion_Action.
    NextQuestion->Push();
}

// Ends the test without scoring it; the timers run out on their own.
void Window1::Quit_Action()
{
    // The reset drops the answers given so far, and only endTest records a test, so one that is
    // quit leaves no trace in the history.
    Initialize();
}

void Window1::Kagi_Action()
{
    ShowURL(OutsideAddresses::OrderPage);
}

void Window1::showPoints()
{
    NPoints->setText(Str(quiz_.points()));
}

void Window1::showQuestionNumber()
{
    QuestionNo->setText(Str(quiz_.questionNumber()));
}

void Window1::getPlist()
{
    sound_.load();
}

void Window1::savePlist()
{
    sound_.save();
}

bool Window1::_FilePrintHelp_Action()
{
    return others_.printHelp();
}

bool Window1::_SoundSpeakSpanish_Action()
{
    // The quiz still holds the last Spanish text after the test, so it is running(), not the text,
    // that decides whether there is a question to speak.
    if (!quiz_.running())
        return false;
    voice_.speak(quiz_.askedSpanish());
    return true;
}
