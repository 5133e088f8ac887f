// Pictures painted in bands on several threads come out as one whole canvas paints them.
#include "engine/Json.h"
#include "frontend/sdl/Art.h"
#include "frontend/sdl/BandPainting.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/WorkerPool.h"
#include "frontend/headless/ContentLoader.h"
#include "scene/Content.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace skirmbox {
namespace {

TEST(WorkerPool, RunsEveryTaskOnceAndPassesOnTheFirstFailure)
{
    sdl::WorkerPool pool(3);
    std::vector<std::atomic<int>> runs(500);
    pool.run(runs.size(), [&](std::size_t i) { ++runs[i]; });
    for (const auto& r : runs) EXPECT_EQ(r.load(), 1);

    // The first task fails at once while the others take a while: those not yet begun are
    // left.
    std::atomic<int> ran = 0;
    EXPECT_THROW(pool.run(100,
                          [&](std::size_t i) {
                              ++ran;
                              if (i == 0) throw std::out_of_range("tile 0");
                              std::this_thread::sleep_for(std::chrono::milliseconds(2));
                          }),
                 std::out_of_range);
    EXPECT_LT(ran.load(), 50);
    // The pool is whole afterwards.
    std::atomic<int> after = 0;
    pool.run(64, [&](std::size_t) { ++after; });
    EXPECT_EQ(after.load(), 64);
}

TEST(BandPainting, BandsOnSeveralThreadsGiveTheWholePicture)
{
    ASSERT_EQ(TTF_Init(), 0);
    {
        sdl::Fonts fonts;
        const sdl::Art art(&headless::builtInContent(), &fonts);
        sdl::WorkerPool pool(4);
        // Pictures with text in them (the fonts are shared), with many shapes, of odd sizes.
        struct Picture {
            std::string name;
            int w, h;
        };
        for (const Picture& picture : std::vector<Picture>{{"rank/7", 600, 600}, {"reward/megabox", 640, 480}, {"portrait/Pip", 513, 517}, {"icon/trophy-road", 300, 301}}) {
            const std::string& name = picture.name;
            const int w = picture.w, h = picture.h;
            SCOPED_TRACE(name);
            const std::vector<std::uint8_t> whole = art.paint(name, w, h).rgba();
            const sdl::Painter paint = [&](int pw, int ph, int first, int end) { return art.paint(name, pw, ph, first, end); };
            EXPECT_EQ(sdl::paintInBands(w, h, paint, &pool), whole);
            EXPECT_EQ(sdl::paintInBands(w, h, paint, nullptr), whole);
        }
    }
    TTF_Quit();
}

} // namespace
} // namespace skirmbox
