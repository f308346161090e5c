// The program's start-up, in its fixed order.
#pragma once

#include "app/App.h"

#include <memory>
#include <optional>

class OneCopy;

struct StartOptions
{
    // Look for a Spanish voice once the main window shows.
    bool speech = true;
};

// Makes the application object with its data, menu bar and handlers, then opens the main window
// and raises the application's Open event.
std::unique_ptr<App> startLexorino(const StartOptions& options = {});

// Settles whether this start runs, as the one copy on the preferences folder. When another copy
// runs there, that one brings its main window to the front and this start ends with the status
// returned: 0, or 1 after telling the player that the running copy did not answer.
std::optional<int> settleOneCopy(OneCopy& copy);
