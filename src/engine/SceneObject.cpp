#include "engine/SceneObject.h"

#include "engine/Json.h"
#include "engine/Scene.h"

namespace engine {

Scene* SceneObject::scene() const
{
    const SceneObject* top = this;
    while (top->parent_) top = top->parent_;
    return top->scene_;
}

void SceneObject::adopt(std::unique_ptr<SceneObject> child)
{
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void SceneObject::setActive(bool active)
{
    if (active_ == active) return;
    active_ = active;
    if (Scene* owner = scene()) owner->visibilityChanged(*this);
}

SceneObject* SceneObject::find(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
        if (SceneObject* below = child->find(name)) return below;
    }
    return nullptr;
}

std::string SceneObject::path() const
{
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Json SceneObject::describe() const
{
    Json out = Json::object();
    out["active"] = active_;
    out["shown"] = shown();
    describeKind(out);
    return out;
}

} // namespace engine
