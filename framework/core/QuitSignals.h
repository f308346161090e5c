// Turns the system's requests to end the program (SIGTERM, SIGINT, SIGHUP) into an event.
#pragma once

#include <QObject>

class QSocketNotifier;

class QuitSignals final : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent);

Q_SIGNALS:
    // Raised on the event thread after one of the signals arrived.
    void received();

private:
    void drain();

    QSocketNotifier* notifier_;
};
