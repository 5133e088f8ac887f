#pragma once
// The argument a button binding (or a script's `call`) passes to an operation: nothing, a
// 32-bit integer, or a string.
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using Arg = std::variant<std::monostate, std::int32_t, std::string>;

enum class ArgKind { None, Int, String };

inline ArgKind kindOf(const Arg& arg) { return static_cast<ArgKind>(arg.index()); }

inline const char* nameOf(ArgKind kind)
{
    switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "an integer";
    case ArgKind::String: return "a string";
    }
    return "?";
}

} // namespace engine
