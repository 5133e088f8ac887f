#include "engine/Inspect.h"

namespace engine {

NodePtr Fields::find(std::string_view name) const
{
    for (const auto& entry : entries_)
        if (entry.name == name) return entry.make();
    return nullptr;
}

Json Fields::toJson() const
{
    Json out = Json::object();
    for (const auto& entry : entries_) out[entry.name] = entry.make()->value();
    return out;
}

NodePtr ObjectNode::field(std::string_view name) const
{
    if (!object_) return nullptr;
    const Json described = object_->describe();
    if (const auto found = described.find(name); found != described.end()) return std::make_shared<JsonNode>(*found);
    if (SceneObject* child = object_->find(name)) return std::make_shared<ObjectNode>(child);
    return nullptr;
}

Json ComponentNode::value() const { return component_ ? component_->object().describe() : Json(nullptr); }

NodePtr ComponentNode::field(std::string_view name) const
{
    if (!component_) return nullptr;
    Fields f;
    component_->inspect(f);
    if (NodePtr own = f.find(name)) return own;
    return ObjectNode(&component_->object()).field(name);
}

} // namespace engine
