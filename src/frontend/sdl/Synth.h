#pragma once
// Every sound of the game, made by our code when the game starts: soft chimes and
// sweeps for the named sounds ("sfx/<name>"), a short gentle loop for the menu music
// ("music/theme"), and for each character a voice-like babble ("voice/<id>") whose pitch,
// vowels, syllables and contour follow from the character's id and rarity. Clips are
// 44.1 kHz stereo 16-bit. The length of a clip is known without making it.
#include "state/Rarity.h"

#include <cstdint>
#include <string>
#include <vector>

namespace skirmbox {
struct Content;
}

namespace skirmbox::sdl {

struct Clip {
    std::vector<std::int16_t> samples; // interleaved left, right
    bool loops = false;
    double seconds() const { return static_cast<double>(samples.size() / 2) / 44100.0; }
};

class Synth {
public:
    static constexpr int kRate = 44100;

    explicit Synth(const Content* content) : content_(content) {}

    Clip make(const std::string& name) const;
    double secondsOf(const std::string& name) const;
    // The clip names the content and scene use: named sounds, the music and every voice.
    std::vector<std::string> allNames() const;

private:
    Rarity rarityOf(const std::string& id) const;
    const Content* content_;
};

} // namespace skirmbox::sdl
