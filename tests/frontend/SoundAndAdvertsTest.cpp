// The window's sound (the synthesised clips and the mixer's muting) and its house adverts.
#include "SdlTestSupport.h"
#include "engine/Json.h"
#include "frontend/sdl/HouseAdverts.h"
#include "frontend/sdl/MixerAudio.h"
#include "frontend/sdl/Synth.h"
#include "scene/Content.h"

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

class MixerTest : public testing::SdlTest {};

TEST_F(MixerTest, ADisabledListenerMutesEveryChannelAndClipsPlayedWhileMuted)
{
    const Content content = builtInContent();
    engine::Log log;
    sdl::MixerAudio audio(&content, log);
    if (!audio.open()) GTEST_SKIP() << "the dummy audio driver did not open";
    audio.play("Music", "music/theme", engine::PlayMode::FromStart);
    audio.play("SoundSource", "sfx/coins", engine::PlayMode::FromStart);
    const auto loudest = [] {
        int v = 0;
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) v = std::max(v, Mix_Volume(channel, -1));
        return v;
    };
    EXPECT_GT(loudest(), 0);
    audio.setListenerEnabled(false);
    EXPECT_EQ(loudest(), 0);
    audio.play("SoundSource", "sfx/gems", engine::PlayMode::OnceOver);
    EXPECT_EQ(loudest(), 0);
    audio.setListenerEnabled(true);
    EXPECT_GT(loudest(), 0);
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

} // namespace
} // namespace skirmbox
