#include "frontend/headless/ProgressBar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace skirmbox::headless {
namespace {

TEST(ProgressBar, TheLineShowsTheShareDone)
{
    EXPECT_EQ(ProgressBar::line("simulating box", 5, 10), "simulating box [###############---------------] 50% 5/10");
    EXPECT_EQ(ProgressBar::line("x", 0, 10), "x [------------------------------] 0% 0/10");
    EXPECT_EQ(ProgressBar::line("x", 12, 10), "x [##############################] 100% 10/10");
    EXPECT_EQ(ProgressBar::line("x", 3, 0), "x [------------------------------] 0% 0/0");
}

// Shown, it draws in place once the work has gone on a while and wipes its line at the
// end; hidden (not a terminal), it never writes a byte.
TEST(ProgressBar, DrawsOnlyWhenShownAndLeavesNothingBehind)
{
    std::ostringstream shownOut, hiddenOut;
    {
        ProgressBar shown(shownOut, "work", 100, ProgressBar::Shown::Yes);
        ProgressBar hidden(hiddenOut, "work", 100, ProgressBar::Shown::No);
        shown.update(1);
        EXPECT_EQ(shownOut.str(), "") << "a short run never flickers";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        shown.update(40);
        hidden.update(40);
        EXPECT_EQ(shownOut.str(), "\r" + ProgressBar::line("work", 40, 100) + "\x1b[K");
    }
    EXPECT_TRUE(shownOut.str().ends_with("\r\x1b[K"));
    EXPECT_EQ(hiddenOut.str(), "");
}

} // namespace
} // namespace skirmbox::headless
