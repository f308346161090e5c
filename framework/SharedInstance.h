// One object of a class, made at start-up and reached by its class while it lives.
#pragma once

#include <QtGlobal>

// A class derives from SharedInstance<itself>: the object made becomes the instance until it is
// destroyed, and one exists at a time.
template <class T>
class SharedInstance
{
public:
    SharedInstance(const SharedInstance&) = delete;
    SharedInstance& operator=(const SharedInstance&) = delete;

    static T& instance()
    {
        Q_ASSERT(registered_);
        return static_cast<T&>(*registered_);
    }

protected:
    SharedInstance()
    {
        Q_ASSERT(!registered_);
        // Kept as the base: the object is not a T until its own constructor has run.
        registered_ = this;
    }
    ~SharedInstance() { registered_ = nullptr; }

private:
    inline static SharedInstance* registered_ = nullptr;
};
