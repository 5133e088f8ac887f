#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Builds the document from the parser's events, in time linear in the input: members are
// appended to their object as they come, with an index of the keys of each object still
// open so that a repeated key replaces the earlier value (the last one wins, as the
// library's own builder has it) without a search through the object. Depth is counted on
// the way in, and parsing stops at the first level past the limit.
class DocumentBuilder {
public:
    DocumentBuilder(Json& root, std::size_t maxDepth, JsonError& error) : root_(root), maxDepth_(maxDepth), error_(error) {}

    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(Json::number_integer_t v) { return value(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return value(v); }
    bool string(Json::string_t& v) { return value(std::move(v)); }
    bool binary(Json::binary_t& v) { return value(Json::binary(std::move(v))); }
    bool key(Json::string_t& k)
    {
        key_ = std::move(k);
        return true;
    }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& ex)
    {
        std::string what = ex.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> keep the useful tail
        const auto at = what.find("parse error");
        error_.message = at == std::string::npos ? what : what.substr(at);
        return false;
    }

private:
    struct Open {
        Json* container;
        std::unordered_map<std::string, std::size_t> keys; // objects only: key -> position
    };

    // Places a value where the parser is and returns it.
    Json* place(Json&& v)
    {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Open& top = open_.back();
        if (top.container->is_array()) {
            top.container->get_ref<Json::array_t&>().push_back(std::move(v));
            return &top.container->get_ref<Json::array_t&>().back();
        }
        // The object's storage is a vector of members in order; appending to it directly
        // keeps the order without the library's search for the key.
        auto& members = static_cast<Json::object_t::Container&>(top.container->get_ref<Json::object_t&>());
        const auto [at, added] = top.keys.try_emplace(key_, members.size());
        if (!added) {
            members[at->second].second = std::move(v);
            return &members[at->second].second;
        }
        members.emplace_back(std::move(key_), std::move(v));
        return &members.back().second;
    }
    bool value(Json&& v)
    {
        place(std::move(v));
        return true;
    }
    bool open(Json&& container)
    {
        if (open_.size() + 1 > maxDepth_) {
            error_.message = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        // A container is filled only while it is the innermost one open, so no pointer to
        // an open container is moved by a sibling being added.
        open_.push_back({place(std::move(container)), {}});
        return true;
    }
    bool close()
    {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::size_t maxDepth_;
    JsonError& error_;
    std::vector<Open> open_;
    std::string key_;
};

} // namespace

std::optional<Json> parseJson(std::string_view text, std::size_t maxDepth, JsonError& error)
{
    Json root;
    DocumentBuilder builder(root, maxDepth, error);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        if (error.message.empty()) error.message = "not valid JSON";
        // Deeply nested partial documents are taken apart without recursion by the library.
        return std::nullopt;
    }
    return root;
}

Json jsonFloat(float value)
{
    if (!std::isfinite(value)) return Json(nullptr);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    return Json(std::strtod(text, nullptr));
}

std::string dumpJson(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
