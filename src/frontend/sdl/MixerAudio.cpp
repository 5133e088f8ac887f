#include "frontend/sdl/MixerAudio.h"

#include "engine/Threads.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>
#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace skirmbox::sdl {
namespace {

constexpr int kSourceChannels = 8; // channels kept for sources; the rest take overlapping clips
constexpr int kMusicVolume = VoiceMix::kFullVolume * 55 / 100; // music sits under the effects

// Keeps the audio callback out while the voices change.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

bool isVoice(const std::string& clip) { return clip.starts_with("voice/"); }

// ALSA's library prints a dozen lines to standard error when there is no sound card, before
// SDL reports the failure; the game says it in one line of its own instead. Standard error
// points at /dev/null while this lives. It is made on the main thread while the device
// opens, which takes milliseconds: a line another thread wrote then would be lost too.
class QuietStandardError {
public:
    QuietStandardError()
    {
#if !defined(_WIN32)
        std::fflush(stderr);
        kept_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (kept_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
#endif
    }
    ~QuietStandardError()
    {
#if !defined(_WIN32)
        if (kept_ < 0) return;
        std::fflush(stderr);
        ::dup2(kept_, STDERR_FILENO);
        ::close(kept_);
#endif
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int kept_ = -1;
};

} // namespace

MixerAudio::MixerAudio(const Content* content, const engine::Log& log) : synth_(content), log_(log) {}

bool MixerAudio::open()
{
    if (tried_) return device_ != 0;
    tried_ = true;
    std::optional<QuietStandardError> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        quiet.reset();
        log_.write(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    audioUp_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = Synth::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &MixerAudio::fill;
    wanted.userdata = this;
    // No format changes allowed: SDL converts, so the synthesised clips are always right.
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    quiet.reset();
    if (device_ == 0) {
        log_.write(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

MixerAudio::~MixerAudio()
{
    stopping_ = true;
    if (preparing_.joinable()) preparing_.join();
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::fill(void* self, Uint8* stream, int bytes)
{
    VoiceMix& mix = static_cast<MixerAudio*>(self)->mix_;
    std::array<std::int16_t, 2048> part;
    const std::size_t samples = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    for (std::size_t done = 0; done < samples; done += part.size()) {
        const std::size_t count = std::min(part.size(), samples - done);
        mix.mixInto(std::span(part.data(), count));
        std::memcpy(stream + done * sizeof(std::int16_t), part.data(), count * sizeof(std::int16_t));
    }
}

void MixerAudio::prepare()
{
    if (!open() || preparing_.joinable() || !toPrepare_.empty()) return;
    std::vector<std::string> names;
    for (const std::string& name : synth_.allNames())
        if (!isVoice(name)) names.push_back(name);
    if constexpr (!engine::kHasThreads) {
        toPrepare_.assign(names.begin(), names.end());
        return;
    }
    preparing_ = std::thread([this, names = std::move(names)] {
        for (const std::string& name : names) {
            if (stopping_) return;
            {
                const std::lock_guard lock(clipsInUse_);
                if (clips_.contains(name)) continue;
            }
            auto made = std::make_unique<Clip>(synth_.make(name));
            const std::lock_guard lock(clipsInUse_);
            Kept& kept = clips_[name];
            if (!kept.clip) kept.clip = std::move(made);
        }
    });
}

bool MixerAudio::prepareOne()
{
    while (!toPrepare_.empty()) {
        const std::string name = std::move(toPrepare_.front());
        toPrepare_.pop_front();
        if (clips_.contains(name)) continue;
        clips_[name].clip = std::make_unique<Clip>(synth_.make(name));
        return true;
    }
    return false;
}

const Clip& MixerAudio::load(const std::string& name)
{
    {
        const std::lock_guard lock(clipsInUse_);
        if (const auto found = clips_.find(name); found != clips_.end() && found->second.clip) {
            found->second.lastPlayed = ++plays_;
            return *found->second.clip;
        }
    }
    // Synthesised outside the locks: neither the audio callback nor the preparing thread waits.
    auto made = std::make_unique<Clip>(synth_.make(name));
    const std::lock_guard lock(clipsInUse_);
    Kept& kept = clips_[name]; // (the preparing thread only adds: what is returned stays)
    if (!kept.clip) kept.clip = std::move(made);
    kept.lastPlayed = ++plays_;
    return *kept.clip;
}

void MixerAudio::forgetOldVoices()
{
    // A voice is a few hundred KiB and there is one for every character.
    constexpr std::size_t kVoicesKept = 6;
    const std::lock_guard lock(clipsInUse_);
    std::vector<std::pair<std::uint64_t, std::string>> voices;
    for (const auto& [name, kept] : clips_)
        if (isVoice(name) && kept.clip) voices.emplace_back(kept.lastPlayed, name);
    if (voices.size() <= kVoicesKept) return;
    std::sort(voices.begin(), voices.end());
    const DeviceLock device(device_);
    for (std::size_t i = 0; i + kVoicesKept < voices.size(); ++i) {
        const auto found = clips_.find(voices[i].second);
        if (!mix_.plays(found->second.clip->samples.data())) clips_.erase(found);
    }
}

int MixerAudio::channelOf(const std::string& source)
{
    const auto found = channels_.find(source);
    if (found != channels_.end()) return found->second;
    const int channel = static_cast<int>(channels_.size()) % kSourceChannels;
    channels_[source] = channel;
    return channel;
}

void MixerAudio::play(const std::string& source, const std::string& clip, engine::PlayMode mode)
{
    if (!open() || clip.empty()) return;
    const Clip& loaded = load(clip);
    const int volume = loaded.loops ? kMusicVolume : VoiceMix::kFullVolume;
    const int sourceChannel = mode == engine::PlayMode::FromStart ? channelOf(source) : -1;
    {
        const DeviceLock lock(device_);
        const int channel = sourceChannel >= 0 ? sourceChannel : mix_.freeChannel(kSourceChannels);
        if (channel >= 0) mix_.start(channel, loaded.samples, loaded.loops, volume);
    }
    if (isVoice(clip)) forgetOldVoices();
}

void MixerAudio::stop(const std::string& source)
{
    if (device_ == 0) return; // nothing has played
    const auto found = channels_.find(source);
    if (found == channels_.end()) return;
    const DeviceLock lock(device_);
    mix_.halt(found->second);
}

void MixerAudio::setListenerEnabled(bool enabled)
{
    if (device_ == 0) {
        mix_.setMuted(!enabled); // (no callback runs yet)
        return;
    }
    const DeviceLock lock(device_);
    mix_.setMuted(!enabled);
}

} // namespace skirmbox::sdl
