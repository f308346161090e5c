// The common frame of a benchmark program: an offscreen application with a fresh preferences
// folder, the test seams on, the application object made, results reported against floors.
#pragma once

#include <QString>

#include <functional>
#include <string>

class App;

// Whether the frame makes one application object for the whole run, or each benchmark makes and
// destroys its own.
enum class AppObject { Shared, OwnedByBenchmarks };

// The application object the frame made for the whole run.
App& sharedApp();

// prepare runs before the application object is made, with the preferences folder's path.
int runBenchmarks(int argc, char* argv[], const std::function<void(const QString&)>& prepare,
                  std::function<std::string(const std::string&)> floorOf, AppObject appObject = AppObject::Shared);
