#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// Builds the document with the library's own DOM builder, but counts depth on the way in
// and stops at the first level past the limit.
class DepthLimitedBuilder {
public:
    DepthLimitedBuilder(Json& root, std::size_t maxDepth, JsonError& error)
        : dom_(root, false), maxDepth_(maxDepth), error_(error)
    {
    }

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool key(Json::string_t& v) { return dom_.key(v); }
    bool start_object(std::size_t n) { return enter() && dom_.start_object(n); }
    bool end_object() { --depth_; return dom_.end_object(); }
    bool start_array(std::size_t n) { return enter() && dom_.start_array(n); }
    bool end_array() { --depth_; return dom_.end_array(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex)
    {
        std::string what = ex.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> keep the useful tail
        const auto at = what.find("parse error");
        error_.message = at == std::string::npos ? what : what.substr(at);
        return false;
    }

private:
    bool enter()
    {
        if (++depth_ > maxDepth_) {
            error_.message = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    JsonError& error_;
};

} // namespace

std::optional<Json> parseJson(std::string_view text, std::size_t maxDepth, JsonError& error)
{
    Json root;
    DepthLimitedBuilder builder(root, maxDepth, error);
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
