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

void Component::invokeLater(const std::string& name, double seconds)
{
    platform().scheduler.callLater(this, seconds, std::string(typeName_) + "." + name, [this, name] { invoke(name); });
}

void Component::startRoutine(Routine routine)
{
    platform().scheduler.startRoutine(this, std::move(routine));
}

} // namespace engine
