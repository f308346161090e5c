// The command line and the display, settled before the game starts: the answers it prints.
#pragma once

#include "app/CommandLineOptions.h"

#include <QString>
#include <QStringList>

#include <optional>

// Prints the answer that needs no window; the exit status, or nullopt when the game starts.
std::optional<int> answerBeforeStart(int& argc, char* argv[]);

// Ends the start with status 1 on an unknown option, and lists Qt's options too for --help-all,
// which only the application object knows. Nullopt when the game starts.
std::optional<int> answerOptionsLeft(const QStringList& arguments);

QString versionText();
QString noDisplayText();
