#include "engine/Utf8.h"

#include <cstdint>

namespace engine {

std::size_t utf8SequenceLength(std::string_view text)
{
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) { length = 2; code = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; code = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; code = lead & 0x07; }
    else return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool validUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t n = utf8SequenceLength(text);
        if (n == 0) return false;
        text.remove_prefix(n);
    }
    return true;
}

std::string printableLine(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const auto escaped = [](std::string& out, const char* prefix, std::uint8_t value) {
        out.append(prefix);
        out.push_back(kHex[value >> 4]);
        out.push_back(kHex[value & 0xF]);
    };
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t n = utf8SequenceLength(text);
        const auto lead = static_cast<std::uint8_t>(text.front());
        if (n == 0 || (n == 1 && (lead < 0x20 || lead == 0x7F))) {
            escaped(out, "\\x", lead);
            text.remove_prefix(1);
            continue;
        }
        // U+0080..U+009F, the C1 controls, are C2 80..C2 9F.
        if (n == 2 && lead == 0xC2 && static_cast<std::uint8_t>(text[1]) < 0xA0)
            escaped(out, "\\u00", static_cast<std::uint8_t>(text[1]));
        else
            out.append(text.substr(0, n));
        text.remove_prefix(n);
    }
    return out;
}

void popCodePoint(std::string& text)
{
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) break;
    }
}

} // namespace engine
