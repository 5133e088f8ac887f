#pragma once
// The scene's audio through SDL2_mixer. Each audio source plays on a channel of its own:
// playing from the start replaces what that source plays, playing once over lets the
// clip overlap on any free channel. A disabled listener mutes every channel, music and
// effects alike. Clips are synthesised by our code (see Synth); with no audio device the
// game runs silently and every call does nothing but keep the clips' lengths.
#include "engine/AudioOutput.h"
#include "engine/Log.h"
#include "frontend/sdl/Sdl.h"
#include "frontend/sdl/Synth.h"

#include <map>
#include <memory>
#include <string>

namespace skirmbox::sdl {

class MixerAudio : public engine::AudioOutput {
public:
    // Opens the audio device; on failure writes one log line and stays silent.
    MixerAudio(const Content* content, const engine::Log& log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool open() const { return open_; }
    // Synthesises every clip the game names now rather than at its first play.
    void prepare();

    void play(const std::string& source, const std::string& clip, engine::PlayMode mode) override;
    void stop(const std::string& source) override;
    void setListenerEnabled(bool enabled) override;
    double clipSeconds(const std::string& clip) const override { return synth_.secondsOf(clip); }

private:
    struct Loaded {
        Clip clip;
        Mix_Chunk* chunk = nullptr;
    };
    Loaded* load(const std::string& clip);
    int channelOf(const std::string& source);
    void applyVolume(int channel);

    Synth synth_;
    bool open_ = false;
    bool enabled_ = true;
    std::map<std::string, std::unique_ptr<Loaded>> clips_;
    std::map<std::string, int> channels_;
    std::map<int, int> volumes_; // each channel's volume while the listener is enabled
};

} // namespace skirmbox::sdl
