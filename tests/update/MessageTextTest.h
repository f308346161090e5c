// The real message dialog, shown before any test switches the seams on.
#pragma once

#include <QObject>

class MessageTextTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void explanationIsPlainTextWithTheButtonsOnScreen_data();
    void explanationIsPlainTextWithTheButtonsOnScreen();
};
