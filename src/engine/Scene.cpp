#include "engine/Scene.h"

#include "engine/HeldReferences.h"
#include "engine/InputRouter.h"

#include <algorithm>
#include <cstdint>

namespace engine {

Scene::Scene(Platform& platform)
    : platform_(platform), root_(std::make_unique<Panel>("Scene")), input_(std::make_unique<InputRouter>(*this))
{
    root_->scene_ = this;
}

Scene::~Scene()
{
    for (const auto& component : components_) platform_.scheduler.forget(component.get());
}

void Scene::adopt(SceneObject& object, std::unique_ptr<Component> component, std::size_t size, const std::vector<const RefBase*>& listed)
{
    // Only the component's own members: a reference its constructor made elsewhere (in a
    // list, or one that is gone) is not the component's to check.
    const auto begin = reinterpret_cast<std::uintptr_t>(component.get());
    for (const RefBase* ref : listed) {
        const auto at = reinterpret_cast<std::uintptr_t>(ref);
        if (at >= begin && at < begin + size) component->references_.push_back(ref);
    }
    component->object_ = &object;
    component->platform_ = &platform_;
    object.components_.push_back(component.get());
    components_.push_back(std::move(component));
}

void Scene::checkReferences() const
{
    std::string unset;
    for (const auto& component : components_) {
        const std::string owner = std::string(" (") + component->typeName() + " on " + component->object().path() + ")";
        for (const RefBase* ref : component->references())
            if (!ref->isSet()) unset += std::string("\n  ") + ref->name() + owner;
        HeldReferences held;
        component->listHeldReferences(held);
        for (const HeldReferences::Held& h : held.held())
            if (!h.ref->isSet()) unset += std::string("\n  ") + h.ref->name() + " in " + h.where + owner;
    }
    if (!unset.empty()) throw UnsetReference("the scene was built with references unset:" + unset);
}

void Scene::each(const char* step, void (Component::*call)())
{
    for (const auto& component : components_) {
        Component* c = component.get();
        platform_.dispatcher.run(std::string(c->typeName()) + "." + step, [c, call] { (c->*call)(); });
    }
}

void Scene::create()
{
    live_ = true;
    each("creation", &Component::awake);
    for (const auto& component : components_) {
        Component* c = component.get();
        if (c->shownStepDone_ || !c->object().shown()) continue;
        c->shownStepDone_ = true;
        platform_.dispatcher.run(std::string(c->typeName()) + ".shown", [c] { c->onShown(); });
    }
}

void Scene::start() { each("start", &Component::start); }

void Scene::frame()
{
    for (const auto& component : components_) {
        Component* c = component.get();
        if (!c->object().shown()) continue;
        platform_.dispatcher.run(std::string(c->typeName()) + ".frame", [c] { c->update(); });
    }
}

void Scene::runUntil(Ticks time)
{
    Scheduler& scheduler = platform_.scheduler;
    for (;;) {
        const Ticks due = std::min(nextFrame_, scheduler.nextDue());
        if (due > time) break;
        if (nextFrame_ <= due) {
            scheduler.advanceClock(nextFrame_);
            nextFrame_ += kFrameTicks;
            frame();
        }
        scheduler.runUntil(due);
    }
    scheduler.runUntil(time);
}

void Scene::background() { each("background", &Component::onBackground); }

void Scene::quit() { each("quit", &Component::onQuit); }

TapOutcome Scene::tap(SceneObject& target)
{
    if (!target.shown()) return TapOutcome::Hidden;
    auto* button = dynamic_cast<Button*>(&target);
    if (!button) return TapOutcome::Ran;
    if (!button->interactable) return TapOutcome::NotInteractable;
    // A binding may change the button's list; run what it held when tapped.
    const std::vector<Binding> bindings = button->bindings;
    for (const Binding& binding : bindings) {
        const std::string what = "tap " + target.name() + ": " + binding.operation;
        if (binding.target) binding.target->dispatch(what, binding.operation, binding.arg);
        else platform_.log.error(what + ": the binding has no target");
    }
    return TapOutcome::Ran;
}

void Scene::tapAt(float x, float y) { input_->tapAt(x, y); }

void Scene::collectVisibility(SceneObject& object, std::vector<Component*>& becameShown)
{
    const bool shown = object.shown();
    for (Component* c : object.components_) {
        if (shown && !c->shownStepDone_) becameShown.push_back(c);
        if (!shown && c->shownStepDone_) {
            c->shownStepDone_ = false;
            platform_.scheduler.stopRoutinesOf(c);
        }
    }
    for (const auto& child : object.children_) collectVisibility(*child, becameShown);
}

void Scene::visibilityChanged(SceneObject& object)
{
    if (!live_) return;
    std::vector<Component*> becameShown;
    collectVisibility(object, becameShown);
    // The walk is over before any shown step runs, so a step that shows or hides other
    // objects never changes the tree under the walk.
    for (Component* c : becameShown) {
        if (c->shownStepDone_ || !c->object().shown()) continue;
        c->shownStepDone_ = true;
        platform_.dispatcher.run(std::string(c->typeName()) + ".shown", [c] { c->onShown(); });
    }
}

} // namespace engine
