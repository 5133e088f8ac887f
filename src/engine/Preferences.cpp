#include "engine/Preferences.h"

#include "engine/Json.h"
#include "engine/JsonRead.h"
#include "engine/RuntimeError.h"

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
                JsonRead read;
                const std::int32_t number = read.int32(value, "\"" + key + "\"");
                if (!read.ok()) {
                    problem = read.problems.front();
                    values_.clear();
                    break;
                }
                values_[key] = number;
            }
    }
    if (problem.empty()) return;
    std::string line = std::string("preferences: ") + kFileName + ": " + problem;
    try {
        if (dir_.exists(kFileName)) line += "; kept aside as " + dir_.keepAside(kFileName, "unreadable");
    } catch (const RuntimeError& e) {
        asideDue_ = true;
        line += std::string("; ") + e.what() + "; not written over until it can be kept aside";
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

void Preferences::write()
{
    if (asideDue_) {
        try {
            if (dir_.exists(kFileName)) dir_.keepAside(kFileName, "unreadable");
            asideDue_ = false;
        } catch (const RuntimeError& e) {
            throw RuntimeError(std::string(kFileName) + ": not written: it must be kept aside first, and " + e.what());
        }
    }
    Json doc = Json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    dir_.replace(kFileName, dumpJson(doc));
}

} // namespace engine
