// The update check, run from the Self Test window against a local server.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"
#include "tests/update/LocalHttpServer.h"
#include "update/updateWindow.h"

#include <QObject>
#include <QPointer>

#include <memory>

class UpdateWindowTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void openingStartsTheCheckAndClosesSelfTest();
    void currentVersion_data();
    void currentVersion();
    void automaticCheckFindsTheCurrentVersionSilently();
    void newVersionIsOffered_data();
    void newVersionIsOffered();
    void descriptionIsShownAsItStands_data();
    void descriptionIsShownAsItStands();
    void offerAnswers_data();
    void offerAnswers();
    void communicationErrors_data();
    void communicationErrors();
    void stalledChecksEndAsErrors_data();
    void stalledChecksEndAsErrors();
    void cancelWhileWaiting_data();
    void cancelWhileWaiting();

private:
    // Presses "Check for Updates"; returns once the update window has closed.
    void checkForUpdates();

    Fixture fixture_;
    std::unique_ptr<App> app_;
    std::unique_ptr<LocalHttpServer> server_;
    // The update window, caught when its request reaches the server.
    QPointer<updateWindow> window_;
};
