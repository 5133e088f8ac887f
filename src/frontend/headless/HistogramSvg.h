#pragma once
// A histogram drawn as a standalone SVG document in the game's look (bright bars with a
// bold outline on a deep blue-violet ground, big readable labels), for the balance
// simulator's distribution of openings needed. It has a title, a subtitle, both axes
// with round ticks and their labels, and dashed lines with a legend for marked values
// (the median and high percentiles).
#include "simulation/OpeningsNeeded.h"

#include <string>
#include <vector>

namespace skirmbox::headless {

struct HistogramPlot {
    std::string title;
    std::string subtitle;
    std::string xLabel;
    std::string yLabel;
    std::vector<OpeningsNeeded::Bin> bins; // adjacent, in order
    struct Marker {
        std::string label;
        double value = 0;
    };
    std::vector<Marker> markers; // at most three get colours of their own; more share the last
};

// The SVG text; every text given is escaped, so any label is safe.
std::string histogramSvg(const HistogramPlot& plot);

} // namespace skirmbox::headless
