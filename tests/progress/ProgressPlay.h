// Starting the game with a record of tests, and reading back what it recorded.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QByteArray>

#include <functional>
#include <memory>

class Window1;

// Starts the program with the word-list file's bytes and, unless empty, the record's.
std::unique_ptr<App> startWithRecord(const Fixture& fixture, const QByteArray& wordList,
                                     const QByteArray& history = {});

// The record's lines after the header, each split into its cells.
QList<QStringList> recordedLines(const Fixture& fixture);
// Notes the Spanish of the question on show, then answers it as right says.
void answerAndNote(Window1& window, QStringList& asked, bool right);
// Chooses Repeat Mistakes and answers each of the test's twenty questions as right says of its
// Spanish, noting each Spanish asked. Stops at the first failure.
void playRepeatTest(Window1& window, QStringList& asked, const std::function<bool(const QString&)>& right);
