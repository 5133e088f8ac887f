#pragma once
// The JSON value's name without the JSON library: for headers that only pass values on
// (a parameter, a return type). Code that builds or reads values includes engine/Json.h.
#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json; // keeps the order of keys as written

} // namespace engine
