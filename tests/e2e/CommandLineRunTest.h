// The built program's command line, and a start without a display.
#pragma once

#include <QObject>

class CommandLineRunTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void noDisplayEndsInOneLine();
    void unknownOptionEndsTheStart_data();
    void unknownOptionEndsTheStart();
    void helpAllListsQtsOptions();
    void qtsOptionsStartTheGame();
};
