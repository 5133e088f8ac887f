#include "engine/JsonRead.h"

#include <cmath>
#include <limits>

namespace engine {

std::string preview(const Json& value)
{
    std::string text = dumpJson(value);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

void JsonRead::fail(const std::string& place, const std::string& message)
{
    problems.push_back(place.empty() ? message : place + ": " + message);
}

std::string JsonRead::member(const std::string& place, std::string_view key)
{
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}

std::string JsonRead::item(const std::string& place, std::size_t index)
{
    return place + "[" + std::to_string(index) + "]";
}

const Json* JsonRead::get(const Json& object, std::string_view key, const std::string& place)
{
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    if (found == object.end()) {
        fail(member(place, key), "missing");
        return nullptr;
    }
    return &*found;
}

bool JsonRead::isObject(const Json& value, const std::string& place)
{
    if (value.is_object()) return true;
    fail(place, "expected an object, found " + preview(value));
    return false;
}

bool JsonRead::isArray(const Json& value, const std::string& place)
{
    if (value.is_array()) return true;
    fail(place, "expected an array, found " + preview(value));
    return false;
}

std::int32_t JsonRead::int32(const Json& value, const std::string& place)
{
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return static_cast<std::int32_t>(v);
        } else {
            const auto v = value.get<std::int64_t>();
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(v);
        }
        fail(place, "expected a 32-bit integer, found " + preview(value) + " (out of range)");
        return 0;
    }
    fail(place, "expected a 32-bit integer, found " + preview(value));
    return 0;
}

float JsonRead::real(const Json& value, const std::string& place)
{
    if (value.is_number()) {
        const double v = value.get<double>();
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) return static_cast<float>(v);
    }
    fail(place, "expected a number, found " + preview(value));
    return 0;
}

bool JsonRead::boolean(const Json& value, const std::string& place)
{
    if (value.is_boolean()) return value.get<bool>();
    fail(place, "expected true or false, found " + preview(value));
    return false;
}

std::string JsonRead::string(const Json& value, const std::string& place)
{
    if (value.is_string()) return value.get<std::string>();
    fail(place, "expected a string, found " + preview(value));
    return {};
}

Color JsonRead::color(const Json& value, const std::string& place)
{
    if (!value.is_array() || value.size() != 4) {
        fail(place, "expected a colour [r,g,b,a], found " + preview(value));
        return {};
    }
    Color c{real(value[0], item(place, 0)), real(value[1], item(place, 1)), real(value[2], item(place, 2)),
            real(value[3], item(place, 3))};
    for (const float part : {c.r, c.g, c.b, c.a})
        if (part < 0 || part > 1) {
            fail(place, "colour parts lie in 0..1, found " + preview(value));
            break;
        }
    return c;
}

#define SKIRMBOX_MEMBER_READER(Type, name)                                                        \
    Type JsonRead::name(const Json& object, std::string_view key, const std::string& place)       \
    {                                                                                             \
        const Json* value = get(object, key, place);                                              \
        return value ? name(*value, member(place, key)) : Type{};                                 \
    }
SKIRMBOX_MEMBER_READER(std::int32_t, int32)
SKIRMBOX_MEMBER_READER(float, real)
SKIRMBOX_MEMBER_READER(bool, boolean)
SKIRMBOX_MEMBER_READER(std::string, string)
SKIRMBOX_MEMBER_READER(Color, color)
#undef SKIRMBOX_MEMBER_READER

} // namespace engine
