#include "frontend/headless/HistogramSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <sstream>

namespace skirmbox::headless {
namespace {

// The game's palette (src/scene/Look.cpp): the main menu's blue-violet, the ink of
// outlines and wells, gold for what matters, lilac for secondary text.
constexpr const char* kGround = "#22166b";
constexpr const char* kWell = "#1b1236";
constexpr const char* kGrid = "#3b2e8c";
constexpr const char* kBar = "#ffe14d";
constexpr const char* kInk = "#1b1236";
constexpr const char* kLilac = "#b9a8ff";
constexpr const char* kWhite = "#ffffff";
constexpr const char* kMarkerColours[] = {"#4dd8ff", "#ff7ad9", "#ff4d5e"};
constexpr const char* kTitleFont = "League Spartan, Lato, sans-serif";
constexpr const char* kBodyFont = "Lato, Open Sans, sans-serif";

constexpr double kWidth = 1200, kHeight = 720;
constexpr double kLeft = 120, kRight = 1150, kTop = 176, kBottom = 600;

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The smallest step from {1, 2, 5} x 10^k that divides `span` into at most `atMost` steps.
std::uint64_t roundStep(std::uint64_t span, std::uint64_t atMost)
{
    for (std::uint64_t decade = 1;; decade *= 10)
        for (const std::uint64_t step : {1u, 2u, 5u})
            if (span <= step * decade * atMost) return step * decade;
}

std::string number(double value)
{
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << value;
    return out.str();
}

} // namespace

std::string histogramSvg(const HistogramPlot& plot)
{
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" viewBox=\"0 0 " << kWidth << " " << kHeight << "\">\n";
    svg << "<title>" << escaped(plot.title) << "</title>\n";
    svg << "<rect width=\"" << kWidth << "\" height=\"" << kHeight << "\" rx=\"28\" fill=\"" << kGround << "\"/>\n";
    svg << "<text x=\"" << kLeft - 60 << "\" y=\"62\" font-family=\"" << kTitleFont << "\" font-size=\"34\" font-weight=\"700\" fill=\""
        << kWhite << "\">" << escaped(plot.title) << "</text>\n";
    svg << "<text x=\"" << kLeft - 60 << "\" y=\"96\" font-family=\"" << kBodyFont << "\" font-size=\"19\" fill=\"" << kLilac
        << "\">" << escaped(plot.subtitle) << "</text>\n";
    svg << "<rect x=\"" << kLeft - 16 << "\" y=\"" << kTop - 16 << "\" width=\"" << kRight - kLeft + 32 << "\" height=\""
        << kBottom - kTop + 16 << "\" rx=\"16\" fill=\"" << kWell << "\"/>\n";

    const std::uint64_t from = plot.bins.empty() ? 0 : plot.bins.front().from;
    const std::uint64_t to = plot.bins.empty() ? 1 : plot.bins.back().to;
    std::uint64_t tallest = 1;
    for (const auto& bin : plot.bins) tallest = std::max(tallest, bin.runs);
    const std::uint64_t yStep = roundStep(tallest, 5);
    const std::uint64_t yTop = (tallest + yStep - 1) / yStep * yStep;
    const auto xAt = [&](double v) { return kLeft + (v - static_cast<double>(from)) / static_cast<double>(to - from) * (kRight - kLeft); };
    const auto yAt = [&](double v) { return kBottom - v / static_cast<double>(yTop) * (kBottom - kTop); };

    // The grid and the count axis's ticks.
    svg << "<g font-family=\"" << kBodyFont << "\" font-size=\"17\" fill=\"" << kLilac << "\">\n";
    for (std::uint64_t y = 0; y <= yTop; y += yStep) {
        const std::string at = number(yAt(static_cast<double>(y)));
        svg << "<line x1=\"" << kLeft << "\" y1=\"" << at << "\" x2=\"" << kRight << "\" y2=\"" << at << "\" stroke=\"" << kGrid
            << "\" stroke-width=\"1\"/>\n";
        svg << "<text x=\"" << kLeft - 14 << "\" y=\"" << number(yAt(static_cast<double>(y)) + 6) << "\" text-anchor=\"end\">" << y
            << "</text>\n";
    }
    // The openings axis's ticks, at the multiples of a round number of bins.
    const std::uint64_t width = plot.bins.empty() ? 1 : plot.bins.front().to - plot.bins.front().from;
    const std::uint64_t xStep = roundStep((to - from) / width, 8) * width;
    for (std::uint64_t x = (from + xStep - 1) / xStep * xStep; x <= to; x += xStep) {
        const std::string at = number(xAt(static_cast<double>(x)));
        svg << "<line x1=\"" << at << "\" y1=\"" << kBottom << "\" x2=\"" << at << "\" y2=\"" << kBottom + 8 << "\" stroke=\""
            << kLilac << "\" stroke-width=\"2\"/>\n";
        svg << "<text x=\"" << at << "\" y=\"" << kBottom + 32 << "\" text-anchor=\"middle\">" << x << "</text>\n";
    }
    svg << "</g>\n";

    // The bars: flat, soft corners, a bold outline.
    svg << "<g fill=\"" << kBar << "\" stroke=\"" << kInk << "\" stroke-width=\"2\">\n";
    for (const auto& bin : plot.bins) {
        if (bin.runs == 0) continue;
        const double left = xAt(static_cast<double>(bin.from)) + 1, right = xAt(static_cast<double>(bin.to)) - 1;
        const double w = std::max(right - left, 1.0), top = yAt(static_cast<double>(bin.runs));
        svg << "<rect class=\"bar\" x=\"" << number(left) << "\" y=\"" << number(top) << "\" width=\"" << number(w) << "\" height=\""
            << number(kBottom - top) << "\" rx=\"" << number(std::min(4.0, w / 4)) << "\"><title>" << bin.from << " to "
            << bin.to - 1 << ": " << bin.runs << " runs</title></rect>\n";
    }
    svg << "</g>\n";
    svg << "<line x1=\"" << kLeft << "\" y1=\"" << kBottom << "\" x2=\"" << kRight << "\" y2=\"" << kBottom << "\" stroke=\"" << kLilac
        << "\" stroke-width=\"3\" stroke-linecap=\"round\"/>\n";
    svg << "<line x1=\"" << kLeft << "\" y1=\"" << kTop << "\" x2=\"" << kLeft << "\" y2=\"" << kBottom << "\" stroke=\"" << kLilac
        << "\" stroke-width=\"3\" stroke-linecap=\"round\"/>\n";

    // Marked values: a dashed line through the plot (at the middle of the count's unit)
    // and an entry in the legend, a row under the subtitle.
    double legendX = kLeft - 60;
    constexpr double legendY = 134;
    for (std::size_t i = 0; i < plot.markers.size(); ++i) {
        const auto& marker = plot.markers[i];
        const char* colour = kMarkerColours[std::min<std::size_t>(i, std::size(kMarkerColours) - 1)];
        const std::string at = number(std::clamp(xAt(marker.value + 0.5), kLeft, kRight));
        svg << "<line class=\"marker\" x1=\"" << at << "\" y1=\"" << kTop << "\" x2=\"" << at << "\" y2=\"" << kBottom
            << "\" stroke=\"" << colour << "\" stroke-width=\"3\" stroke-dasharray=\"10 7\"/>\n";
        svg << "<line x1=\"" << legendX << "\" y1=\"" << legendY << "\" x2=\"" << legendX + 36 << "\" y2=\"" << legendY
            << "\" stroke=\"" << colour << "\" stroke-width=\"4\" stroke-dasharray=\"10 6\"/>\n";
        svg << "<text x=\"" << legendX + 46 << "\" y=\"" << legendY + 6 << "\" font-family=\"" << kBodyFont
            << "\" font-size=\"18\" fill=\"" << kWhite << "\">" << escaped(marker.label) << "</text>\n";
        // About half the font size per character, with room to spare before the next.
        legendX += 46 + 10 * static_cast<double>(marker.label.size()) + 36;
    }

    svg << "<text x=\"" << (kLeft + kRight) / 2 << "\" y=\"" << kBottom + 78 << "\" text-anchor=\"middle\" font-family=\""
        << kTitleFont << "\" font-size=\"22\" fill=\"" << kWhite << "\">" << escaped(plot.xLabel) << "</text>\n";
    svg << "<text transform=\"translate(40 " << (kTop + kBottom) / 2 << ") rotate(-90)\" text-anchor=\"middle\" font-family=\""
        << kTitleFont << "\" font-size=\"22\" fill=\"" << kWhite << "\">" << escaped(plot.yLabel) << "</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

} // namespace skirmbox::headless
