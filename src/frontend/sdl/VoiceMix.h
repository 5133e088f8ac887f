#pragma once
// The sounds playing now, each on a channel of its own, and their sum into the audio
// device's buffer: every voice scaled by its channel's volume, the sum saturated to 16 bits.
// A muted mix stays silent but its voices go on, so they are where they should be when it is
// unmuted. Samples are interleaved stereo (see Synth); a voice refers to its clip's samples,
// which must outlive it. Not thread-safe: the owner keeps the audio callback out meanwhile.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace skirmbox::sdl {

class VoiceMix {
public:
    static constexpr int kChannels = 32;
    static constexpr int kFullVolume = 128;

    // Plays `samples` on `channel` from their start, replacing what it played; a looping
    // voice starts over at its end, any other ends there and frees its channel.
    void start(int channel, std::span<const std::int16_t> samples, bool loops, int volume);
    void halt(int channel);
    bool playing(int channel) const;
    // Whether any channel plays these samples.
    bool plays(const std::int16_t* samples) const;
    // The first channel from `first` on that plays nothing, or -1.
    int freeChannel(int first) const;
    void setMuted(bool muted) { muted_ = muted; }

    // Writes the next out.size() samples of the sum into `out`.
    void mixInto(std::span<std::int16_t> out);

private:
    struct Voice {
        std::span<const std::int16_t> samples;
        std::size_t next = 0;
        bool loops = false;
        int volume = kFullVolume;
    };
    void addInto(Voice& voice, std::span<std::int32_t> sum);

    std::array<Voice, kChannels> voices_{};
    bool muted_ = false;
};

} // namespace skirmbox::sdl
