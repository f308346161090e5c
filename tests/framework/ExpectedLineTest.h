// The line a peer on the local socket must send, judged as its bytes arrive.
#pragma once

#include <QObject>

class ExpectedLineTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void judgedAsTheBytesArrive_data();
    void judgedAsTheBytesArrive();
};
