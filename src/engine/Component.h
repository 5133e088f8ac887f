#pragma once
// A component: game code attached to a scene object. The engine calls it when the scene is
// created, when the scene starts, each time its object becomes shown, once per frame while
// its object is shown, and when the app goes to the background or quits. Public
// operations are exposed by name so that buttons, delayed calls and scripts can run them.
#include "engine/Arg.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Fields;
class HeldReferences;
class SceneObject;

class Component {
public:
    explicit Component(const char* typeName) : typeName_(typeName) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const char* typeName() const { return typeName_; }
    SceneObject& object() const { return *object_; }
    Platform& platform() const { return *platform_; }

    virtual void awake() {}
    virtual void start() {}
    virtual void onShown() {}
    virtual void update() {}
    virtual void onBackground() {}
    virtual void onQuit() {}
    // Called after an exposed operation ended with a run-time error, so that the screen can
    // return to a state the player can go on from. What the operation changed stays.
    virtual void recover(std::string_view /*operation*/) {}

    // Fields as scripts see them (`player._coins`).
    virtual void inspect(Fields&) {}

    // The references the component holds as its own members, listed as it was made.
    const std::vector<const RefBase*>& references() const { return references_; }
    // Lists the references it holds beyond those, in its lists of records.
    virtual void listHeldReferences(HeldReferences&) const {}

    struct Operation {
        ArgKind kind;
        std::function<void(const Arg&)> run;
    };
    const Operation* operation(std::string_view name) const;
    const std::map<std::string, Operation, std::less<>>& operations() const { return operations_; }
    // Runs an exposed operation; raises the run-time error for an unknown name or a wrong
    // kind of argument.
    void invoke(std::string_view name, const Arg& arg = {});
    // Runs an exposed operation as one entry of the dispatch point; when it ends with an
    // error, the component's `recover` runs next (as an entry of its own). Returns whether
    // the operation ran to its end.
    bool dispatch(const std::string& what, std::string_view name, const Arg& arg = {});
    // Runs the operation by name after a delay, through the dispatch point.
    void invokeLater(const std::string& name, double seconds);
    // Drops this component's delayed calls of the operation that have not run yet.
    void cancelLater(const std::string& name);
    // Starts a timed routine owned by this component; it stops when the object is hidden.
    void startRoutine(Routine routine);

protected:
    template <class C>
    void expose(const char* name, void (C::*op)())
    {
        operations_[name] = {ArgKind::None, [this, op](const Arg&) { (static_cast<C*>(this)->*op)(); }};
    }
    template <class C>
    void expose(const char* name, void (C::*op)(std::int32_t))
    {
        operations_[name] = {ArgKind::Int, [this, op](const Arg& a) { (static_cast<C*>(this)->*op)(std::get<std::int32_t>(a)); }};
    }
    template <class C>
    void expose(const char* name, void (C::*op)(const std::string&))
    {
        operations_[name] = {ArgKind::String, [this, op](const Arg& a) { (static_cast<C*>(this)->*op)(std::get<std::string>(a)); }};
    }

private:
    friend class Scene;
    const char* typeName_;
    SceneObject* object_ = nullptr;
    Platform* platform_ = nullptr;
    bool shownStepDone_ = false; // whether the component counts as visible
    std::vector<const RefBase*> references_;
    std::map<std::string, Operation, std::less<>> operations_;
};

} // namespace engine
