#pragma once
// The scene's audio, mixed by our code (see VoiceMix) on SDL's audio device. Each audio
// source plays on a channel of its own: playing from the start replaces what that source
// plays, playing once over lets the clip overlap on any free channel (and is left out when
// every such channel is taken). A disabled listener mutes every channel, music and effects
// alike. Clips are synthesised by our code (see Synth); with no audio device the game runs
// silently and every call does nothing but keep the clips' lengths.
#include "engine/AudioOutput.h"
#include "engine/Log.h"
#include "frontend/sdl/Sdl.h"
#include "frontend/sdl/Synth.h"
#include "frontend/sdl/VoiceMix.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace skirmbox::sdl {

class MixerAudio : public engine::AudioOutput {
public:
    // The device is opened at the first sound or at prepare(), not here: opening it takes a
    // few milliseconds that the first frame need not wait for. `log` outlives this object.
    MixerAudio(const Content* content, const engine::Log& log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the audio device the first time; when it cannot, writes one log line and the game
    // stays silent. Whether it is open.
    bool open();
    // Opens the device and starts synthesising the music and the effects on a thread of
    // their own, rather than at their first play (the theme alone takes half a second).
    // Characters' voices are synthesised as they are played, and only the last few are kept.
    void prepare();
    // Where there are no threads, prepare() only lists the clips: this synthesises the next
    // one, when the game has nothing else to do. Whether there was one.
    bool prepareOne();

    void play(const std::string& source, const std::string& clip, engine::PlayMode mode) override;
    void stop(const std::string& source) override;
    void setListenerEnabled(bool enabled) override;
    double clipSeconds(const std::string& clip) const override { return synth_.secondsOf(clip); }

private:
    static void fill(void* self, Uint8* stream, int bytes);
    const Clip& load(const std::string& clip);
    // Lets go of the voices played least lately that are not playing, down to a few.
    void forgetOldVoices();
    int channelOf(const std::string& source);

    Synth synth_;
    const engine::Log& log_;
    bool tried_ = false;   // to open the device
    bool audioUp_ = false; // this object started SDL's audio
    SDL_AudioDeviceID device_ = 0;
    // The voices play these clips' samples: the device is closed before they go.
    struct Kept {
        std::unique_ptr<Clip> clip;
        std::uint64_t lastPlayed = 0;
    };
    std::map<std::string, Kept> clips_;
    std::mutex clipsInUse_; // with the synthesising thread
    std::uint64_t plays_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread preparing_;
    std::deque<std::string> toPrepare_; // (without threads)
    std::map<std::string, int> channels_;
    VoiceMix mix_; // locked with the device while the callback could run
};

} // namespace skirmbox::sdl
