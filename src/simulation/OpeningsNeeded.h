#pragma once
// How many openings each of many independent runs needed to complete the collection: the
// distribution the balance simulator reports (percentiles by nearest rank) and draws (bins
// of a round width). A run stopped at the bound without completing holds the bound, so
// with any such run the figures are lower bounds; `unfinished` says how many there were.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace skirmbox {

class OpeningsNeeded {
public:
    OpeningsNeeded() = default;
    // `perRun` in run order; `unfinished` of them stopped at the bound.
    OpeningsNeeded(std::vector<std::uint64_t> perRun, std::uint64_t unfinished);

    std::size_t runs() const { return perRun_.size(); }
    std::uint64_t unfinished() const { return unfinished_; }
    const std::vector<std::uint64_t>& perRun() const { return perRun_; }

    // The smallest count that at least `percent` percent of the runs needed no more than
    // (nearest rank); 0 with no runs. `percent` is held in (0, 100].
    std::uint64_t percentile(double percent) const;
    std::uint64_t median() const { return percentile(50); }
    std::uint64_t fewest() const { return sorted_.empty() ? 0 : sorted_.front(); }
    std::uint64_t most() const { return sorted_.empty() ? 0 : sorted_.back(); }
    double mean() const;

    struct Bin {
        std::uint64_t from = 0; // openings in [from, to)
        std::uint64_t to = 0;
        std::uint64_t runs = 0;
    };
    // Bins of one width from {1, 2, 5} x 10^k, the smallest that covers fewest..most in at
    // most `atMost` bins (at least one), from a multiple of the width; empty with no runs.
    std::vector<Bin> bins(std::size_t atMost) const;

private:
    std::vector<std::uint64_t> perRun_;
    std::vector<std::uint64_t> sorted_;
    std::uint64_t unfinished_ = 0;
};

} // namespace skirmbox
