// Runs a step each time a window shows, once the showing has finished: inside a modal loop too.
#pragma once

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>

class OnEachShow final : public QObject
{
public:
    OnEachShow(QWidget& window, std::function<void(int)> step) : step_(std::move(step))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { step_(++shows_); });
        return false;
    }

private:
    std::function<void(int)> step_;
    int shows_ = 0;
};
