// The table of Load File's readers: every form in it recognised from its head or text and read,
// and a plain tab-delimited file that only looks like another form loaded as it stands.
#pragma once

#include <QObject>

class FormReadersTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFormIsRecognisedAndRead_data();
    void everyFormIsRecognisedAndRead();
    void rowLinesThatLookOddLoadVerbatim_data();
    void rowLinesThatLookOddLoadVerbatim();
};
