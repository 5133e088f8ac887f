#include "frontend/sdl/SceneDigest.h"

#include "engine/InputRouter.h"
#include "engine/Widgets.h"

#include <string>

namespace skirmbox::sdl {
namespace {

using engine::ObjectKind;

// FNV-1a over the bytes of values.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* data, std::size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    template <class T>
    void value(const T& v)
    {
        bytes(&v, sizeof v);
    }
    void text(const std::string& s)
    {
        value(s.size());
        bytes(s.data(), s.size());
    }
};

void digestOwn(const engine::SceneObject& o, Digest& d)
{
    d.value(o.refusals);
    switch (o.kind()) {
    case ObjectKind::Text: {
        const auto& t = static_cast<const engine::TextLabel&>(o);
        d.text(t.text);
        d.value(t.color);
        break;
    }
    case ObjectKind::Image: {
        const auto& i = static_cast<const engine::Image&>(o);
        d.text(i.sprite.name);
        d.value(i.color);
        d.value(i.fill());
        break;
    }
    case ObjectKind::Slider: {
        const auto& s = static_cast<const engine::Slider&>(o);
        d.value(s.min());
        d.value(s.max());
        d.value(s.value());
        break;
    }
    case ObjectKind::Button: {
        const auto& b = static_cast<const engine::Button&>(o);
        d.text(b.sprite.name);
        d.value(b.interactable);
        d.value(b.color);
        break;
    }
    case ObjectKind::InputField: d.text(static_cast<const engine::InputField&>(o).text); break;
    case ObjectKind::Animator: {
        const auto& a = static_cast<const engine::Animator&>(o);
        for (const auto& [key, on] : a.params()) {
            d.text(key);
            d.value(on);
        }
        d.text(a.sprite.name);
        d.value(a.light);
        break;
    }
    default: break;
    }
}

void digestObject(const engine::SceneObject& o, Digest& d)
{
    d.value(&o);
    d.value(o.active());
    if (!o.active()) return;
    digestOwn(o, d);
    for (const auto& child : o.children()) digestObject(*child, d);
}

} // namespace

std::uint64_t digestOf(const engine::SceneObject& root, const engine::InputRouter& input)
{
    Digest d;
    digestObject(root, d);
    input.digest(d);
    return d.h;
}

std::uint64_t digestOfLook(const engine::SceneObject& object)
{
    Digest d;
    d.value(&object);
    d.value(object.kind());
    digestOwn(object, d);
    const engine::Style& s = object.style;
    d.value(s.fill);
    d.value(s.outline);
    d.value(s.corner);
    d.value(s.fontSize);
    d.value(s.bold);
    d.value(s.align);
    d.text(s.role);
    return d.h;
}

} // namespace skirmbox::sdl
