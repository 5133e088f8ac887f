#pragma once
// A scene object: a name, a parent, children and its own active flag. It is shown when it
// and all its parents are active. Showing an object runs the shown steps of the components
// on it and below it that became visible; showing one that is already shown does nothing.
// Each object carries a layout rectangle and a style for the renderer; game code never
// reads those.
#include "engine/JsonFwd.h"
#include "engine/Rect.h"
#include "engine/Style.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;

enum class ObjectKind { Panel, Text, Image, Slider, Button, InputField, Animator, AudioSource, AudioListener };

class SceneObject {
public:
    SceneObject(std::string name, ObjectKind kind) : name_(std::move(name)), kind_(kind) {}
    virtual ~SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    ObjectKind kind() const { return kind_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    const std::vector<Component*>& components() const { return components_; }

    template <class T>
    T& add(std::unique_ptr<T> child)
    {
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }

    bool active() const { return active_; }
    bool shown() const { return active_ && (!parent_ || parent_->shown()); }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    // The first descendant with the name, depth first; nullptr when there is none.
    SceneObject* find(std::string_view name) const;
    // Names from the root down, joined by "/".
    std::string path() const;

    // `{"active":B,"shown":B,...}` with the properties of the kind.
    Json describe() const;

    Rect layout;
    Style style;
    // For the renderer alone, as the layout and style are: raised each time the player asks
    // this object for what they cannot pay, so that the window shakes it.
    unsigned refusals = 0;

protected:
    virtual void describeKind(Json&) const {}
    Scene* scene() const;

private:
    friend class Scene;
    void adopt(std::unique_ptr<SceneObject> child);

    std::string name_;
    ObjectKind kind_;
    bool active_ = true;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on the root; children ask their parent
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<Component*> components_;
};

} // namespace engine
