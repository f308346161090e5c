// The application object and the menu commands it serves.
#pragma once

#include "base/SpanishVoice.h"
#include "framework/Application.h"
#include "scores/HighScoreTable.h"
#include "wordlist/WordList.h"

class App final : public Application
{
    Q_OBJECT

public:
    // Installs MenuBar1 as the default bar and registers the menu handlers.
    App();
    // The windows go before the tables they show.
    ~App() override;

    // Brings the program up: the main window, then the application's Open event.
    void launch();

protected:
    void Event_Open() override;

private:
    bool _HelpShow_Action();
    bool _MaintenanceShow_Action();
    bool _CheckForUpdateCheckNow_Action();
    bool _SoundOn_Action();
    bool _SoundOff_Action();
    bool _ScoresShowScores_Action();
    bool _LexorinoHelpAbout_Action();

    // The program's data, shared by the windows that show it.
    HighScoreTable scores_;
    WordList words_;
    SpanishVoice voice_;
};
