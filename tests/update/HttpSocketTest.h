// The HTTP client against a local server: pages, errors, the size limits, redirects and dropped requests.
#pragma once

#include "tests/support/FileFixture.h"
#include "tests/update/LocalHttpServer.h"

#include <QObject>

#include <memory>

class HttpSocketTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pageReceivedWithAnyStatus_data();
    void pageReceivedWithAnyStatus();
    void contentIsLimited_data();
    void contentIsLimited();
    void repliesAreReadAsSent_data();
    void repliesAreReadAsSent();
    void endlessHeadIsCutOff();
    void redirects_data();
    void redirects();
    void refusedConnectionIsAnError();
    void droppedRequestReportsNothing();
    void newGetDropsTheRunningRequest();

private:
    FileFixture fixture_;
    std::unique_ptr<LocalHttpServer> server_;
};
