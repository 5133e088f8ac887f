#include "simulation/OpeningsNeeded.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace skirmbox {

OpeningsNeeded::OpeningsNeeded(std::vector<std::uint64_t> perRun, std::uint64_t unfinished)
    : perRun_(std::move(perRun)), sorted_(perRun_), unfinished_(unfinished)
{
    std::sort(sorted_.begin(), sorted_.end());
}

std::uint64_t OpeningsNeeded::percentile(double percent) const
{
    if (sorted_.empty()) return 0;
    const double n = static_cast<double>(sorted_.size());
    const double held = std::clamp(percent, 0.0, 100.0);
    // Rank ceil(p/100 * n), counted from 1; a hair below each whole rank is forgiven so
    // that 90 percent of 10 runs is rank 9, not 10 by a rounding error.
    auto rank = static_cast<std::size_t>(std::ceil(held / 100.0 * n - 1e-9));
    rank = std::clamp<std::size_t>(rank, 1, sorted_.size());
    return sorted_[rank - 1];
}

double OpeningsNeeded::mean() const
{
    if (sorted_.empty()) return 0;
    long double total = 0;
    for (const std::uint64_t v : sorted_) total += static_cast<long double>(v);
    return static_cast<double>(total / static_cast<long double>(sorted_.size()));
}

std::vector<OpeningsNeeded::Bin> OpeningsNeeded::bins(std::size_t atMost) const
{
    if (sorted_.empty()) return {};
    atMost = std::max<std::size_t>(atMost, 1);
    const std::uint64_t low = fewest(), high = most();
    // The smallest round width whose bins, from the multiple of it at or below `low`,
    // reach past `high` within `atMost` bins.
    std::uint64_t width = 1;
    const auto binsFor = [&](std::uint64_t w) { return high / w - low / w + 1; };
    for (std::uint64_t decade = 1; binsFor(width) > atMost; decade *= 10)
        for (const std::uint64_t step : {1u, 2u, 5u})
            if (binsFor(width = step * decade) <= atMost) break;
    std::vector<Bin> result;
    const std::uint64_t start = low / width * width;
    for (std::uint64_t from = start; from <= high; from += width) result.push_back({from, from + width, 0});
    for (const std::uint64_t v : sorted_) ++result[static_cast<std::size_t>((v - start) / width)].runs;
    return result;
}

} // namespace skirmbox
