#pragma once
// The kinds of scene object the game uses. Values that the game sets are held in their
// ranges here: a fill amount in 0..1, a slider's value between its minimum and maximum.
#include "engine/Arg.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Panel : public SceneObject {
public:
    explicit Panel(std::string name) : SceneObject(std::move(name), ObjectKind::Panel) {}
};

class TextLabel : public SceneObject {
public:
    explicit TextLabel(std::string name, std::string initialText = {})
        : SceneObject(std::move(name), ObjectKind::Text), text(std::move(initialText))
    {
    }
    std::string text;
    Color color = Color::white();

protected:
    void describeKind(Json& out) const override;
};

class Image : public SceneObject {
public:
    explicit Image(std::string name, Sprite initialSprite = {})
        : SceneObject(std::move(name), ObjectKind::Image), sprite(std::move(initialSprite))
    {
    }
    Sprite sprite;
    Color color = Color::white();
    // Other pictures the game may give it as it runs, so that a window can paint them before
    // they are needed (an empty one stands for none).
    std::vector<Sprite> mayShow;

    float fill() const { return fill_; }
    void setFill(float amount);

protected:
    void describeKind(Json& out) const override;

private:
    float fill_ = 1;
};

class Slider : public SceneObject {
public:
    explicit Slider(std::string name, float min = 0, float max = 1)
        : SceneObject(std::move(name), ObjectKind::Slider), min_(min), max_(max)
    {
    }
    float min() const { return min_; }
    float max() const { return max_; }
    float value() const { return value_; }
    void setMin(float min);
    void setMax(float max);
    void setValue(float value);

protected:
    void describeKind(Json& out) const override;

private:
    float clamp(float value) const;
    float min_, max_, value_ = 0;
};

struct Binding {
    Component* target = nullptr;
    std::string operation;
    Arg arg;
};

class Button : public SceneObject {
public:
    explicit Button(std::string name) : SceneObject(std::move(name), ObjectKind::Button) {}
    bool interactable = true;
    Sprite sprite; // the button's image
    Color color = Color::white();
    std::vector<Binding> bindings; // run in order on a tap

    void bind(Component& target, std::string operation, Arg arg = {}) { bindings.push_back({&target, std::move(operation), std::move(arg)}); }

protected:
    void describeKind(Json& out) const override;
};

class InputField : public SceneObject {
public:
    explicit InputField(std::string name) : SceneObject(std::move(name), ObjectKind::InputField) {}
    std::string text;
    std::string placeholder;
    std::size_t maxChars = 0; // characters (code points) the field holds; 0: no limit
    // The button Enter presses when the field is done, as a finger would (none: Enter only
    // ends the typing).
    SceneObject* submit = nullptr;

    // Types or pastes `typed` at the end: control characters and bytes that are not UTF-8
    // are left out, and what would pass `maxChars` is cut off between characters.
    void insert(std::string_view typed);
    // Replaces the text as if the field were cleared and `typed` pasted.
    void replaceText(std::string_view typed);

protected:
    void describeKind(Json& out) const override;
};

class Animator : public SceneObject {
public:
    explicit Animator(std::string name) : SceneObject(std::move(name), ObjectKind::Animator) {}
    void setBool(const std::string& parameter, bool value) { params_[parameter] = value; }
    bool getBool(const std::string& parameter) const;
    const std::map<std::string, bool>& params() const { return params_; }

    Sprite sprite; // what its motion shows (the box that opens), for the renderer alone
    // The colour of the opening's burst, set once the roll has decided what the box holds
    // (transparent until then: the box's own light); for the renderer alone, like `sprite`.
    Color light{0, 0, 0, 0};

protected:
    void describeKind(Json& out) const override;

private:
    std::map<std::string, bool> params_;
};

class AudioSource : public SceneObject {
public:
    explicit AudioSource(std::string name) : SceneObject(std::move(name), ObjectKind::AudioSource) {}
    AudioClip clip;
    void play();                            // the clip from its start, replacing what plays
    void playOneShot(const AudioClip& clip); // once, over what plays
    bool playing() const;

protected:
    void describeKind(Json& out) const override;

private:
    long long endsAt_ = -1; // in clock ticks
};

class AudioListener : public SceneObject {
public:
    explicit AudioListener(std::string name) : SceneObject(std::move(name), ObjectKind::AudioListener) {}
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

protected:
    void describeKind(Json& out) const override;

private:
    bool enabled_ = true;
};

} // namespace engine
