// The application object: it makes the program's data, gives each window the data it shows and
// the other windows it reaches, and serves the menu commands of the application.
#pragma once

#include "base/SoundEffects.h"
#include "base/SoundSetting.h"
#include "base/SpanishVoice.h"
#include "framework/widgets/Application.h"
#include "progress/TestHistory.h"
#include "quiz/Quiz.h"
#include "scores/HighScoreTable.h"
#include "wordlist/WordList.h"

class MenuBar2;

class App final : public Application
{
    Q_OBJECT

public:
    // Installs MenuBar1 as the default bar, registers the menu handlers and the windows' makers.
    App();
    // The windows go before the data they show.
    ~App() override;

    // Brings the program up: the main window, then the application's Open event; then, after the
    // first frame, the search for a Spanish voice when speech is wanted.
    void launch(bool speech);

    // The program's data, one of each.
    WordList& words() { return words_; }
    HighScoreTable& scores() { return scores_; }
    TestHistory& history() { return history_; }
    SoundSetting& soundSetting() { return sound_; }
    SoundEffects& soundEffects() { return effects_; }
    Quiz& quiz() { return quiz_; }

protected:
    void Event_Open() override;

private:
    void setWindowMakers();
    void showSoundSetting(bool on);

    bool _HelpShow_Action();
    bool _MaintenanceShow_Action();
    bool _CheckForUpdateCheckNow_Action();
    bool _SoundOn_Action();
    bool _SoundOff_Action();
    bool _ScoresShowScores_Action();
    bool _LexorinoHelpAbout_Action();
    bool _ScoresRepeatMistakes_Action();
    bool _ScoresShowProgress_Action();

    HighScoreTable scores_;
    WordList words_;
    TestHistory history_;
    SoundSetting sound_;
    SoundEffects effects_{sound_};
    Quiz quiz_;
    SpanishVoice voice_;
    // The Help window's bar, made with the first Help window.
    MenuBar2* helpBar_ = nullptr;
};
