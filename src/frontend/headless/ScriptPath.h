#pragma once
// A script path, `trophyManager.trophyAward[3].Award.interactable`, split into steps: a
// name after a dot, or an index in brackets.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace skirmbox::headless {

using PathStep = std::variant<std::string, std::size_t>;

// The steps, or nullopt when the text is not a well-formed path.
std::optional<std::vector<PathStep>> splitPath(const std::string& text);

} // namespace skirmbox::headless
