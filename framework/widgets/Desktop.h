// What the program asks of the desktop: opening addresses and reading the keyboard's state.
#pragma once

#include <QString>

// Hands a web or mail address to the system, which opens it in the user's browser or mail program.
void ShowURL(const QString& address);

namespace Keyboard {
inline constexpr int Shift = 0x38;

// Whether the key of that code is held down at this moment; the program asks only for Shift.
bool AsyncKeyDown(int keyCode);
} // namespace Keyboard
