#pragma once
// The scene: the tree of objects, the components in creation order, and the lifecycle the
// engine runs over them. Every call into a component goes through the dispatch point, one
// component at a time, so an error in one step never stops the others.
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Platform.h"
#include "engine/Widgets.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class InputRouter;

enum class TapOutcome { Ran, Hidden, NotInteractable };

// A scene built with a reference left unset: a fault of its builder, not of play.
class UnsetReference : public std::logic_error {
public:
    explicit UnsetReference(const std::string& message) : std::logic_error(message) {}
};

class Scene {
public:
    explicit Scene(Platform& platform);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Platform& platform() const { return platform_; }
    Panel& root() const { return *root_; }

    // Attaches a new component; components are created (awake) in the order attached. The
    // references the component holds as members are listed as it is made.
    template <class T, class... Args>
    T& attach(SceneObject& object, Args&&... args)
    {
        std::vector<const RefBase*> listed;
        std::unique_ptr<T> component;
        {
            const RefBase::Listing listing(listed);
            component = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T& ref = *component;
        adopt(object, std::move(component), sizeof(T), listed);
        return ref;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Raises UnsetReference naming every reference of every component (its own and those
    // in its lists) that was left unset. The builder calls it once the scene is built, so
    // that a reference it forgot fails at start, not when a player first reaches it.
    void checkReferences() const;

    // Creation steps of every component, then the shown steps of those already visible.
    void create();
    void start();
    // One frame: the per-frame step of every component whose object is shown.
    void frame();
    // Advances the clock to `time`, running a frame on every 1/60 s boundary and every
    // delayed call and routine step at its due time (a frame before the calls due with it).
    void runUntil(Ticks time);
    void background();
    void quit();

    // Runs a button's bound operations, wherever the tap came from.
    TapOutcome tap(SceneObject& target);
    // The player's input: what a tap at a point reaches, drags, flicks, focus and back.
    InputRouter& input() const { return *input_; }
    // A tap at a design-space point, through the hit test.
    void tapAt(float x, float y);

    // Called by objects whose visibility changed.
    void visibilityChanged(SceneObject& object);

private:
    void adopt(SceneObject& object, std::unique_ptr<Component> component, std::size_t size, const std::vector<const RefBase*>& listed);
    void each(const char* step, void (Component::*call)());
    void collectVisibility(SceneObject& object, std::vector<Component*>& becameShown);

    Platform& platform_;
    std::unique_ptr<Panel> root_;
    std::unique_ptr<InputRouter> input_;
    std::vector<std::unique_ptr<Component>> components_;
    bool live_ = false;
    Ticks nextFrame_ = 0;
};

} // namespace engine
