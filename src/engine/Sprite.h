#pragma once
// Sprites and audio clips are named: the front end draws or synthesises them from the name.
// An empty name is "none".
#include <string>

namespace engine {

struct Sprite {
    std::string name;
    bool operator==(const Sprite&) const = default;
    bool empty() const { return name.empty(); }
};

struct AudioClip {
    std::string name;
    bool operator==(const AudioClip&) const = default;
    bool empty() const { return name.empty(); }
};

} // namespace engine
