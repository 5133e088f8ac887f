// Big textures let go are taken back only as a texture of the very same kind.
#include "SdlTestSupport.h"
#include "frontend/sdl/SpareTextures.h"

namespace skirmbox {
namespace {

class SpareTexturesTest : public testing::SdlTest {
protected:
    SDL_Texture* make(Uint32 format, int access, int w, int h) { return spares.make(renderer, format, access, w, h); }
    sdl::SpareTextures spares;
};

constexpr Uint32 kArgb = SDL_PIXELFORMAT_ARGB8888;
constexpr int kStreaming = SDL_TEXTUREACCESS_STREAMING;

TEST_F(SpareTexturesTest, ABigTextureLetGoIsTakenBackOnlyAsOneOfItsOwnKind)
{
    SDL_Texture* screenful = make(kArgb, kStreaming, 541, 960);
    ASSERT_NE(screenful, nullptr);
    spares.letGo(screenful);
    EXPECT_EQ(spares.bytes(), 541u * 960 * 4);
    struct Kind {
        Uint32 format;
        int access, w, h;
    };
    for (const Kind& other : {Kind{SDL_PIXELFORMAT_RGBA32, kStreaming, 541, 960}, Kind{kArgb, SDL_TEXTUREACCESS_TARGET, 541, 960},
                              Kind{kArgb, kStreaming, 540, 960}, Kind{kArgb, kStreaming, 541, 961}}) {
        SDL_Texture* made = make(other.format, other.access, other.w, other.h);
        EXPECT_NE(made, screenful);
        SDL_DestroyTexture(made);
    }
    SDL_Texture* again = make(kArgb, kStreaming, 541, 960);
    EXPECT_EQ(again, screenful);
    EXPECT_EQ(spares.bytes(), 0u);
    SDL_DestroyTexture(again);
}

TEST_F(SpareTexturesTest, SmallTexturesAreNotKeptAndTheOldestSparesGoFirst)
{
    spares.letGo(make(kArgb, kStreaming, 64, 64));
    EXPECT_EQ(spares.bytes(), 0u);
    SDL_Texture* older = make(kArgb, kStreaming, 600, 600);
    SDL_Texture* newer = make(kArgb, kStreaming, 601, 600);
    spares.letGo(older);
    spares.letGo(newer);
    spares.trim(601u * 600 * 4);
    EXPECT_EQ(spares.bytes(), 601u * 600 * 4);
    SDL_Texture* kept = make(kArgb, kStreaming, 601, 600);
    EXPECT_EQ(kept, newer);
    SDL_DestroyTexture(kept);
    spares.letGo(make(kArgb, kStreaming, 700, 700));
    spares.trim(0);
    EXPECT_EQ(spares.bytes(), 0u);
}

} // namespace
} // namespace skirmbox
