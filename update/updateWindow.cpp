// The update window: asks the maker's web site for the current version and offers a different one.
#include "update/updateWindow.h"

#include "base/OutsideAddresses.h"
#include "framework/core/Text.h"
#include "framework/widgets/Desktop.h"
#include "framework/widgets/Dialogs.h"
#include "update/UpdateText.h"

using namespace Qt::StringLiterals;

// Only builds the controls and connects the handlers; the request itself starts in Event_Open,
// when every handler is in place.
updateWindow::updateWindow(const ProgramVersion& version, std::function<void()> closeSelfTest)
    : Window({.title = u"Update"_s, .width = 300, .height = 120, .minimizeBox = true, .movableModal = true}),
      version_(version), closeSelfTest_(std::move(closeSelfTest))
{
    StaticText1 = add<Label>(u"StaticText1"_s, Place{20, 19, 266, 20}, u"Checking for updates..."_s, Style{.size = 12});
    ProgressBar1 = add<ProgressBar>(u"ProgressBar1"_s, Place{20, 46, 260, 12}, 100);
    hp = new HTTPSocket(this);
    PushButton1 = add<PushButton>(u"PushButton1"_s, Place{208, 80, 72, 20}, u"Cancel"_s, Style{.font = {}, .size = 13});
    // The period is in milliseconds. The timer's mode is left to Event_Open, which arms it for one
    // shot.
    Deadline = new Timer(this, u"Deadline"_s, 30000);
    PushButton1->setDefault(true);
    PushButton1->setCancel(true);
    ProgressBar1->setAccessibleName(u"Update check progress"_s);

    connect(hp, &HTTPSocket::PageReceived, this, &updateWindow::hp_PageReceived);
    connect(hp, &HTTPSocket::Error, this, &updateWindow::hp_Error);
    connect(PushButton1, &PushButton::action, this, &updateWindow::PushButton1_Action);
    connect(Deadline, &Timer::action, this, &updateWindow::Deadline_Action);
}

void updateWindow::Event_Open()
{
    // With a maximum of 0 the bar shows activity without an amount, since the check reports no
    // progress.
    ProgressBar1->setMaximum(0);
    // Armed before the request, so that an error reported at once by Get finds a timer to turn off
    // and leaves none running.
    Deadline->setMode(Timer::Single);
    hp->Get(OutsideAddresses::UpdateDescription);
    closeSelfTest_();
}

// Stops both sources of later calls, the timer and the socket, so that neither reports to a window
// that has closed.
void updateWindow::Event_Close()
{
    Deadline->setMode(Timer::Off);
    hp->abort();
}

void updateWindow::hp_PageReceived(const QString&, int status, const InternetHeaders&, const QString& content)
{
    // Must come before any message box or dialog below: the timer could otherwise run out while
    // the player reads it and report a time-out for a check that was answered.
    Deadline->setMode(Timer::Off);
    // An error page or a login page in place of the description is a failure, not a version.
    if (status < 200 || status > 299) {
        // The HTTP status becomes the code in the message: a 404 page ends as "(Code: 404)".
        hp_Error(status);
        return;
    }
    // A hand-edited description may set the number on a line of its own.
    const QString version = returnValue(content, u"CurrentVersion"_s).trimmed();
    // After trimming, a value of blanks alone counts as no version too, and is reported under a
    // code of its own.
    if (version.isEmpty()) {
        hp_Error(NoCurrentVersionCode);
        return;
    }
    const QString description = returnValue(content, u"Description"_s);
    const bool freeUpgrade = textEquals(returnValue(content, u"Free"_s), u"Yes"_s);
    ProgressBar1->setVisible(false);

    if (isCurrentVersion(version, version_.major, version_.minor, version_.bug))
        reportCurrentVersion();
    else
        askUpgrade(version, description, OutsideAddresses::DownloadPage, freeUpgrade);
}

void updateWindow::reportCurrentVersion()
{
    StaticText1->setText(u"This version is current."_s);
    // Draw the new text now, so that it shows behind the message box.
    StaticText1->repaint();
    // An automatic check skips the box and goes straight to closing the window.
    if (!automaticCheck)
        MsgBox(u"You are using the current version. No update is available."_s);
    Close();
}

void updateWindow::askUpgrade(const QString& newVersion, const QString& description, const QString& downloadAddress,
                              bool freeUpgrade)
{
    MessageDialog dialog;
    dialog.Title = u"New version available!"_s;
    dialog.Message = newVersionMessage(newVersion, version_.shortVersion, freeUpgrade);
    dialog.Explanation = description;
    dialog.CancelButton.Visible = true;
    dialog.AlternateActionButton = {u"Go to Website"_s, true};
    dialog.IconCode = MessageDialog::Question;

    // Only the website button leaves this window open; the other two answers close it.
    switch (dialog.ShowModal()) {
    case MessageDialog::Pressed::Action:
        ShowURL(downloadAddress);
        Close();
        break;
    case MessageDialog::Pressed::Alternate:
        ShowURL(OutsideAddresses::HomePage);
        break;
    case MessageDialog::Pressed::Cancel:
        Close();
        break;
    }
}

// The common end of a failed check: socket errors, a bad status, a description without a version
// and the deadline all come here.
void updateWindow::hp_Error(int code)
{
    Deadline->setMode(Timer::Off);
    Beep();
    MsgBox(u"There was a communication error "_s + u"with the website. Please try "_s + u"again later. (Code: "_s +
           Str(code) + u")"_s);
    Close();
}

// Closing is enough to cancel a running check, as Event_Close aborts the request.
void updateWindow::PushButton1_Action()
{
    Close();
}

// A server that never answers, a TLS handshake that never ends, a head that never ends.
void updateWindow::Deadline_Action()
{
    // Dropped before the message box opens, so that a late answer is not handled behind it.
    hp->abort();
    hp_Error(HTTPSocket::TimedOut);
}
