// Printing the Help window's text: the one procedure behind "Print Help" in every window that offers it.
#pragma once

// Prints the Help window's text in pages with a footer of page number and time stamp, then closes
// the Help window, also when the player cancels. Always true: the command has been handled.
bool printHelpText();
