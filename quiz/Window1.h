// The main window: the test is played here; closing it saves and quits.
#pragma once

#include "framework/core/Timer.h"
#include "framework/widgets/Controls.h"
#include "framework/widgets/Window.h"
#include "quiz/Quiz.h"

#include <functional>

class Congratulations;
class GameScores;
class HighScoreTable;
class Maintenance;
class SoundEffects;
class SoundSetting;
class SpanishVoice;
class TestHistory;
class WordList;

class Window1 final : public Window
{
    Q_OBJECT

public:
    // The other windows, which App makes and hands over: openScores and openMaintenance give a
    // window only if it is open, as the main window only hides it; the others make it if need be.
    struct OtherWindows
    {
        std::function<GameScores*()> openScores;
        std::function<Maintenance*()> openMaintenance;
        std::function<Maintenance&()> maintenance;
        std::function<Congratulations&()> congratulations;
        // "Print Help", as the Help window prints.
        std::function<bool()> printHelp;
    };

    // The window plays tests of quiz on words, records each finished one in history, enters high
    // scores into scores, plays effects as sound says, speaks a question's Spanish with voice, and
    // reaches the other windows through others.
    Window1(Quiz& quiz, WordList& words, TestHistory& history, HighScoreTable& scores, SoundSetting& sound,
            SoundEffects& effects, SpanishVoice& voice, OtherWindows others);
    static Window1& instance() { return implicitInstance<Window1>(); }

    // The rules of the test on show.
    const Quiz& quiz() const { return quiz_; }

    // Starts a Repeat Mistakes test, which asks these pairs first, as Start Test starts a test.
    void RepeatMistakes(QList<WordPair> pairs);

    // The control named Label hides the class of that name inside this class, hence ::Label.
    TextField* ChosenWord;
    ::Label* StaticText1;
    ::Label* StaticText2;
    PushButton* Enter;
    ::Label* StaticText5;
    ::Label* NPoints;
    PushButton* Quit;
    PushButton* StartTest;
    ::Label* Banner;
    ComboBox* ComboBox1;
    ::Label* StaticText9;
    ::Label* QuestionNo;
    Timer* Timer1;
    ::Label* Answer;
    ::Label* Label;
    PushButton* NextQuestion;
    Timer* Timer2;
    Timer* Timer3;
    ::Label* TestOver;
    PushButton* Kagi;

Q_SIGNALS:
    // The window has closed, having saved the player's files: the program ends with it.
    void closed();

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void Enter_Action();
    void Quit_Action();
    void StartTest_Action();
    void ComboBox1_TextChanged();
    void Timer1_Action();
    void NextQuestion_Action();
    void Timer2_Action();
    void Timer3_Action();
    void Kagi_Action();
    void Congratulations_EntryMade();

    bool _FilePrintHelp_Action();
    bool _SoundSpeakSpanish_Action();
    void Initialize();
    void getPlist();
    void savePlist();
    void CheckScore();
    void HandleChoices();
    void Setup(QList<WordPair> repeatedPairs);

    // Waits, through the modal Maintenance window, until the list has enough pairs for a test.
    // False when the program quit meanwhile.
    bool waitForEnoughPairs();
    void startTest(QList<WordPair> repeatedPairs);
    void endTest(bool rightAnswer);
    void showPoints();
    void showQuestionNumber();

    // The rules of the test on show; the window shows what it answers.
    Quiz& quiz_;
    WordList& words_;
    TestHistory& history_;
    HighScoreTable& scores_;
    SoundSetting& sound_;
    SoundEffects& effects_;
    SpanishVoice& voice_;
    OtherWindows others_;
};
