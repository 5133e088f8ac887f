#include "engine/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <version>

namespace engine {
namespace {

// The significant digits and the decimal exponent of a finite, positive float.
struct Decimal {
    std::string digits;
    int exponent = 0; // of the first digit
};

bool readsBack(const std::string& digits, int exponent, float value)
{
    const std::string text = digits + "e" + std::to_string(exponent - static_cast<int>(digits.size()) + 1);
    return std::strtof(text.c_str(), nullptr) == value;
}

// The `count`-digit decimal nearest to `value` (the C library rounds correctly).
Decimal rounded(float value, int count)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
    Decimal d;
    const char* c = text;
    for (; *c && *c != 'e'; ++c)
        if (*c != '.') d.digits += *c;
    d.exponent = std::atoi(c + 1);
    return d;
}

// Steps the digits by one in their last place (up or down), keeping their count.
std::optional<Decimal> neighbour(Decimal d, int step)
{
    std::string& s = d.digits;
    int i = static_cast<int>(s.size()) - 1;
    if (step > 0) {
        while (i >= 0 && s[static_cast<std::size_t>(i)] == '9') s[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) return std::nullopt;
        ++s[static_cast<std::size_t>(i)];
    } else {
        while (i >= 0 && s[static_cast<std::size_t>(i)] == '0') s[static_cast<std::size_t>(i--)] = '9';
        if (i < 0 || (i == 0 && s[0] == '1' && s.size() > 1)) return std::nullopt;
        --s[static_cast<std::size_t>(i)];
    }
    return d;
}

double valueOf(const Decimal& d)
{
    const std::string text = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    return std::strtod(text.c_str(), nullptr);
}

// The fewest digits that read back; of several such, the nearest to the value. The nearest
// decimal of a count is not always one that reads back where the gap below a power of two
// is half the gap above it, so its neighbours are weighed too.
Decimal shortest(float value)
{
    for (int count = 1;; ++count) {
        const Decimal nearest = rounded(value, count);
        if (readsBack(nearest.digits, nearest.exponent, value)) return nearest;
        std::optional<Decimal> best;
        for (const int step : {-1, 1}) {
            const auto other = neighbour(nearest, step);
            if (!other || !readsBack(other->digits, other->exponent, value)) continue;
            if (!best || std::fabs(valueOf(*other) - value) < std::fabs(valueOf(*best) - value)) best = other;
        }
        if (best) return *best;
    }
}

std::string fixed(const Decimal& d, float value)
{
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= count - 1) {
        // A whole number is written as the float's exact value (34123288, not 34123290): as
        // long as the shortest digits padded with zeros, and true.
        char text[48];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    if (d.exponent >= 0) {
        const auto point = static_cast<std::size_t>(d.exponent + 1);
        return d.digits.substr(0, point) + "." + d.digits.substr(point);
    }
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

std::string scientific(const Decimal& d)
{
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

} // namespace

std::string shortestFloatTextPortable(float value)
{
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const Decimal d = shortest(std::fabs(value));
    const std::string inFixed = fixed(d, std::fabs(value)), inScientific = scientific(d);
    return sign + (inScientific.size() < inFixed.size() ? inScientific : inFixed);
}

std::string shortestFloatText(float value)
{
#if defined(__cpp_lib_to_chars)
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
#else
    return shortestFloatTextPortable(value);
#endif
}

} // namespace engine
