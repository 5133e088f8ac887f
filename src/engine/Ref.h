#pragma once
// A reference between components or to a scene object, set by the scene builder. Using a
// reference that was never set raises the engine's run-time error naming the reference.
#include "engine/RuntimeError.h"

#include <string>

namespace engine {

template <class T>
class Ref {
public:
    explicit Ref(const char* name) : name_(name) {}
    Ref(const char* name, T* target) : name_(name), target_(target) {}

    void set(T* target) { target_ = target; }
    Ref& operator=(T* target) { target_ = target; return *this; }

    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }
    T& get() const
    {
        if (!target_) throw RuntimeError(std::string("reference not set: ") + name_);
        return *target_;
    }

    T* pointer() const { return target_; }
    bool isSet() const { return target_ != nullptr; }
    const char* name() const { return name_; }

private:
    const char* name_;
    T* target_ = nullptr;
};

} // namespace engine
