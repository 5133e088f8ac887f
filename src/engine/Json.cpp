#include "engine/Json.h"

#include "engine/FloatText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The members of an object being read, in order, with an open-addressing index of their
// keys, so that a repeated key is found without a search through the members.
class MemberList {
public:
    // Adds a member, or replaces the value of an earlier one with the same key (the last
    // one wins, as the library's own builder has it); returns where the value now lies.
    Json* add(std::string&& key, Json&& value)
    {
        if ((members_.size() + 1) * 2 > slots_.size()) grow();
        std::size_t slot = std::hash<std::string_view>{}(key) & (slots_.size() - 1);
        for (; slots_[slot] != kEmpty; slot = (slot + 1) & (slots_.size() - 1)) {
            auto& member = members_[slots_[slot]];
            if (member.first == key) {
                member.second = std::move(value);
                return &member.second;
            }
        }
        slots_[slot] = static_cast<std::uint32_t>(members_.size());
        members_.emplace_back(std::move(key), std::move(value));
        return &members_.back().second;
    }
    // Moves the members into `object`, in order.
    void moveInto(Json& object)
    {
        auto& stored = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
        stored.reserve(members_.size());
        for (auto& [key, value] : members_) stored.emplace_back(std::move(key), std::move(value));
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    void grow()
    {
        slots_.assign(std::max<std::size_t>(16, slots_.size() * 2), kEmpty);
        for (std::uint32_t i = 0; i < members_.size(); ++i) {
            std::size_t slot = std::hash<std::string_view>{}(members_[i].first) & (slots_.size() - 1);
            while (slots_[slot] != kEmpty) slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = i;
        }
    }
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<std::uint32_t> slots_;
};

// Builds the document from the parser's events, in time linear in the input (the
// library's ordered builder searches each object for every key it adds). Depth is counted
// on the way in, and parsing stops at the first level past the limit.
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
    bool end_object()
    {
        open_.back().members.moveInto(*open_.back().container);
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array()
    {
        open_.pop_back();
        return true;
    }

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
        MemberList members; // objects only, until the object ends
    };

    // Places a value where the parser is and returns it.
    Json* place(Json&& v)
    {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Open& top = open_.back();
        if (!top.container->is_array()) return top.members.add(std::move(key_), std::move(v));
        auto& items = top.container->get_ref<Json::array_t&>();
        items.push_back(std::move(v));
        return &items.back();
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
        // A container is filled only while it is the innermost one open, so nothing moves
        // an open container before it ends.
        Json* placed = place(std::move(container));
        open_.push_back({placed, {}});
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
    return Json(std::strtod(shortestFloatText(value).c_str(), nullptr));
}

std::string dumpJson(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
