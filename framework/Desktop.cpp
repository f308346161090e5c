// What the program asks of the desktop: opening addresses and reading the keyboard's state.
#include "framework/widgets/Desktop.h"

#include "framework/core/TestSeams.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

void ShowURL(const QString& address)
{
    const QUrl url(address);
    if (!TestSeams::hooks::urlShown(url))
        QDesktopServices::openUrl(url);
}

namespace Keyboard {

bool AsyncKeyDown(int keyCode)
{
    if (keyCode != Shift)
        return false;
    if (const auto held = TestSeams::hooks::shiftHeld())
        return *held;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

} // namespace Keyboard
