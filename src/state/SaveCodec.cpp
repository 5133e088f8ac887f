#include "state/SaveCodec.h"

#include "engine/Json.h"
#include "engine/JsonRead.h"
#include "engine/JsonText.h"
#include "state/SaveFields.h"

namespace skirmbox {
namespace {

class Writer {
public:
    std::string out;

    template <class Record>
    void record(const Record& r)
    {
        open();
        forEachSaveField<Record>([&](const auto& f) { field(f.key, r.*f.member); });
        close();
    }

private:
    void open() { out.push_back('{'); first_ = true; }
    void close() { out.push_back('}'); first_ = false; }
    void key(const char* name)
    {
        if (!first_) out.push_back(',');
        first_ = false;
        out.push_back('"');
        out.append(name);
        out.append("\":");
    }
    void field(const char* name, std::int32_t v) { key(name); out.append(std::to_string(v)); }
    void field(const char* name, bool v) { key(name); out.append(v ? "true" : "false"); }
    void field(const char* name, const std::string& v) { key(name); engine::appendJsonString(out, v); }
    template <class Record>
    void field(const char* name, const std::vector<Record>& items)
    {
        key(name);
        out.push_back('[');
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) out.push_back(',');
            record(items[i]);
        }
        out.push_back(']');
        first_ = false;
    }

    bool first_ = true;
};

class Reader {
public:
    engine::JsonRead read;

    // Every field of `object` (at `place`) into `r`; each problem is recorded, none stops.
    template <class Record>
    void record(const engine::Json& object, const std::string& place, Record& r)
    {
        forEachSaveField<Record>([&](const auto& f) { field(object, f.key, place, r.*f.member); });
    }

private:
    void field(const engine::Json& o, const char* key, const std::string& at, std::int32_t& v) { v = read.int32(o, key, at); }
    void field(const engine::Json& o, const char* key, const std::string& at, bool& v) { v = read.boolean(o, key, at); }
    void field(const engine::Json& o, const char* key, const std::string& at, std::string& v) { v = read.string(o, key, at); }
    // A list that is not an array is one problem; so is each element that is not an object.
    template <class Record>
    void field(const engine::Json& o, const char* key, const std::string& at, std::vector<Record>& items)
    {
        items.clear();
        const engine::Json* list = read.get(o, key, at);
        const std::string place = engine::JsonRead::member(at, key);
        if (!list || !read.isArray(*list, place)) return;
        items.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string itemPlace = engine::JsonRead::item(place, i);
            const engine::Json& element = (*list)[i];
            Record item;
            if (read.isObject(element, itemPlace)) record(element, itemPlace, item);
            items.push_back(std::move(item));
        }
    }
};

} // namespace

std::string writeSave(const SaveSkirmerList& r)
{
    Writer w;
    w.out.reserve(256 + r.saveSkirmers.size() * 420 + r.saveSkirmPass.size() * 90 + r.saveTrophyRoads.size() * 40);
    w.record(r);
    return std::move(w.out);
}

std::optional<SaveSkirmerList> readSave(const engine::Json& root, std::string& problem)
{
    Reader reader;
    engine::JsonRead& read = reader.read;
    SaveSkirmerList r;
    if (!read.isObject(root, "the save record")) {
        problem = read.problems.front();
        return std::nullopt;
    }
    reader.record(root, "", r);
    if (!read.ok()) {
        problem = read.problems.front();
        if (read.problems.size() > 1) problem += " (and " + std::to_string(read.problems.size() - 1) + " more)";
        return std::nullopt;
    }
    return r;
}

std::optional<SaveSkirmerList> parseSave(std::string_view text, std::string& problem)
{
    engine::JsonError error;
    const auto document = engine::parseJson(text, kSaveMaxDepth, error);
    if (!document) {
        problem = error.message;
        return std::nullopt;
    }
    return readSave(*document, problem);
}

} // namespace skirmbox
