/*
 * Keeps one voice per channel and adds them up into 16-bit output. An empty span of samples marks
 * a free channel: start() fills the slot, halt() or the end of a clip that does not loop empties
 * it, and the queries test for it. mixInto() sums in 32 bits, piece by piece, while addInto()
 * moves each voice on.
 */
#include "frontend/sdl/VoiceMix.h"

#include <algorithm>
#include <limits>

namespace skirmbox::sdl {

void VoiceMix::start(int channel, std::span<const std::int16_t> samples, bool loops, int volume)
{
    voices_.at(static_cast<std::size_t>(channel)) = Voice{samples, 0, loops, std::clamp(volume, 0, kFullVolume)};
}

void VoiceMix::halt(int channel) { voices_.at(static_cast<std::size_t>(channel)) = Voice{}; }

bool VoiceMix::playing(int channel) const { return !voices_.at(static_cast<std::size_t>(channel)).samples.empty(); }

bool VoiceMix::plays(const std::int16_t* samples) const
{
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return !v.samples.empty() && v.samples.data() == samples; });
}

int VoiceMix::freeChannel(int first) const
{
    for (int channel = std::max(first, 0); channel < kChannels; ++channel)
        if (!playing(channel)) return channel;
    return -1;
}

void VoiceMix::addInto(Voice& voice, std::span<std::int32_t> sum)
{
    std::size_t done = 0;
    // A looping clip shorter than the piece goes round several times here; one that ends empties
    // its voice, which stops the loop.
    while (done < sum.size() && !voice.samples.empty()) {
        const std::size_t count = std::min(sum.size() - done, voice.samples.size() - voice.next);
        for (std::size_t i = 0; i < count; ++i) sum[done + i] += voice.samples[voice.next + i] * voice.volume / kFullVolume;
        done += count;
        voice.next += count;
        if (voice.next == voice.samples.size()) {
            if (voice.loops) voice.next = 0;
            else voice = Voice{};
        }
    }
}

void VoiceMix::mixInto(std::span<std::int16_t> out)
{
    constexpr std::int32_t lowest = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int16_t>::max();
    std::array<std::int32_t, 1024> sum;
    for (std::size_t from = 0; from < out.size(); from += sum.size()) {
        const std::span<std::int32_t> part(sum.data(), std::min(sum.size(), out.size() - from));
        std::fill(part.begin(), part.end(), 0);
        for (Voice& voice : voices_) addInto(voice, part);
        // Clamped only once all voices are in: 30000 + 10000 - 15000 gives 25000, where clamping
        // after each voice would give 17767.
        for (std::size_t i = 0; i < part.size(); ++i)
            out[from + i] = muted_ ? std::int16_t{0} : static_cast<std::int16_t>(std::clamp(part[i], lowest, highest));
    }
}

} // namespace skirmbox::sdl
