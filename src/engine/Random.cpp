#include "engine/Random.h"

#include "engine/RuntimeError.h"

#include <cmath>
#include <sstream>

namespace engine {
namespace {

__extension__ using Wide = unsigned __int128;

std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::string describe(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

void Random::reseed(std::uint64_t seed)
{
    for (auto& word : state_) word = splitmix(seed);
}

std::uint64_t Random::next()
{
    // xoshiro256**
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::int32_t Random::range(std::int32_t a, std::int32_t b)
{
    if (!scripted_.empty()) {
        const double v = scripted_.front();
        const bool fits = v == std::floor(v) && (b <= a ? v == a : (v >= a && v < b));
        if (!fits)
            throw ScriptedDrawError("scripted draw " + describe(v) + " is outside the integer range [" +
                                    std::to_string(a) + ", " + std::to_string(b) + ")");
        scripted_.pop_front();
        return static_cast<std::int32_t>(v);
    }
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Lemire's multiply-shift keeps the bias far below anything a player could notice.
    const auto scaled = static_cast<std::uint64_t>((static_cast<Wide>(next()) * span) >> 64);
    return static_cast<std::int32_t>(a + static_cast<std::int64_t>(scaled));
}

float Random::range(float a, float b)
{
    if (!scripted_.empty()) {
        const double v = scripted_.front();
        if (!(v >= a && v <= b))
            throw ScriptedDrawError("scripted draw " + describe(v) + " is outside the real range [" +
                                    describe(a) + ", " + describe(b) + "]");
        scripted_.pop_front();
        return static_cast<float>(v);
    }
    // 24 random bits over 2^24 - 1 steps, so both ends can come out.
    const double unit = static_cast<double>(next() >> 40) / static_cast<double>((1u << 24) - 1);
    const float value = static_cast<float>(a + (static_cast<double>(b) - a) * unit);
    return value > b ? b : (value < a ? a : value);
}

} // namespace engine
