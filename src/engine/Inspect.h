#pragma once
// Read-only reflection of the game's state for scripts: a path such as
// `trophyManager.trophyAward[3].Award.interactable` is walked node by node. Components and
// records list their fields with `inspect(Fields&)`; the nodes made here turn each kind of
// field into the JSON that `print` shows. The JSON itself is made out of line (and in
// engine/JsonNode.h), so that the many headers listing fields never parse the JSON library.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

// Leaves: a value as JSON. `nameNode` prints an empty name (no sprite, no clip) as null.
NodePtr boolNode(bool value);
NodePtr intNode(std::int32_t value);
NodePtr floatNode(float value);
NodePtr stringNode(std::string value);
NodePtr nameNode(const std::string& name);
NodePtr colorNode(const Color& color);
NodePtr nullNode();

// A scene object: its description, its properties by name, and its descendants by name.
class ObjectNode : public Node {
public:
    explicit ObjectNode(SceneObject* object) : object_(object) {}
    Json value() const override;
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

// A record whose fields are listed by `list`: it prints as an object of them.
class ListedFieldsNode : public Node {
public:
    Json value() const override;
    NodePtr field(std::string_view name) const override;

protected:
    virtual void list(Fields& f) const = 0;
};

// A record whose fields are listed by a function (a class of static fields, say).
class FieldsNode : public ListedFieldsNode {
public:
    explicit FieldsNode(std::function<void(Fields&)> list) : list_(std::move(list)) {}

protected:
    void list(Fields& f) const override { list_(f); }

private:
    std::function<void(Fields&)> list_;
};

template <Inspectable T>
class RecordNode : public ListedFieldsNode {
public:
    explicit RecordNode(T* record) : record_(record) {}

protected:
    void list(Fields& f) const override { record_->inspect(f); }

private:
    T* record_;
};

// A reference to a record prints the record's key (null when unset); the record's fields
// can still be walked.
class KeyNode : public Node {
public:
    Json value() const override;

protected:
    virtual std::optional<std::string> key() const = 0;
};

template <class T>
class ReferenceNode : public KeyNode {
public:
    explicit ReferenceNode(T* record) : record_(record) {}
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

protected:
    std::optional<std::string> key() const override
    {
        if (!record_) return std::nullopt;
        return record_->referenceKey();
    }

private:
    T* record_;
};

// A list prints as an array of its elements.
class SequenceNode : public Node {
public:
    Json value() const override;

protected:
    virtual std::size_t size() const = 0;
};

template <class T>
NodePtr nodeOf(T& value);
template <class P>
NodePtr nodeOfPointer(P* pointer);

template <class T>
class ListNode : public SequenceNode {
public:
    explicit ListNode(std::vector<T>* items) : items_(items) {}
    NodePtr element(std::size_t index) const override { return index < items_->size() ? nodeOf((*items_)[index]) : nullptr; }

protected:
    std::size_t size() const override { return items_->size(); }

private:
    std::vector<T>* items_;
};

template <class T>
NodePtr nodeOf(T& value)
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, float>) {
        return floatNode(value);
    } else if constexpr (std::is_same_v<U, bool>) {
        return boolNode(value);
    } else if constexpr (std::is_same_v<U, std::int32_t>) {
        return intNode(value);
    } else if constexpr (std::is_same_v<U, std::string>) {
        return stringNode(value);
    } else if constexpr (NamedEnum<U>) {
        return stringNode(std::string(enumName(value)));
    } else if constexpr (std::is_same_v<U, Sprite> || std::is_same_v<U, AudioClip>) {
        return nameNode(value.name);
    } else if constexpr (std::is_same_v<U, Color>) {
        return colorNode(value);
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
        if (!pointer) return nullNode();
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
