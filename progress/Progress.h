// The Progress window: the scores of the recorded tests drawn, the words missed most, a summary.
#pragma once

#include "framework/core/ListModel.h"
#include "framework/widgets/Controls.h"
#include "framework/widgets/Window.h"

class Listbox;
class PointChart;
class TestHistory;

class Progress final : public Window
{
    Q_OBJECT

public:
    // Shows the tests of history, and follows each test recorded while it is open.
    explicit Progress(TestHistory& history);
    static Progress& instance() { return implicitInstance<Progress>(); }

    PointChart* ScoreChart;
    ::Label* StaticText1;
    // The ten pairs missed most: the Spanish, the English, how many times, the date last missed.
    Listbox* MissedWords;
    ::Label* Summary;
    PushButton* ClearProgress;

protected:
    void Event_Open() override;

private:
    void ClearProgress_Action();
    void showTests();

    TestHistory& history_;
    ListModel missed_{nullptr, 4};
};
