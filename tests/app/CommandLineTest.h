// The command line and the display check, decided before Qt's application object exists.
#pragma once

#include <QObject>

class CommandLineTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decidesBeforeStart_data();
    void decidesBeforeStart();
    void optionsLeftAfterQt_data();
    void optionsLeftAfterQt();
    void speechIsWantedUnlessTurnedOff_data();
    void speechIsWantedUnlessTurnedOff();
    void helpNamesTheGameAndItsOptions();
    void versionIsTheAboutBoxs();
    void noDisplayIsOneLine();
};
