// "Print Help" from the main window and the Help window: pages, footers, cancelling, shortcuts.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>
#include <QTemporaryDir>

// Qt Test runs the private slots as tests, with init before and cleanup after each run, and
// repeats a slot for each row of its _data partner; the fixture, folder and app are the state they
// share.
class HelpPrintingTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pagesAndFooters_data();
    void pagesAndFooters();
    void pageLayout();
    void typedTextIsPrinted();
    void cancellingPrintsNothingAndClosesHelp_data();
    void cancellingPrintsNothingAndClosesHelp();
    void shortcutPrintsFromMainAndHelpWindowsOnly_data();
    void shortcutPrintsFromMainAndHelpWindowsOnly();

private:
    QString pdfPath() const;

    Fixture fixture_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};
