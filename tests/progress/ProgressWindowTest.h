// The Progress window: the chart of the recorded scores, the words missed most, the summary line,
// its description for screen readers, and clearing the record.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class Progress;

class ProgressWindowTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void showsTheRecord();
    void summaryLine_data();
    void summaryLine();
    void followsATestEndedWhileOpen();
    void clearProgress_data();
    void clearProgress();

private:
    // Starts the game with the record and opens the window from the Scores menu.
    Progress& openWith(const QByteArray& history);

    Fixture fixture_;
    std::unique_ptr<App> app_;
};
