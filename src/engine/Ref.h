#pragma once
// A reference between components or to a scene object, set by the scene builder. Using a
// reference that was never set raises the engine's run-time error naming the reference.
//
// The references a component holds as its own members are listed as it is made (see
// Scene::attach), so that the scene can check, once it is built, that none was left unset.
#include "engine/RuntimeError.h"

#include <string>
#include <vector>

namespace engine {

// What every reference is, whatever it refers to: a name and whether it was set.
class RefBase {
public:
    const char* name() const { return name_; }
    bool isSet() const { return target_ != nullptr; }

    // While one of these lives, every reference made is added to `into` (the scene makes a
    // component under one, so its members are listed). Copies are not listed.
    class Listing {
    public:
        explicit Listing(std::vector<const RefBase*>& into) : previous_(listing_) { listing_ = &into; }
        ~Listing() { listing_ = previous_; }
        Listing(const Listing&) = delete;
        Listing& operator=(const Listing&) = delete;

    private:
        std::vector<const RefBase*>* previous_;
    };

protected:
    RefBase(const char* name, void* target) : name_(name), target_(target)
    {
        if (listing_) listing_->push_back(this);
    }
    RefBase(const RefBase& other) = default;
    RefBase& operator=(const RefBase& other) = default;
    ~RefBase() = default;

    const char* name_;
    void* target_;

private:
    static inline thread_local std::vector<const RefBase*>* listing_ = nullptr;
};

template <class T>
class Ref : public RefBase {
public:
    explicit Ref(const char* name) : RefBase(name, nullptr) {}
    Ref(const char* name, T* target) : RefBase(name, target) {}

    void set(T* target) { target_ = target; }
    Ref& operator=(T* target) { target_ = target; return *this; }

    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }
    T& get() const
    {
        if (!target_) throw RuntimeError(std::string("reference not set: ") + name_);
        return *pointer();
    }

    T* pointer() const { return static_cast<T*>(target_); }
};

} // namespace engine
