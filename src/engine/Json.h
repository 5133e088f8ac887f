#pragma once
// Reading JSON from outside (save files, content documents, script arguments) with a limit
// on nesting that is enforced while parsing, before deep input can exhaust the stack.
#include "engine/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonError {
    std::string message; // e.g. "line 3, column 7: unexpected '}'"
};

// Parses the whole text as one JSON value. On failure returns nullopt and fills `error`.
std::optional<Json> parseJson(std::string_view text, std::size_t maxDepth, JsonError& error);

// A float as JSON with its shortest decimal form (0.95f prints as 0.95, not 0.949999988).
Json jsonFloat(float value);

// Compact JSON text, with invalid UTF-8 replaced rather than refused.
std::string dumpJson(const Json& value);

} // namespace engine
