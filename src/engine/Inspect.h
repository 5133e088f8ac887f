#pragma once
// Read-only reflection of the game's state for scripts: a path such as
// `trophyManager.trophyAward[3].Award.interactable` is walked node by node. Components and
// records list their fields with `inspect(Fields&)`; the nodes made here turn each kind of
// field into the JSON that `print` shows.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Node;
using NodePtr = std::shared_ptr<const Node>;

class Node {
public:
    virtual ~Node() = default;
    virtual Json value() const = 0;
    virtual NodePtr field(std::string_view) const { return nullptr; }
    virtual NodePtr element(std::size_t) const { return nullptr; }
    virtual SceneObject* object() const { return nullptr; }
    virtual Component* component() const { return nullptr; }
};

class Fields {
public:
    template <class T>
    Fields& add(std::string name, T& value);
    Fields& addNode(std::string name, std::function<NodePtr()> make)
    {
        entries_.push_back({std::move(name), std::move(make)});
        return *this;
    }
    NodePtr find(std::string_view name) const;
    Json toJson() const;

private:
    struct Entry {
        std::string name;
        std::function<NodePtr()> make;
    };
    std::vector<Entry> entries_;
};

// Records list their fields; a pointer to a record prints its key (`referenceKey()`).
template <class T>
concept Inspectable = requires(T& t, Fields& f) { t.inspect(f); };
template <class T>
concept Keyed = requires(const T& t) { { t.referenceKey() } -> std::convertible_to<std::string>; };
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T e) { { enumName(e) } -> std::convertible_to<std::string_view>; };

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

// A scene object: its description, its properties by name, and its descendants by name.
class ObjectNode : public Node {
public:
    explicit ObjectNode(SceneObject* object) : object_(object) {}
    Json value() const override { return object_ ? object_->describe() : Json(nullptr); }
    NodePtr field(std::string_view name) const override;
    SceneObject* object() const override { return object_; }

private:
    SceneObject* object_;
};

// A component: the object it is attached to, with the component's own fields first.
class ComponentNode : public Node {
public:
    explicit ComponentNode(Component* component) : component_(component) {}
    Json value() const override;
    NodePtr field(std::string_view name) const override;
    SceneObject* object() const override { return component_ ? &component_->object() : nullptr; }
    Component* component() const override { return component_; }

private:
    Component* component_;
};

// A record whose fields are listed by a function (a class of static fields, say).
class FieldsNode : public Node {
public:
    explicit FieldsNode(std::function<void(Fields&)> list) : list_(std::move(list)) {}
    Json value() const override { return fields().toJson(); }
    NodePtr field(std::string_view name) const override { return fields().find(name); }

private:
    Fields fields() const
    {
        Fields f;
        list_(f);
        return f;
    }
    std::function<void(Fields&)> list_;
};

template <Inspectable T>
class RecordNode : public Node {
public:
    explicit RecordNode(T* record) : record_(record) {}
    Json value() const override { return fields().toJson(); }
    NodePtr field(std::string_view name) const override { return fields().find(name); }

private:
    Fields fields() const
    {
        Fields f;
        record_->inspect(f);
        return f;
    }
    T* record_;
};

// A reference to a record prints the record's key, but its fields can still be walked.
template <class T>
class ReferenceNode : public Node {
public:
    explicit ReferenceNode(T* record) : record_(record) {}
    Json value() const override { return record_ ? Json(record_->referenceKey()) : Json(nullptr); }
    NodePtr field(std::string_view name) const override
    {
        if constexpr (Inspectable<T>) {
            if (!record_) return nullptr;
            Fields f;
            record_->inspect(f);
            return f.find(name);
        }
        return nullptr;
    }

private:
    T* record_;
};

template <class T>
NodePtr nodeOf(T& value);
template <class P>
NodePtr nodeOfPointer(P* pointer);

template <class T>
class ListNode : public Node {
public:
    explicit ListNode(std::vector<T>* items) : items_(items) {}
    Json value() const override
    {
        Json out = Json::array();
        for (auto& item : *items_) out.push_back(nodeOf(item)->value());
        return out;
    }
    NodePtr element(std::size_t index) const override { return index < items_->size() ? nodeOf((*items_)[index]) : nullptr; }

private:
    std::vector<T>* items_;
};

inline Json colorToJson(const Color& c) { return Json::array({jsonFloat(c.r), jsonFloat(c.g), jsonFloat(c.b), jsonFloat(c.a)}); }

template <class T>
NodePtr nodeOf(T& value)
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, float>) {
        return std::make_shared<JsonNode>(jsonFloat(value));
    } else if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, std::int32_t> || std::is_same_v<U, std::string>) {
        return std::make_shared<JsonNode>(Json(value));
    } else if constexpr (NamedEnum<U>) {
        return std::make_shared<JsonNode>(Json(std::string(enumName(value))));
    } else if constexpr (std::is_same_v<U, Sprite> || std::is_same_v<U, AudioClip>) {
        return std::make_shared<JsonNode>(value.name.empty() ? Json(nullptr) : Json(value.name));
    } else if constexpr (std::is_same_v<U, Color>) {
        return std::make_shared<JsonNode>(colorToJson(value));
    } else if constexpr (std::is_base_of_v<SceneObject, U>) {
        return std::make_shared<ObjectNode>(&value);
    } else if constexpr (std::is_base_of_v<Component, U>) {
        return std::make_shared<ComponentNode>(&value);
    } else if constexpr (requires { value.pointer(); }) { // Ref<X>
        return nodeOfPointer(value.pointer());
    } else if constexpr (std::is_pointer_v<U>) {
        return nodeOfPointer(value);
    } else if constexpr (requires { typename U::value_type; value.size(); value[0]; }) {
        return std::make_shared<ListNode<typename U::value_type>>(&value);
    } else {
        static_assert(Inspectable<U>, "no script view for this field type");
        return std::make_shared<RecordNode<U>>(&value);
    }
}

template <class P>
NodePtr nodeOfPointer(P* pointer)
{
    using U = std::remove_cv_t<P>;
    if constexpr (std::is_base_of_v<SceneObject, U>) {
        return std::make_shared<ObjectNode>(pointer);
    } else if constexpr (std::is_base_of_v<Component, U>) {
        return std::make_shared<ComponentNode>(pointer);
    } else if constexpr (Keyed<U>) {
        return std::make_shared<ReferenceNode<U>>(pointer);
    } else {
        static_assert(Inspectable<U>, "no script view for this pointer type");
        if (!pointer) return std::make_shared<JsonNode>(Json(nullptr));
        return std::make_shared<RecordNode<U>>(pointer);
    }
}

template <class T>
Fields& Fields::add(std::string name, T& value)
{
    T* where = &value;
    return addNode(std::move(name), [where] { return nodeOf(*where); });
}

} // namespace engine
