#pragma once
// The one random source of the game, passed to whoever draws, so that every opening can be
// replayed. Integers come from [a, b) (a when b equals a) and reals from [a, b]. In front of
// the seeded generator sits a queue of scripted results: each draw takes the next one,
// which must lie in the range asked for.
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 20261222;

    explicit Random(std::uint64_t seed = kDefaultSeed) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::int32_t range(std::int32_t a, std::int32_t b);
    float range(float a, float b);

    void queue(const std::vector<double>& values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }
    std::vector<double> queued() const { return {scripted_.begin(), scripted_.end()}; }

private:
    std::uint64_t next();

    std::uint64_t state_[4] = {};
    std::deque<double> scripted_;
};

} // namespace engine
