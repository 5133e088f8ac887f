#pragma once
// Strict reading of JSON records from outside. Every problem is recorded with its place
// ("saveSkirmers[3].PowerPoints: expected a 32-bit integer, found 1.5") and reading goes
// on, so that a caller can report all of them or stop at the first. Numbers are checked by
// hand: the JSON library would silently turn 1.9, true or 3000000000 into some integer.
#include "engine/Color.h"
#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonRead {
public:
    std::vector<std::string> problems;

    bool ok() const { return problems.empty(); }
    void fail(const std::string& place, const std::string& message);

    static std::string member(const std::string& place, std::string_view key);
    static std::string item(const std::string& place, std::size_t index);

    // The member `key` of `object`, or nullptr (with a problem) when it is missing.
    const Json* get(const Json& object, std::string_view key, const std::string& place);
    bool isObject(const Json& value, const std::string& place);
    bool isArray(const Json& value, const std::string& place);

    std::int32_t int32(const Json& value, const std::string& place);
    float real(const Json& value, const std::string& place);
    bool boolean(const Json& value, const std::string& place);
    std::string string(const Json& value, const std::string& place);
    Color color(const Json& value, const std::string& place);

    // The same, reading member `key` of `object`.
    std::int32_t int32(const Json& object, std::string_view key, const std::string& place);
    float real(const Json& object, std::string_view key, const std::string& place);
    bool boolean(const Json& object, std::string_view key, const std::string& place);
    std::string string(const Json& object, std::string_view key, const std::string& place);
    Color color(const Json& object, std::string_view key, const std::string& place);
};

// A short rendering of a value for messages, cut after 40 characters.
std::string preview(const Json& value);

} // namespace engine
