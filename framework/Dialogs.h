// Modal messages: MsgBox, MessageDialog and Beep.
#pragma once

#include <QString>

// Results of MsgBox.
inline constexpr int MsgBoxOK = 1;
inline constexpr int MsgBoxCancel = 2;

// Shows text in a modal message box and returns the button pressed. The code adds up the buttons
// (0 OK, 1 OK and Cancel), the icon (16 stop, 32 question, 48 caution, 64 note) and the default
// button (0 the first, 256 the second).
int MsgBox(const QString& text, int code = 0, const QString& title = {});

// Shows a message box once the event loop runs, after the windows of the start-up. The text
// goes to the error output at once, so a program ended before then still tells it.
void MsgBoxLater(const QString& text, int code = 0);

// A failure that may come again at once, such as that of a save run at every keystroke: the
// player is told when it starts, and not again until an attempt has succeeded.
class FailureNotice final
{
public:
    // Whether to tell the player of this attempt's outcome.
    bool toTell(bool failed)
    {
        const bool tell = failed && !told_;
        told_ = failed;
        return tell;
    }

private:
    bool told_ = false;
};

struct MessageDialogButton
{
    QString Caption;
    bool Visible = false;
};

// A modal dialog with a message, an explanation and up to three buttons.
struct MessageDialog
{
    enum class Pressed { Action, Cancel, Alternate };
    enum Icon { Note = 0, Caution = 1, Stop = 2, Question = 3 };

    QString Title;
    QString Message;
    QString Explanation;
    int IconCode = Note;
    MessageDialogButton ActionButton{QStringLiteral("OK"), true};
    MessageDialogButton CancelButton{QStringLiteral("Cancel"), false};
    MessageDialogButton AlternateActionButton;

    Pressed ShowModal() const;
};

void Beep();
