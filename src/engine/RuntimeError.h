#pragma once
// The one error that game code raises: a reference that was never set, an index out of
// range, a value that cannot be used. The dispatch point catches it, logs one
// "error: ..." line and keeps whatever the operation had already changed.
#include <stdexcept>
#include <string>

namespace engine {

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const std::string& message) : std::runtime_error(message) {}
};

// Raised when a script's queued draw cannot serve the draw asked for. It is not a fault of
// the game but of the script, so the dispatch point lets it through to the script runner.
class ScriptedDrawError : public std::logic_error {
public:
    explicit ScriptedDrawError(const std::string& message) : std::logic_error(message) {}
};

} // namespace engine
