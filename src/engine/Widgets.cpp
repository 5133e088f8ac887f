#include "engine/Widgets.h"

#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Json colorJson(const Color& c) { return Json::array({jsonFloat(c.r), jsonFloat(c.g), jsonFloat(c.b), jsonFloat(c.a)}); }
Json spriteJson(const std::string& name) { return name.empty() ? Json(nullptr) : Json(name); }

} // namespace

void TextLabel::describeKind(Json& out) const
{
    out["text"] = text;
    out["color"] = colorJson(color);
}

void Image::setFill(float amount)
{
    fill_ = std::isnan(amount) ? 0.0f : (amount < 0 ? 0.0f : (amount > 1 ? 1.0f : amount));
}

void Image::describeKind(Json& out) const
{
    out["sprite"] = spriteJson(sprite.name);
    out["color"] = colorJson(color);
    out["fill"] = jsonFloat(fill_);
}

float Slider::clamp(float value) const
{
    if (std::isnan(value)) return min_;
    if (value < min_) return min_;
    if (value > max_) return max_;
    return value;
}

void Slider::setMin(float min)
{
    min_ = min;
    value_ = clamp(value_);
}

void Slider::setMax(float max)
{
    max_ = max;
    value_ = clamp(value_);
}

void Slider::setValue(float value) { value_ = clamp(value); }

void Slider::describeKind(Json& out) const
{
    out["min"] = jsonFloat(min_);
    out["max"] = jsonFloat(max_);
    out["value"] = jsonFloat(value_);
}

void Button::describeKind(Json& out) const
{
    out["interactable"] = interactable;
    out["sprite"] = spriteJson(sprite.name);
}

void InputField::describeKind(Json& out) const { out["text"] = text; }

void InputField::insert(std::string_view typed)
{
    std::size_t chars = 0;
    for (std::string_view rest = maxChars ? std::string_view(text) : std::string_view(); !rest.empty();) {
        const std::size_t n = std::max<std::size_t>(1, utf8SequenceLength(rest));
        rest.remove_prefix(n);
        ++chars;
    }
    while (!typed.empty() && (maxChars == 0 || chars < maxChars)) {
        const std::size_t n = utf8SequenceLength(typed);
        const auto lead = static_cast<unsigned char>(typed.front());
        const bool control = n == 1 && (lead < 0x20 || lead == 0x7F);
        if (n > 0 && !control) {
            text.append(typed.substr(0, n));
            ++chars;
        }
        typed.remove_prefix(std::max<std::size_t>(1, n));
    }
}

void InputField::replaceText(std::string_view typed)
{
    text.clear();
    insert(typed);
}

bool Animator::getBool(const std::string& parameter) const
{
    const auto found = params_.find(parameter);
    return found != params_.end() && found->second;
}

void Animator::describeKind(Json& out) const
{
    Json params = Json::object();
    for (const auto& [key, value] : params_) params[key] = value;
    out["params"] = params;
}

void AudioSource::play()
{
    Scene* owner = scene();
    if (!owner || clip.empty()) return;
    Platform& platform = owner->platform();
    platform.audio.play(name(), clip.name, PlayMode::FromStart);
    endsAt_ = platform.scheduler.now() + secondsToTicks(platform.audio.clipSeconds(clip.name));
}

void AudioSource::playOneShot(const AudioClip& once)
{
    Scene* owner = scene();
    if (!owner || once.empty()) return;
    Platform& platform = owner->platform();
    platform.audio.play(name(), once.name, PlayMode::OnceOver);
    endsAt_ = std::max<long long>(endsAt_, platform.scheduler.now() + secondsToTicks(platform.audio.clipSeconds(once.name)));
}

bool AudioSource::playing() const
{
    const Scene* owner = scene();
    return owner && endsAt_ > owner->platform().scheduler.now();
}

void AudioSource::describeKind(Json& out) const
{
    out["clip"] = spriteJson(clip.name);
    out["playing"] = playing();
}

void AudioListener::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (Scene* owner = scene()) owner->platform().audio.setListenerEnabled(enabled);
}

void AudioListener::describeKind(Json& out) const { out["enabled"] = enabled_; }

} // namespace engine
