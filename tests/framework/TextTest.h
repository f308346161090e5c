// The text functions and the framework's text equality.
#pragma once

#include <QObject>

class TextTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void val_data();
    void val();
    void format_data();
    void format();
    void nthField_data();
    void nthField();
    void inStrAndMid_data();
    void inStrAndMid();
    void textEquality_data();
    void textEquality();
};
