// Starts on a preferences folder that a running copy holds: the built program, as separate processes.
#pragma once

#include <QObject>

class SecondStartTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStartBringsTheFirstForward();
    void startsAtTheSameMomentLeaveOneCopy();
    void killedCopyNeverBlocksAStart();
};
