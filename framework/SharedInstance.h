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
        return *registered_;
    }

protected:
    SharedInstance()
    {
        Q_ASSERT(!registered_);
        registered_ = static_cast<T*>(this);
    }
    ~SharedInstance() { registered_ = nullptr; }

private:
    inline static T* registered_ = nullptr;
};
