// Single-shot timers that a window declares among its controls.
#include "framework/core/Timer.h"

// Wraps a single-shot QTimer whose timeout and fireNow() both pass through expire(), which emits
// action().
Timer::Timer(QObject* parent, const QString& name, int period) : QObject(parent)
{
    setObjectName(name);
    timer_.setSingleShot(true);
    timer_.setInterval(period);
    connect(&timer_, &QTimer::timeout, this, &Timer::expire);
}

Timer::Mode Timer::mode() const
{
    return timer_.isActive() ? Single : Off;
}

void Timer::setMode(Mode mode)
{
    if (mode == Single)
        timer_.start();
    else
        timer_.stop();
}

int Timer::period() const
{
    return timer_.interval();
}

bool Timer::fireNow()
{
    if (!timer_.isActive())
        return false;
    // Stopped before the signal, as on a real expiry, so a handler sees Off and can start the
    // timer again without this undoing it.
    timer_.stop();
    expire();
    return true;
}

void Timer::expire()
{
    Q_EMIT action();
}
