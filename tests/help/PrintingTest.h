// The printing service: print dialog, page context in points, and the styled-text printer.
#pragma once

#include "tests/support/Fixture.h"

#include <QObject>
#include <QTemporaryDir>

// Qt Test calls init and cleanup around each run, and init makes the folder in which pdfPath names
// the output file. The blocksHoldWholeLinesInOrder test runs once for each row of its _data slot.
class PrintingTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { fixture_.cleanup(); }

    void cancelledDialogGivesNoPageContext();
    void printerThatCannotStartIsReported();
    void drawsStringsInPointsOnEveryPage();
    void fontsFollowTheSettings();
    void blocksHoldWholeLinesInOrder_data();
    void blocksHoldWholeLinesInOrder();
    void wrapsAtWordBoundariesInTheColumn();
    void lineTallerThanTheBlockStillAdvances();

private:
    QString pdfPath() const;

    Fixture fixture_;
    std::unique_ptr<QTemporaryDir> folder_;
};
