// Modal messages: MsgBox, MessageDialog and Beep.
#pragma once

#include <QString>

// Results of MsgBox.
inline constexpr int MsgBoxOK = 1;
inline constexpr int MsgBoxCancel = 2;

// The parts of a MsgBox code, added together: the buttons, the icon and the default button.
namespace MsgBoxCode {
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int StopIcon = 16;
inline constexpr int QuestionIcon = 32;
inline constexpr int CautionIcon = 48;
inline constexpr int NoteIcon = 64;
inline constexpr int SecondButtonDefault = 256;
// A last chance before something is thrown away: Cancel is what Return presses.
inline constexpr int ConfirmLoss = OKCancel + CautionIcon + SecondButtonDefault;
} // namespace MsgBoxCode

// Shows text in a modal message box and returns the button pressed; code is made of MsgBoxCode's
// parts.
int MsgBox(const QString& text, int code = MsgBoxCode::OKOnly, const QString& title = {});

// Shows a message box once the event loop runs, after the windows of the start-up. The text
// goes to the error output at once, so a program ended before then still tells it.
void MsgBoxLater(const QString& text, int code = MsgBoxCode::OKOnly);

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
