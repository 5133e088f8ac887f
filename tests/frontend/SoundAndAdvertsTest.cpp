// The window's sound (the synthesised clips and their mixing) and its house adverts.
#include "SdlTestSupport.h"
#include "engine/Json.h"
#include "frontend/sdl/HouseAdverts.h"
#include "frontend/sdl/MixerAudio.h"
#include "frontend/sdl/Synth.h"
#include "frontend/sdl/VoiceMix.h"
#include "TestPlatform.h"
#include "engine/InputRouter.h"
#include "scene/Content.h"
#include "scene/GameScene.h"

#include <algorithm>
#include <cmath>

namespace skirmbox {
namespace {

TEST(Synth, EveryClipTheGameNamesIsMadeAudibleAtItsAnnouncedLength)
{
    const Content content = builtInContent();
    const sdl::Synth synth(&content);
    const std::vector<std::string> names = synth.allNames();
    ASSERT_GE(names.size(), 1 + content.sounds.size());
    std::set<std::vector<std::int16_t>> voices;
    for (const std::string& name : names) {
        const sdl::Clip clip = synth.make(name);
        ASSERT_FALSE(clip.samples.empty()) << name;
        EXPECT_NEAR(clip.seconds(), synth.secondsOf(name), 0.001) << name;
        int peak = 0;
        for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000) << name << " is nearly silent";
        EXPECT_LT(peak, 32767) << name << " clips";
        EXPECT_EQ(clip.loops, name == "music/theme") << name;
        if (name.rfind("voice/", 0) == 0) voices.insert(clip.samples);
    }
    EXPECT_EQ(voices.size(), content.skirmers.size()) << "two characters share a voice";
    EXPECT_EQ(synth.make("voice/Pip").samples, synth.make("voice/Pip").samples);
}

TEST(VoiceMix, LoudClipsTogetherSaturateInsteadOfWrappingAround)
{
    const std::vector<std::int16_t> high(8, 30000), low(8, -30000);
    sdl::VoiceMix mix;
    mix.start(0, high, false, sdl::VoiceMix::kFullVolume);
    mix.start(9, high, false, sdl::VoiceMix::kFullVolume);
    std::vector<std::int16_t> out(8, 1);
    mix.mixInto(out);
    EXPECT_EQ(out, std::vector<std::int16_t>(8, 32767));

    mix.start(0, low, false, sdl::VoiceMix::kFullVolume);
    mix.start(9, low, false, sdl::VoiceMix::kFullVolume);
    mix.start(10, high, false, sdl::VoiceMix::kFullVolume / 2);
    mix.mixInto(out);
    EXPECT_EQ(out, std::vector<std::int16_t>(8, -32768));

    mix.mixInto(out); // every clip has ended
    EXPECT_EQ(out, std::vector<std::int16_t>(8, 0));
    EXPECT_EQ(mix.freeChannel(9), 9); // an ended clip frees its channel
}

TEST(VoiceMix, AMutedMixIsSilentAndItsVoicesGoOn)
{
    const std::vector<std::int16_t> clip = {100, 200, 300, 400, 500, 600};
    sdl::VoiceMix mix;
    mix.start(0, clip, true, sdl::VoiceMix::kFullVolume);
    std::vector<std::int16_t> out(4);
    mix.setMuted(true);
    mix.mixInto(out);
    EXPECT_EQ(out, std::vector<std::int16_t>(4, 0));
    mix.setMuted(false);
    mix.mixInto(out); // the looping clip goes on from where it was, then over again
    EXPECT_EQ(out, (std::vector<std::int16_t>{500, 600, 100, 200}));
}

class MixerTest : public testing::SdlTest {};

// The device's callback runs on SDL's audio thread meanwhile (the sanitizers watch it).
TEST_F(MixerTest, PlaysStopsAndMutesOnTheDummyDevice)
{
    const Content content = builtInContent();
    engine::Log log;
    sdl::MixerAudio audio(&content, log);
    if (!audio.open()) GTEST_SKIP() << "the dummy audio driver did not open";
    audio.play("Music", "music/theme", engine::PlayMode::FromStart);
    for (int i = 0; i < 40; ++i) audio.play("SoundSource", "sfx/coins", engine::PlayMode::OnceOver);
    audio.setListenerEnabled(false);
    audio.play("SoundSource", "sfx/gems", engine::PlayMode::FromStart);
    SDL_Delay(50);
    audio.setListenerEnabled(true);
    audio.stop("SoundSource");
    audio.stop("Nobody");
    EXPECT_GT(audio.clipSeconds("sfx/coins"), 0);
}

// Only the last few voices are kept; one still playing is never let go of (the sanitizers
// would see the callback read freed samples), and music prepared meanwhile on its own thread
// meets plays from this one.
TEST_F(MixerTest, VoicesComeAndGoWhilePlaying)
{
    const Content& content = builtInContent();
    engine::Log log;
    sdl::MixerAudio audio(&content, log);
    if (!audio.open()) GTEST_SKIP() << "the dummy audio driver did not open";
    audio.prepare();
    for (int round = 0; round < 2; ++round)
        for (const Skirmer& s : content.skirmers) {
            if (s.voiceSkirmer.name.empty()) continue;
            audio.play("Voice" + std::to_string(round), s.voiceSkirmer.name, engine::PlayMode::OnceOver);
            audio.play("Effects", "sfx/click", engine::PlayMode::FromStart);
        }
    SDL_Delay(30);
    audio.play("Music", "music/theme", engine::PlayMode::FromStart);
}

// Records what the advertising service tells the game.
struct Recorder : engine::AdListener {
    std::vector<std::string> events;
    void onAdReady(const std::string& p) override { events.push_back("ready " + p); }
    void onAdError(const std::string&) override { events.push_back("error"); }
    void onAdStart(const std::string& p) override { events.push_back("start " + p); }
    void onAdFinish(const std::string& p, engine::AdResult r) override
    {
        events.push_back("finish " + p + (r == engine::AdResult::Finished ? " finished" : r == engine::AdResult::Skipped ? " skipped" : " failed"));
    }
};

TEST(HouseAdverts, WatchedToTheEndFinishesAndClosedEarlySkips)
{
    engine::Log log;
    engine::Dispatcher dispatcher(log);
    std::uint64_t now = 1000;
    sdl::HouseAdverts adverts(dispatcher, [&] { return now; }, {"Rewarded"});
    Recorder recorder;
    adverts.setListener(&recorder);
    adverts.initialize("a-game-id", engine::AdTestMode::Off);

    EXPECT_FALSE(adverts.isReady());
    adverts.show("Rewarded"); // too soon: refused
    now += sdl::HouseAdverts::kReadyAfterMs;
    adverts.update();
    ASSERT_TRUE(adverts.isReady());

    adverts.show("Rewarded");
    ASSERT_TRUE(adverts.overlay());
    EXPECT_EQ(adverts.overlay()->secondsLeft, 5);
    now += 2000;
    EXPECT_EQ(adverts.overlay()->secondsLeft, 3);
    adverts.close();
    EXPECT_FALSE(adverts.overlay());

    now += sdl::HouseAdverts::kReadyAfterMs;
    adverts.update();
    adverts.show("Rewarded");
    now += sdl::HouseAdverts::kAdvertMs;
    adverts.update();
    EXPECT_FALSE(adverts.overlay());

    const std::vector<std::string> expected = {"error",           "ready Rewarded", "start Rewarded", "finish Rewarded skipped",
                                               "ready Rewarded", "start Rewarded", "finish Rewarded finished"};
    EXPECT_EQ(recorder.events, expected);
}

// The advert plays on a screen of the scene like any other: over everything, counting down,
// swallowing taps meant for what lies under it, closed by its own control or the back key.
TEST(HouseAdverts, PlayOnTheirOwnScreenOverEverything)
{
    testing::TestPlatform p;
    Content content = builtInContent();
    content.initialSave.IsAccept = true;
    content.initialSave.IsNamePanel = true;
    GameScene game(p.platform, content);
    game.start();
    engine::Scene& scene = game.scene();
    scene.runUntil(engine::secondsToTicks(3));
    engine::SceneObject& screen = *scene.root().find("HouseAdvert");
    engine::SceneObject& close = *scene.root().find("HouseAdvertClose");
    engine::SceneObject& collection = *scene.root().find("CollectionButton");
    const auto countdown = [&] { return static_cast<engine::TextLabel&>(*scene.root().find("HouseAdvertCountdown")).text; };
    ASSERT_FALSE(screen.shown());

    std::uint64_t now = 1000;
    sdl::HouseAdverts adverts(p.dispatcher, [&] { return now; }, {"Rewarded"});
    Recorder recorder;
    adverts.setListener(&recorder);
    adverts.setScreen(&game.advertOverlay());
    adverts.initialize("a-game-id", engine::AdTestMode::Off);
    now += sdl::HouseAdverts::kReadyAfterMs;
    adverts.update();
    adverts.show("Rewarded");
    EXPECT_TRUE(screen.shown());
    EXPECT_EQ(countdown(), "5");
    now += 2000;
    adverts.update();
    EXPECT_EQ(countdown(), "3");

    engine::InputRouter& input = scene.input();
    EXPECT_EQ(input.tapObject(collection), engine::FingerTap::Covered);
    EXPECT_EQ(input.tapObject(close), engine::FingerTap::Ran);
    EXPECT_FALSE(screen.shown());

    now += sdl::HouseAdverts::kReadyAfterMs;
    adverts.update();
    adverts.show("Rewarded");
    EXPECT_TRUE(screen.shown());
    EXPECT_TRUE(input.back());
    EXPECT_FALSE(screen.shown());
    EXPECT_EQ(input.tapObject(collection), engine::FingerTap::Ran);

    const std::vector<std::string> expected = {"ready Rewarded", "start Rewarded", "finish Rewarded skipped",
                                               "ready Rewarded", "start Rewarded", "finish Rewarded skipped"};
    EXPECT_EQ(recorder.events, expected);
    adverts.setScreen(nullptr);
}

} // namespace
} // namespace skirmbox
