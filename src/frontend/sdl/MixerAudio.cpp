#include "frontend/sdl/MixerAudio.h"

namespace skirmbox::sdl {
namespace {

constexpr int kSourceChannels = 8; // channels kept for sources; the rest take overlapping clips
constexpr int kChannels = 32;

} // namespace

MixerAudio::MixerAudio(const Content* content, const engine::Log& log) : synth_(content)
{
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.write(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        return;
    }
    // No format changes allowed: SDL converts, so the synthesised clips are always right.
    if (Mix_OpenAudioDevice(Synth::kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        log.write(std::string("sound: no audio device (") + Mix_GetError() + "); playing silently");
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kSourceChannels);
}

MixerAudio::~MixerAudio()
{
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, loaded] : clips_)
        if (loaded->chunk) Mix_FreeChunk(loaded->chunk);
    Mix_CloseAudio();
}

void MixerAudio::prepare()
{
    if (!open_) return;
    for (const std::string& name : synth_.allNames()) load(name);
}

MixerAudio::Loaded* MixerAudio::load(const std::string& clip)
{
    auto& slot = clips_[clip];
    if (!slot) {
        slot = std::make_unique<Loaded>();
        slot->clip = synth_.make(clip);
        // The chunk refers to the clip's samples, which live as long as this object.
        slot->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(slot->clip.samples.data()),
                                        static_cast<Uint32>(slot->clip.samples.size() * sizeof(std::int16_t)));
    }
    return slot.get();
}

int MixerAudio::channelOf(const std::string& source)
{
    const auto found = channels_.find(source);
    if (found != channels_.end()) return found->second;
    const int channel = static_cast<int>(channels_.size()) % kSourceChannels;
    channels_[source] = channel;
    return channel;
}

void MixerAudio::applyVolume(int channel)
{
    const auto found = volumes_.find(channel);
    Mix_Volume(channel, enabled_ ? (found == volumes_.end() ? MIX_MAX_VOLUME : found->second) : 0);
}

void MixerAudio::play(const std::string& source, const std::string& clip, engine::PlayMode mode)
{
    if (!open_ || clip.empty()) return;
    Loaded* loaded = load(clip);
    if (!loaded->chunk) return;
    const bool music = loaded->clip.loops;
    int channel = -1;
    if (mode == engine::PlayMode::FromStart) {
        channel = channelOf(source);
        Mix_HaltChannel(channel);
    }
    channel = Mix_PlayChannel(channel, loaded->chunk, music ? -1 : 0);
    if (channel < 0) return;
    // Music sits under the effects.
    volumes_[channel] = music ? MIX_MAX_VOLUME * 55 / 100 : MIX_MAX_VOLUME;
    applyVolume(channel);
}

void MixerAudio::stop(const std::string& source)
{
    if (!open_) return;
    const auto found = channels_.find(source);
    if (found != channels_.end()) Mix_HaltChannel(found->second);
}

void MixerAudio::setListenerEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!open_) return;
    for (int channel = 0; channel < kChannels; ++channel) applyVolume(channel);
}

} // namespace skirmbox::sdl
