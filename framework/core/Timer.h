// Single-shot timers that a window declares among its controls.
#pragma once

#include <QObject>
#include <QTimer>

class Timer final : public QObject
{
    Q_OBJECT

public:
    enum Mode { Off = 0, Single = 1 };

    Timer(QObject* parent, const QString& name, int period);

    Mode mode() const;
    // Setting Single starts the period afresh, also when the timer is already counting.
    void setMode(Mode mode);
    int period() const;

    // Expires now if the timer is counting; false when it was off.
    bool fireNow();

Q_SIGNALS:
    void action();

private:
    void expire();

    QTimer timer_;
};
