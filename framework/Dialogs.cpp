// Modal messages: MsgBox, MessageDialog and Beep.
#include "framework/widgets/Dialogs.h"

#include "framework/core/TestSeams.h"
#include "framework/widgets/Application.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::Icon iconFor(int code)
{
    switch (code & 0x70) {
    case MsgBoxCode::StopIcon:
        return QMessageBox::Critical;
    case MsgBoxCode::QuestionIcon:
        return QMessageBox::Question;
    case MsgBoxCode::CautionIcon:
        return QMessageBox::Warning;
    case MsgBoxCode::NoteIcon:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QStyle::StandardPixmap iconFor(MessageDialog::Icon icon)
{
    switch (icon) {
    case MessageDialog::Caution:
        return QStyle::SP_MessageBoxWarning;
    case MessageDialog::Stop:
        return QStyle::SP_MessageBoxCritical;
    case MessageDialog::Question:
        return QStyle::SP_MessageBoxQuestion;
    case MessageDialog::Note:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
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

// The width of the message and of the explanation, as in a message box.
constexpr int TextWidth = 400;

// The explanation, whole, in an area that scrolls when it is taller than maxHeight, so that a long
// one keeps the buttons below it on the screen. It may come from outside the program: plain text only.
QWidget* explanationArea(const QString& text, int maxHeight)
{
    auto* area = new QTextEdit;
    area->setReadOnly(true);
    area->setPlainText(text);
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // In line with the message above it.
    area->document()->setDocumentMargin(0);
    area->document()->setTextWidth(TextWidth);
    const int height = int(std::ceil(area->document()->size().height()));
    area->setFixedSize(TextWidth + area->style()->pixelMetric(QStyle::PM_ScrollBarExtent), std::min(height, maxHeight));
    return area;
}

MessageDialog::Pressed pressedBy(QDialogButtonBox::ButtonRole role)
{
    switch (role) {
    case QDialogButtonBox::AcceptRole:
        return MessageDialog::Pressed::Action;
    case QDialogButtonBox::ActionRole:
        return MessageDialog::Pressed::Alternate;
    default:
        return MessageDialog::Pressed::Cancel;
    }
}

} // namespace

int MsgBox(const QString& text, int code, const QString& title)
{
    const bool withCancel = (code & 0x7) == MsgBoxCode::OKCancel;
    const bool secondDefault = withCancel && (code & 0x300) == MsgBoxCode::SecondButtonDefault;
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

    QDialog box;
    box.setWindowTitle(Title);
    auto* grid = new QGridLayout(&box);
    auto* icon = new QLabel;
    const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(box.style()->standardIcon(iconFor(Icon(IconCode))).pixmap(iconSize));
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    auto* message = new QLabel(Message);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setFixedWidth(TextWidth);
    grid->addWidget(message, 0, 1);
    if (!Explanation.isEmpty())
        grid->addWidget(explanationArea(Explanation, box.screen()->availableGeometry().height() / 2), 1, 1);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(ActionButton.Caption, QDialogButtonBox::AcceptRole)->setDefault(true);
    if (CancelButton.Visible)
        buttons->addButton(CancelButton.Caption, QDialogButtonBox::RejectRole);
    if (AlternateActionButton.Visible)
        buttons->addButton(AlternateActionButton.Caption, QDialogButtonBox::ActionRole);
    grid->addWidget(buttons, 2, 0, 1, 2);
    // Escape and the close box count as Cancel.
    Pressed pressed = Pressed::Cancel;
    QObject::connect(buttons, &QDialogButtonBox::clicked, &box, [&](QAbstractButton* button) {
        pressed = pressedBy(buttons->buttonRole(button));
        box.done(0);
    });
    box.exec();
    return pressed;
}

void Beep()
{
    if (!TestSeams::hooks::beeped())
        QApplication::beep();
}
