#include "engine/Preferences.h"

#include "engine/Json.h"
#include "engine/RuntimeError.h"

#include <limits>

namespace engine {

Preferences::Preferences(const DataDir& dir, const Log& log) : dir_(dir)
{
    std::optional<std::string> text;
    std::string problem;
    try {
        text = dir_.read(kFileName);
    } catch (const RuntimeError& e) {
        problem = e.what();
    }
    if (text) {
        JsonError error;
        const auto doc = parseJson(*text, 1, error);
        if (!doc) problem = error.message;
        else if (!doc->is_object()) problem = "expected an object of integers";
        else
            for (const auto& [key, value] : doc->items()) {
                if (!value.is_number_integer() || value.get<long long>() < std::numeric_limits<std::int32_t>::min() ||
                    value.get<long long>() > std::numeric_limits<std::int32_t>::max()) {
                    problem = "\"" + key + "\": expected a 32-bit integer";
                    values_.clear();
                    break;
                }
                values_[key] = value.get<std::int32_t>();
            }
    }
    if (problem.empty()) return;
    std::string line = std::string("preferences: ") + kFileName + ": " + problem;
    try {
        if (dir_.exists(kFileName)) line += "; kept aside as " + dir_.keepAside(kFileName, "unreadable");
    } catch (const RuntimeError& e) {
        line += std::string("; ") + e.what();
    }
    log.error(line);
}

std::optional<std::int32_t> Preferences::get(const std::string& key) const
{
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void Preferences::set(const std::string& key, std::int32_t value)
{
    values_[key] = value;
    write();
}

void Preferences::remove(const std::string& key)
{
    values_.erase(key);
    write();
}

void Preferences::write() const
{
    Json doc = Json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    dir_.replace(kFileName, dumpJson(doc));
}

} // namespace engine
