#pragma once
// A call into another component whose class the caller does not know: the scene builder
// sets it to a function of that component, so that a lower layer can drive a higher one
// without including it. It is a reference of its own kind: checked with the others once
// the scene is built, and using one that was never set (or set to no component) raises
// the engine's run-time error naming it; scripts that inspect it see the component it
// calls into.
#include "engine/Ref.h"
#include "engine/RuntimeError.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {

class Component;

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> : public RefBase {
public:
    explicit Hook(const char* name) : RefBase(name, nullptr) {}

    // `call(target, args...)` runs on each use.
    template <class C, class F>
    void set(C* target, F call)
    {
        target_ = static_cast<Component*>(target);
        if (!target) {
            call_ = nullptr;
            return;
        }
        call_ = [target, call = std::move(call)](Args... args) -> R { return call(*target, std::forward<Args>(args)...); };
    }

    R operator()(Args... args) const
    {
        if (!call_) throw RuntimeError(std::string("reference not set: ") + name_);
        return call_(std::forward<Args>(args)...);
    }

    Component* pointer() const { return static_cast<Component*>(target_); }

private:
    std::function<R(Args...)> call_;
};

} // namespace engine
