// The update window: asks the maker's web site for the current version and offers a different one.
#pragma once

#include "framework/core/ProgramVersion.h"
#include "framework/core/Timer.h"
#include "framework/network/Http.h"
#include "framework/widgets/Controls.h"
#include "framework/widgets/Window.h"

#include <functional>

class updateWindow final : public Window
{
    Q_OBJECT

public:
    // version is the program's own, which the window shows or compares. closeSelfTest closes the
    // Self Test window, if it is open, as the check starts.
    updateWindow(const ProgramVersion& version, std::function<void()> closeSelfTest);
    static updateWindow& instance() { return implicitInstance<updateWindow>(); }

    // When true, finding the current version closes the window without telling the player.
    bool automaticCheck = false;

    Label* StaticText1;
    ProgressBar* ProgressBar1;
    HTTPSocket* hp;
    PushButton* PushButton1;
    // Ends a check that has had no whole answer within 30 seconds.
    Timer* Deadline;

    // Offers newVersion and acts on the player's answer.
    void askUpgrade(const QString& newVersion, const QString& description, const QString& downloadAddress,
                    bool freeUpgrade);

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void hp_PageReceived(const QString& url, int status, const InternetHeaders& headers, const QString& content);
    void hp_Error(int code);
    void PushButton1_Action();
    void Deadline_Action();
    void reportCurrentVersion();

    ProgramVersion version_;
    std::function<void()> closeSelfTest_;
};
