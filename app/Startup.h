// The program's start-up, in its fixed order.
#pragma once

#include "app/App.h"

#include <memory>

// Initialises the shared state, makes the application object with its menu bar and handlers,
// then opens the main window and raises the application's Open event.
std::unique_ptr<App> startLexorino();
