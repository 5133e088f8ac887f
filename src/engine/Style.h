#pragma once
// How the renderer draws an object. Game code never reads it; the scene builder sets it.
#include "engine/Color.h"

#include <string>
#include <string_view>

namespace engine {

enum class TextAlign { Left, Center, Right };

struct Style {
    Color fill{0, 0, 0, 0};    // panel background; transparent draws nothing
    Color outline{0, 0, 0, 0};
    float corner = 0;          // rounded-corner radius in design pixels
    float fontSize = 40;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool scrollsX = false;     // a scroll view over its children
    bool scrollsY = false;
    bool blocksTaps = false;   // a shown panel that swallows taps to what lies under it
    std::string role;          // a hint for the renderer: "card", "header", ...

    // Roles are words: "title headline" has both.
    bool hasRole(std::string_view word) const
    {
        std::string_view rest = role;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            if (rest.substr(0, space) == word) return true;
            if (space == std::string_view::npos) break;
            rest.remove_prefix(space + 1);
        }
        return false;
    }
};

} // namespace engine
