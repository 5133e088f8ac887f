#include "engine/Inspect.h"

#include "engine/Json.h"
#include "engine/JsonNode.h"

namespace engine {

NodePtr boolNode(bool value) { return std::make_shared<JsonNode>(Json(value)); }
NodePtr intNode(std::int32_t value) { return std::make_shared<JsonNode>(Json(value)); }
NodePtr floatNode(float value) { return std::make_shared<JsonNode>(jsonFloat(value)); }
NodePtr stringNode(std::string value) { return std::make_shared<JsonNode>(Json(std::move(value))); }
NodePtr nameNode(const std::string& name) { return std::make_shared<JsonNode>(name.empty() ? Json(nullptr) : Json(name)); }
NodePtr nullNode() { return std::make_shared<JsonNode>(Json(nullptr)); }

NodePtr colorNode(const Color& c)
{
    return std::make_shared<JsonNode>(Json::array({jsonFloat(c.r), jsonFloat(c.g), jsonFloat(c.b), jsonFloat(c.a)}));
}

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

Json ObjectNode::value() const { return object_ ? object_->describe() : Json(nullptr); }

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

Json ListedFieldsNode::value() const
{
    Fields f;
    list(f);
    return f.toJson();
}

NodePtr ListedFieldsNode::field(std::string_view name) const
{
    Fields f;
    list(f);
    return f.find(name);
}

Json KeyNode::value() const
{
    const std::optional<std::string> k = key();
    return k ? Json(*k) : Json(nullptr);
}

Json SequenceNode::value() const
{
    Json out = Json::array();
    for (std::size_t i = 0, n = size(); i < n; ++i) out.push_back(element(i)->value());
    return out;
}

} // namespace engine
