#pragma once
// A script-view node that holds a JSON value as it is: the leaves of the reflection in
// engine/Inspect.h, and whatever a component or the script runner builds as JSON itself.
#include "engine/Inspect.h"
#include "engine/Json.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class JsonNode : public Node {
public:
    explicit JsonNode(Json value) : value_(std::move(value)) {}
    Json value() const override { return value_; }
    NodePtr field(std::string_view name) const override
    {
        if (!value_.is_object() || !value_.contains(name)) return nullptr;
        return std::make_shared<JsonNode>(value_[std::string(name)]);
    }
    NodePtr element(std::size_t index) const override
    {
        return value_.is_array() && index < value_.size() ? std::make_shared<JsonNode>(value_[index]) : nullptr;
    }

private:
    Json value_;
};

} // namespace engine
