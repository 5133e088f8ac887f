#include "engine/Component.h"

#include "engine/RuntimeError.h"
#include "engine/SceneObject.h"

namespace engine {

const Component::Operation* Component::operation(std::string_view name) const
{
    const auto found = operations_.find(name);
    return found == operations_.end() ? nullptr : &found->second;
}

void Component::invoke(std::string_view name, const Arg& arg)
{
    const Operation* op = operation(name);
    if (!op) throw RuntimeError(std::string(typeName_) + " has no operation " + std::string(name));
    if (kindOf(arg) != op->kind)
        throw RuntimeError(std::string(typeName_) + "." + std::string(name) + " takes " + nameOf(op->kind) + ", not " +
                           nameOf(kindOf(arg)));
    op->run(arg);
}

bool Component::dispatch(const std::string& what, std::string_view name, const Arg& arg)
{
    const Dispatcher& dispatcher = platform().dispatcher;
    if (dispatcher.run(what, [&] { invoke(name, arg); })) return true;
    dispatcher.run(what + " (recovering)", [&] { recover(name); });
    return false;
}

void Component::invokeLater(const std::string& name, double seconds)
{
    const std::string what = std::string(typeName_) + "." + name;
    platform().scheduler.callLater(this, seconds, what, [this, name, what] { dispatch(what, name); });
}

void Component::cancelLater(const std::string& name)
{
    platform().scheduler.cancelCalls(this, std::string(typeName_) + "." + name);
}

void Component::startRoutine(Routine routine)
{
    platform().scheduler.startRoutine(this, std::move(routine));
}

} // namespace engine
