#pragma once
#include <array>

namespace engine {

// Red, green, blue, alpha in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
};

} // namespace engine
