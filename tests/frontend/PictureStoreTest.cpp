// Painted pictures kept between runs: found again only for the same picture, build and
// content; anything else at their place is painted afresh rather than shown.
#include "TestPlatform.h"
#include "frontend/sdl/PictureStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace skirmbox {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> pixels(int w, int h, std::uint8_t seed)
{
    std::vector<std::uint8_t> p(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<std::uint8_t>(seed + i);
    return p;
}

TEST(PictureStore, GivesBackOnlyThePictureItKeptForTheSameBuildAndContent)
{
    testing::TempDir dir;
    const fs::path folder = dir.path() / "pictures";
    {
        sdl::PictureStore store(folder, "build 1");
        EXPECT_TRUE(store.load("panel", 3, 2).pixels.empty()) << "nothing is kept yet";
        store.save("panel", 3, 2, {pixels(3, 2, 7), "note panel"});
        store.save("box/big", 4, 4, {pixels(4, 4, 9), "note box/big"});
        store.flush();
        EXPECT_EQ(store.load("panel", 3, 2).pixels, pixels(3, 2, 7));
        EXPECT_EQ(store.load("box/big", 4, 4).pixels, pixels(4, 4, 9));
        EXPECT_EQ(store.load("box/big", 4, 4).note, "note box/big");
        EXPECT_TRUE(store.load("panel", 2, 3).pixels.empty()) << "another size is another picture";
        EXPECT_TRUE(store.load("panel/", 3, 2).pixels.empty());
    }
    EXPECT_EQ(sdl::PictureStore(folder, "build 1").load("panel", 3, 2).pixels, pixels(3, 2, 7)) << "kept for the next run";
    EXPECT_TRUE(sdl::PictureStore(folder, "build 2").load("panel", 3, 2).pixels.empty()) << "another build paints again";
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(PictureStore, PaintsAgainWhatIsBrokenOrNotAPicture)
{
    testing::TempDir dir;
    const fs::path folder = dir.path() / "pictures";
    sdl::PictureStore store(folder, "build");
    store.save("panel", 3, 2, {pixels(3, 2, 7), "note panel"});
    store.flush();
    fs::path file;
    for (const auto& entry : fs::directory_iterator(folder)) file = entry.path();
    ASSERT_FALSE(file.empty());
    const auto size = fs::file_size(file);

    // Cut short, grown, a link to a file elsewhere, a folder: none of them is read.
    fs::resize_file(file, size - 1);
    EXPECT_TRUE(store.load("panel", 3, 2).pixels.empty());
    fs::resize_file(file, size + 1);
    EXPECT_TRUE(store.load("panel", 3, 2).pixels.empty());
    store.save("panel", 3, 2, {pixels(3, 2, 7), "note panel"});
    store.flush();
    ASSERT_EQ(store.load("panel", 3, 2).pixels, pixels(3, 2, 7));
    fs::rename(file, dir.path() / "outside"); // the very picture, but reached through a link
    fs::create_symlink(dir.path() / "outside", file);
    EXPECT_TRUE(store.load("panel", 3, 2).pixels.empty());
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_TRUE(store.load("panel", 3, 2).pixels.empty());
    fs::remove(file);

    // Written again over whatever was there, it is found again.
    store.save("panel", 3, 2, {pixels(3, 2, 5), "note panel"});
    store.flush();
    EXPECT_EQ(store.load("panel", 3, 2).pixels, pixels(3, 2, 5));
}

} // namespace
} // namespace skirmbox
