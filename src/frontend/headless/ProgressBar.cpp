#include "frontend/headless/ProgressBar.h"

#include <algorithm>
#include <utility>

namespace skirmbox::headless {
namespace {

constexpr std::size_t kBarWidth = 30;
constexpr auto kFirstDraw = std::chrono::milliseconds(250);
constexpr auto kRedraw = std::chrono::milliseconds(100);

} // namespace

ProgressBar::ProgressBar(std::ostream& out, std::string label, std::uint64_t total, Shown shown)
    : out_(out), label_(std::move(label)), total_(total), shown_(shown == Shown::Yes), started_(std::chrono::steady_clock::now())
{
}

std::string ProgressBar::line(const std::string& label, std::uint64_t done, std::uint64_t total)
{
    const std::uint64_t held = std::min(done, total);
    const double share = total ? static_cast<double>(held) / static_cast<double>(total) : 0;
    const auto filled = static_cast<std::size_t>(share * kBarWidth);
    std::string text = label + " [" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') + "] ";
    text += std::to_string(static_cast<int>(share * 100)) + "% " + std::to_string(held) + "/" + std::to_string(total);
    return text;
}

void ProgressBar::update(std::uint64_t done)
{
    if (!shown_ || finished_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - started_ < kFirstDraw || (drawn_ && now - lastDrawn_ < kRedraw)) return;
    // "\x1b[K" clears what a longer line drawn before left to the right.
    out_ << '\r' << line(label_, done, total_) << "\x1b[K" << std::flush;
    drawn_ = true;
    lastDrawn_ = now;
}

void ProgressBar::finish()
{
    if (finished_) return;
    finished_ = true;
    if (drawn_) out_ << "\r\x1b[K" << std::flush;
}

} // namespace skirmbox::headless
