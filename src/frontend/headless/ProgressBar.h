#pragma once
// A one-line progress bar for long command-line runs, drawn in place on a terminal's
// standard error. It waits a quarter of a second before it first draws, so that short runs
// never flicker, redraws at most ten times a second, and wipes its line when the work
// ends so that nothing of it stays among the output. Hidden (standard error is a pipe or a
// file), it draws nothing at all.
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace skirmbox::headless {

class ProgressBar {
public:
    enum class Shown { Yes, No };

    // `out` must outlive the bar; `total` of 0 draws an empty bar.
    ProgressBar(std::ostream& out, std::string label, std::uint64_t total, Shown shown);
    ~ProgressBar() { finish(); }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void update(std::uint64_t done);
    // Wipes the line when anything was drawn; later updates draw nothing.
    void finish();

    // The line as drawn for `done` of `total`, without the carriage return.
    static std::string line(const std::string& label, std::uint64_t done, std::uint64_t total);

private:
    std::ostream& out_;
    std::string label_;
    std::uint64_t total_;
    bool shown_;
    bool drawn_ = false;
    bool finished_ = false;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point lastDrawn_;
};

} // namespace skirmbox::headless
