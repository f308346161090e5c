// Messages, the desktop services and the random source, through their test seams.
#pragma once

#include "tests/support/Fixture.h"

#include <QObject>

// Qt Test runs init and cleanup around each test slot and each of its rows; a slot ending in _data
// only supplies the rows for the test it is named after.
class ServicesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup() { fixture_.cleanup(); }

    void msgBoxAnswersFromTheScript_data();
    void msgBoxAnswersFromTheScript();
    void unscriptedMessageGetsTheDefaultAnswerAndIsRecorded_data();
    void unscriptedMessageGetsTheDefaultAnswerAndIsRecorded();
    void messageDialogReportsTheButtonPressed();
    void desktopRequestsAreRecorded();
    void shiftKeyCanBeHeld();
    void seededRandomSourceRepeats();

private:
    Fixture fixture_;
};
