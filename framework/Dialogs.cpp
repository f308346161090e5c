// Modal messages: MsgBox, MessageDialog and Beep.
#include "framework/Dialogs.h"

#include "framework/Application.h"
#include "framework/TestSeams.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::Icon iconFor(int code)
{
    switch (code & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::Icon iconFor(MessageDialog::Icon icon)
{
    switch (icon) {
    case MessageDialog::Caution:
        return QMessageBox::Warning;
    case MessageDialog::Stop:
        return QMessageBox::Critical;
    case MessageDialog::Question:
        return QMessageBox::Question;
    case MessageDialog::Note:
        break;
    }
    return QMessageBox::Information;
}

// While the system ends the program a message is written to the error output and gets its
// default answer: waiting for a player who is not there would keep the program from ending.
std::optional<int> unattendedAnswer(const QString& text, int defaultAnswer)
{
    if (!Application::exists() || !Application::instance().isUnattended())
        return std::nullopt;
    qWarning("%s", qPrintable(text));
    return defaultAnswer;
}

} // namespace

int MsgBox(const QString& text, int code, const QString& title)
{
    const bool withCancel = (code & 0x7) == 1;
    const bool secondDefault = withCancel && (code & 0x300) == 256;
    const int defaultAnswer = secondDefault ? MsgBoxCancel : MsgBoxOK;
    if (const auto scripted = TestSeams::hooks::messageAnswer(text, defaultAnswer))
        return *scripted;
    if (const auto unattended = unattendedAnswer(text, defaultAnswer))
        return *unattended;

    QMessageBox box(iconFor(code), title.isEmpty() ? QApplication::applicationDisplayName() : title, text,
                    QMessageBox::Ok | (withCancel ? QMessageBox::Cancel : QMessageBox::NoButton));
    box.setDefaultButton(secondDefault ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? MsgBoxOK : MsgBoxCancel;
}

void MsgBoxLater(const QString& text, int code)
{
    qWarning("%s", qPrintable(text));
    // Dropped with the application object: a quit before the event loop runs has no one to tell.
    QObject* context = Application::exists() ? static_cast<QObject*>(&Application::instance()) : qApp;
    QTimer::singleShot(0, context, [text, code] {
        if (!Application::exists() || !Application::instance().isQuitting())
            MsgBox(text, code);
    });
}

MessageDialog::Pressed MessageDialog::ShowModal() const
{
    const int defaultAnswer = int(Pressed::Action);
    // The record holds what the player reads: the message and, below it, the explanation.
    const QString shown = Explanation.isEmpty() ? Message : Message + u"\n\n"_s + Explanation;
    if (const auto scripted = TestSeams::hooks::messageAnswer(shown, defaultAnswer))
        return Pressed(*scripted);
    if (const auto unattended = unattendedAnswer(shown, defaultAnswer))
        return Pressed(*unattended);

    QMessageBox box(iconFor(Icon(IconCode)), Title, Message);
    box.setInformativeText(Explanation);
    box.setTextFormat(Qt::PlainText);
    // The explanation may come from outside the program: never read it as rich text.
    if (auto* explanation = box.findChild<QLabel*>(u"qt_msgbox_informativelabel"_s))
        explanation->setTextFormat(Qt::PlainText);
    QPushButton* action = box.addButton(ActionButton.Caption, QMessageBox::AcceptRole);
    QPushButton* cancel = CancelButton.Visible ? box.addButton(CancelButton.Caption, QMessageBox::RejectRole) : nullptr;
    QPushButton* alternate =
        AlternateActionButton.Visible ? box.addButton(AlternateActionButton.Caption, QMessageBox::ActionRole) : nullptr;
    box.setDefaultButton(action);
    box.exec();
    if (cancel && box.clickedButton() == cancel)
        return Pressed::Cancel;
    if (alternate && box.clickedButton() == alternate)
        return Pressed::Alternate;
    return box.clickedButton() == action ? Pressed::Action : Pressed::Cancel;
}

void Beep()
{
    if (!TestSeams::hooks::beeped())
        QApplication::beep();
}
