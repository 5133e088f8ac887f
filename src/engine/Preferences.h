#pragma once
// The platform's preferences store: integers by key, kept in a small file of the data
// directory ("preferences.json") and written durably on every change.
#include "engine/DataDir.h"
#include "engine/Log.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    // Reads the file; a broken one is kept aside with a log line and the store starts empty.
    // When it cannot be kept aside yet, every write tries that first and raises until then.
    Preferences(const DataDir& dir, const Log& log);

    bool has(const std::string& key) const { return values_.contains(key); }
    std::optional<std::int32_t> get(const std::string& key) const;
    // Both raise the engine's run-time error when the file cannot be written; the value is
    // kept in memory all the same.
    void set(const std::string& key, std::int32_t value);
    void remove(const std::string& key);
    const std::map<std::string, std::int32_t>& all() const { return values_; }

private:
    void write();

    const DataDir& dir_;
    bool asideDue_ = false;
    std::map<std::string, std::int32_t> values_;
};

} // namespace engine
