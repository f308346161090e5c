// The high-score table on its own, without a window: entering, the tenth score and re-reading.
#pragma once

#include "tests/support/FileFixture.h"

#include <QObject>

class HighScoreTableTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup() { fixture_.cleanup(); }

    void enterKeepsTheBestTen_data();
    void enterKeepsTheBestTen();
    void tenthScoreIsTheLastPlace();
    void fileIsReadAgainOnlyForAWindowAfterAClose();

private:
    FileFixture fixture_;
};
