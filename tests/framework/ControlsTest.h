// Controls made from a window's table: name, place, font, colour, alignment and visibility.
#pragma once

#include <QObject>

class ControlsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelFollowsItsTable_data();
    void labelFollowsItsTable();
    void tableFontsShowTheirStandIns_data();
    void tableFontsShowTheirStandIns();
    void comboBoxKeepsItsRowsWhenTextIsTyped();
    void textFieldKeepsTextOnOneLine();
};
