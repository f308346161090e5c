// Printing the Help window's text: the one procedure behind "Print Help" in every window that offers it.
#pragma once

#include <functional>

class Help;

// Prints the Help window's text in pages with a footer of page number and time stamp, then closes
// the Help window, also when the player cancels. Always true: the command has been handled.
// helpWindow gives the Help window, made if need be; it is asked once the printer dialog has been
// answered, so that no Help window shows behind the dialog.
bool printHelpText(const std::function<Help&()>& helpWindow);
