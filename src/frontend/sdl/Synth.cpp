#include "frontend/sdl/Synth.h"

#include "frontend/sdl/Mascot.h"
#include "scene/Content.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skirmbox::sdl {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kRate = Synth::kRate;

double note(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A stereo mix being made; times in seconds.
class Mix {
public:
    explicit Mix(double seconds) : left_(static_cast<std::size_t>(seconds * kRate), 0.0f), right_(left_.size(), 0.0f) {}

    std::size_t size() const { return left_.size(); }
    void add(std::size_t i, float v, float pan)
    {
        if (i >= left_.size()) return;
        left_[i] += v * (1 - pan) * 0.5f * 2;
        right_[i] += v * (1 + pan) * 0.5f * 2;
    }
    // Folds whatever rings past the end back onto the start, so that a loop joins smoothly.
    void addWrapped(std::size_t i, float v, float pan) { add(i % left_.size(), v, pan); }

    Clip finish(float peakTarget, bool loops) const
    {
        float peak = 1e-6f;
        for (std::size_t i = 0; i < left_.size(); ++i) peak = std::max({peak, std::fabs(left_[i]), std::fabs(right_[i])});
        const float gain = peakTarget / peak;
        Clip clip;
        clip.loops = loops;
        clip.samples.resize(left_.size() * 2);
        const std::size_t fade = loops ? 0 : std::min<std::size_t>(220, left_.size() / 4);
        for (std::size_t i = 0; i < left_.size(); ++i) {
            float edge = 1;
            if (fade && i < fade) edge = static_cast<float>(i) / static_cast<float>(fade);
            if (fade && i + fade > left_.size()) edge = static_cast<float>(left_.size() - i) / static_cast<float>(fade);
            // A soft limiter keeps loud chords round instead of clipping.
            const auto sample = [&](float v) { return static_cast<std::int16_t>(std::lround(std::tanh(v * gain * edge * 1.1f) / 1.1f * 32000.0f)); };
            clip.samples[i * 2] = sample(left_[i]);
            clip.samples[i * 2 + 1] = sample(right_[i]);
        }
        return clip;
    }

private:
    std::vector<float> left_, right_;
};

// A deterministic noise source (no process-wide random state).
struct Noise {
    std::uint32_t state;
    float next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    }
};

// A bell: inharmonic partials, each fading at its own pace.
void bell(Mix& m, double at, double freq, double length, float gain, float pan = 0, bool wrap = false)
{
    static constexpr double kPartials[][3] = {{1.0, 1.0, 1.0}, {2.0, 0.45, 1.6}, {2.76, 0.3, 2.4}, {5.4, 0.12, 4.0}};
    const std::size_t start = static_cast<std::size_t>(at * kRate);
    const std::size_t n = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.004);
        double v = 0;
        for (const auto& p : kPartials) v += p[1] * std::exp(-t * p[2] * 4.0 / length) * std::sin(kTau * freq * p[0] * t);
        const float s = static_cast<float>(v * attack) * gain;
        if (wrap) m.addWrapped(start + i, s, pan);
        else m.add(start + i, s, pan);
    }
}

enum class Wave { Sine, Triangle, Soft };

double wave(Wave w, double phase)
{
    const double x = phase - std::floor(phase);
    switch (w) {
    case Wave::Triangle: return 1 - 4 * std::fabs(x - 0.5);
    case Wave::Soft: return std::sin(kTau * x) * 0.8 + std::sin(2 * kTau * x) * 0.25 + std::sin(3 * kTau * x) * 0.1;
    case Wave::Sine: break;
    }
    return std::sin(kTau * x);
}

// A tone with attack and release, its pitch gliding from f0 to f1, with a little vibrato.
void tone(Mix& m, double at, double length, double f0, double f1, Wave w, float gain, double attack, double release, float pan = 0,
          double vibrato = 0, bool wrap = false)
{
    const std::size_t start = static_cast<std::size_t>(at * kRate);
    const std::size_t n = static_cast<std::size_t>(length * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double k = t / length;
        const double f = f0 * std::pow(f1 / f0, k) * (1 + vibrato * std::sin(kTau * 5.5 * t));
        phase += f / kRate;
        double env = std::min(1.0, t / std::max(attack, 1e-4));
        if (t > length - release) env *= std::max(0.0, (length - t) / release);
        const float s = static_cast<float>(wave(w, phase) * env) * gain;
        if (wrap) m.addWrapped(start + i, s, pan);
        else m.add(start + i, s, pan);
    }
}

// Noise through a one-pole low-pass whose cut-off glides: whooshes and ticks.
void whoosh(Mix& m, double at, double length, double cut0, double cut1, float gain, std::uint32_t seed, float pan = 0)
{
    Noise noise{seed};
    const std::size_t start = static_cast<std::size_t>(at * kRate);
    const std::size_t n = static_cast<std::size_t>(length * kRate);
    double low = 0, lower = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double k = static_cast<double>(i) / static_cast<double>(n);
        const double cut = cut0 * std::pow(cut1 / cut0, k);
        const double a = 1 - std::exp(-kTau * cut / kRate);
        low += a * (noise.next() - low);
        lower += a * (low - lower);
        const double env = std::sin(std::numbers::pi * k);
        m.add(start + i, static_cast<float>(lower * env * env) * gain, pan);
    }
}

void pluck(Mix& m, double at, double freq, double length, float gain, std::uint32_t seed, float pan = 0, bool wrap = false)
{
    // Karplus-Strong: a burst of noise ringing in a short delay line.
    Noise noise{seed};
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / freq));
    std::vector<float> line(period);
    for (float& v : line) v = noise.next() * 0.5f;
    const std::size_t start = static_cast<std::size_t>(at * kRate);
    const std::size_t n = static_cast<std::size_t>(length * kRate);
    std::size_t j = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (j + 1) % period;
        const float out = line[j];
        line[j] = 0.4985f * (line[j] + line[next]);
        j = next;
        const double t = static_cast<double>(i) / kRate;
        const float s = out * gain * static_cast<float>(std::min(1.0, (length - t) / 0.05));
        if (wrap) m.addWrapped(start + i, s, pan);
        else m.add(start + i, s, pan);
    }
}

// --- the voices ---------------------------------------------------------------------------

struct Biquad {
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void bandPass(double freq, double q)
    {
        const double w = kTau * freq / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0;
        b1 = 0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double run(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

struct VoicePlan {
    int syllables;
    double syllable;
    double pitch;
    bool rising;
    bool flourish;
    std::uint32_t hash;
};

VoicePlan planOf(const std::string& id, Rarity rarity)
{
    const std::uint32_t h = hashOf(id);
    VoicePlan p;
    p.hash = h;
    p.syllables = 2 + static_cast<int>(h % 3) + (rarity >= Rarity::Epic ? 1 : 0);
    p.syllable = 0.11 + 0.05 * static_cast<double>((h >> 4) % 8) / 7.0;
    p.pitch = 150 + 230 * static_cast<double>((h >> 8) % 64) / 63.0;
    p.rising = ((h >> 14) & 1) != 0;
    p.flourish = rarity >= Rarity::Legendary;
    return p;
}

double voiceSeconds(const VoicePlan& p) { return p.syllables * (p.syllable + 0.035) + 0.12 + (p.flourish ? 0.45 : 0); }

void voice(Mix& m, const VoicePlan& p)
{
    static constexpr double kVowels[][2] = {{800, 1200}, {500, 1850}, {320, 2300}, {520, 900}, {360, 780}, {650, 1600}};
    Noise noise{p.hash | 1};
    double phase = 0, low = 0;
    double at = 0.02;
    for (int s = 0; s < p.syllables; ++s) {
        const auto& vowel = kVowels[(p.hash >> (3 * s + 2)) % 6];
        Biquad f1, f2, hiss;
        f1.bandPass(vowel[0], 5);
        f2.bandPass(vowel[1], 9);
        hiss.bandPass(3800, 2);
        const bool consonant = ((p.hash >> (s + 20)) & 1) != 0;
        const std::size_t start = static_cast<std::size_t>(at * kRate);
        const std::size_t n = static_cast<std::size_t>(p.syllable * kRate);
        // The melody of the phrase: up for a question, down for a statement, with a bounce.
        const double k = static_cast<double>(s) / std::max(1, p.syllables - 1);
        const double contour = p.rising ? 0.92 + 0.25 * k : 1.12 - 0.2 * k;
        const double bounce = 1 + 0.06 * ((s % 2) ? 1 : -1);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double u = t / p.syllable;
            const double f = p.pitch * contour * bounce * (1 + 0.04 * std::sin(kTau * 6 * t)) * (1 + 0.08 * (0.5 - u));
            phase += f / kRate;
            const double saw = 2 * (phase - std::floor(phase)) - 1;
            low += 0.35 * (saw - low);
            double env = std::min(1.0, u / 0.12) * std::min(1.0, (1 - u) / 0.3);
            double v = f1.run(low) * 1.0 + f2.run(low) * 0.6;
            if (consonant && t < 0.025) v += hiss.run(noise.next()) * (1 - t / 0.025) * 0.9;
            m.add(start + i, static_cast<float>(v * env), 0);
        }
        at += p.syllable + 0.035;
    }
    if (p.flourish) {
        bell(m, at + 0.02, note(84), 0.4, 0.25f, -0.3f);
        bell(m, at + 0.12, note(91), 0.35, 0.2f, 0.3f);
    }
}

// --- the menu music -----------------------------------------------------------------------

constexpr double kBeat = 60.0 / 92.0;
constexpr double kThemeSeconds = kBeat * 4 * 8;

void theme(Mix& m)
{
    // C, A minor, F, G, twice: a soft pad, a round bass and a plucked pentatonic tune.
    static constexpr int kChords[][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    static constexpr int kTune[] = {72, 76, 79, 76, 74, 72, 69, 72, 69, 72, 74, 76, 77, 76, 74, 72,
                                    72, 76, 79, 81, 79, 76, 74, 76, 74, 72, 69, 67, 69, 72, 74, 72};
    for (int bar = 0; bar < 8; ++bar) {
        const double t = bar * 4 * kBeat;
        const auto& chord = kChords[bar % 4];
        for (int i = 0; i < 3; ++i)
            tone(m, t, 4 * kBeat + 0.4, note(chord[i]), note(chord[i]), Wave::Soft, 0.07f, 0.35, 0.5, -0.4f + 0.4f * static_cast<float>(i), 0.004,
                 true);
        tone(m, t, 1.6 * kBeat, note(chord[0] - 24), note(chord[0] - 24), Wave::Sine, 0.2f, 0.02, 0.4, 0, 0, true);
        tone(m, t + 2 * kBeat, 1.6 * kBeat, note(chord[0] - 17), note(chord[0] - 17), Wave::Sine, 0.16f, 0.02, 0.4, 0, 0, true);
        for (int beat = 0; beat < 4; ++beat) {
            const int index = bar * 4 + beat;
            pluck(m, t + beat * kBeat, note(kTune[index % 32]), 1.2, 0.22f, 977u * static_cast<std::uint32_t>(index + 1), 0.25f, true);
            if (beat % 2 == 1) pluck(m, t + (beat + 0.5) * kBeat, note(kTune[(index + 3) % 32] - 12), 0.8, 0.1f, 31u * static_cast<std::uint32_t>(index + 7), -0.3f, true);
        }
        if (bar % 2 == 1) bell(m, t + 3.5 * kBeat, note(84 + (bar % 4 == 3 ? 2 : 0)), 1.2, 0.05f, 0.5f, true);
    }
}

double effectSeconds(const std::string& what)
{
    if (what == "click") return 0.09;
    if (what == "open") return 1.1;
    if (what == "coins") return 0.55;
    if (what == "gems") return 0.8;
    if (what == "powerpoints") return 0.6;
    if (what == "newskirmer") return 1.6;
    if (what == "newskirmer-rare") return 2.4;
    if (what == "starpower") return 1.2;
    if (what == "gadget") return 0.7;
    if (what == "reward") return 0.8;
    if (what == "upgrade") return 1.1;
    if (what == "error") return 0.4;
    return 0.3;
}

void effect(Mix& m, const std::string& what)
{
    if (what == "click") {
        tone(m, 0, 0.08, 1320, 1100, Wave::Sine, 0.6f, 0.002, 0.07);
        whoosh(m, 0, 0.012, 4000, 2500, 0.3f, 7);
    } else if (what == "open") {
        whoosh(m, 0, 0.5, 300, 3200, 1.4f, 11);
        const int arp[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) bell(m, 0.34 + 0.09 * i, note(arp[i]), 0.7, 0.35f, -0.3f + 0.2f * static_cast<float>(i));
        tone(m, 0.34, 0.7, note(60), note(60), Wave::Soft, 0.12f, 0.05, 0.4);
        tone(m, 0.34, 0.7, note(67), note(67), Wave::Soft, 0.1f, 0.05, 0.4);
    } else if (what == "coins") {
        bell(m, 0, note(83), 0.4, 0.5f, -0.2f);
        bell(m, 0.08, note(88), 0.45, 0.55f, 0.2f);
    } else if (what == "gems") {
        const int run[] = {91, 95, 98, 103};
        for (int i = 0; i < 4; ++i) {
            bell(m, 0.06 * i, note(run[i]), 0.55, 0.3f, -0.4f + 0.25f * static_cast<float>(i));
            bell(m, 0.06 * i + 0.01, note(run[i]) * 1.004, 0.5, 0.15f, 0.4f - 0.25f * static_cast<float>(i));
        }
    } else if (what == "powerpoints") {
        tone(m, 0, 0.5, 330, 990, Wave::Triangle, 0.45f, 0.01, 0.15, 0, 0.02);
        tone(m, 0, 0.5, 495, 1485, Wave::Sine, 0.18f, 0.01, 0.15, 0, 0.02);
        bell(m, 0.42, note(96), 0.18, 0.2f);
    } else if (what == "newskirmer") {
        const int lead[] = {67, 72, 76};
        for (int i = 0; i < 3; ++i) tone(m, 0.12 * i, 0.11, note(lead[i]), note(lead[i]), Wave::Soft, 0.35f, 0.01, 0.04);
        for (int n : {72, 76, 79, 84}) tone(m, 0.38, 1.2, note(n), note(n), Wave::Soft, 0.2f, 0.03, 0.6, 0, 0.006);
        bell(m, 0.38, note(96), 1.0, 0.2f, -0.3f);
        bell(m, 0.5, note(100), 0.9, 0.15f, 0.3f);
        whoosh(m, 0.3, 0.6, 2000, 8000, 0.15f, 5);
    } else if (what == "newskirmer-rare") {
        // A rarer character: a rising fanfare a fifth higher, a held major chord with a
        // shimmer over it, so that it is heard at once as grander than the plain one.
        const int lead[] = {67, 72, 76, 79};
        for (int i = 0; i < 4; ++i) tone(m, 0.11 * i, 0.1, note(lead[i]), note(lead[i]), Wave::Soft, 0.35f, 0.01, 0.04);
        for (int n : {60, 67, 72, 76, 79, 84}) tone(m, 0.46, 1.8, note(n), note(n), Wave::Soft, 0.16f, 0.04, 0.9, 0, 0.006);
        tone(m, 0.46, 1.6, note(48), note(48), Wave::Sine, 0.25f, 0.02, 0.8);
        const int sparkle[] = {96, 100, 103, 108};
        for (int i = 0; i < 4; ++i) bell(m, 0.46 + 0.1 * i, note(sparkle[i]), 1.2, 0.16f, -0.45f + 0.3f * static_cast<float>(i));
        whoosh(m, 0.36, 0.9, 2000, 9000, 0.18f, 19);
    } else if (what == "starpower") {
        const int run[] = {76, 78, 80, 83, 85, 88};
        for (int i = 0; i < 6; ++i) bell(m, 0.07 * i, note(run[i]), 0.7, 0.3f, -0.5f + 0.2f * static_cast<float>(i));
        whoosh(m, 0.3, 0.8, 4000, 9000, 0.12f, 9);
    } else if (what == "gadget") {
        whoosh(m, 0, 0.02, 3000, 1500, 0.8f, 13);
        whoosh(m, 0.09, 0.02, 2500, 1200, 0.8f, 17);
        tone(m, 0.18, 0.12, note(81), note(81), Wave::Triangle, 0.35f, 0.005, 0.05);
        tone(m, 0.32, 0.3, note(88), note(88), Wave::Triangle, 0.35f, 0.005, 0.2);
    } else if (what == "reward") {
        bell(m, 0, note(84), 0.5, 0.45f, -0.2f);
        bell(m, 0.14, note(91), 0.6, 0.45f, 0.2f);
        tone(m, 0.14, 0.6, note(72), note(72), Wave::Soft, 0.1f, 0.05, 0.4);
    } else if (what == "upgrade") {
        const int scale[] = {72, 74, 76, 77, 79, 81, 83, 84};
        for (int i = 0; i < 8; ++i) tone(m, 0.055 * i, 0.09, note(scale[i]), note(scale[i]), Wave::Triangle, 0.28f, 0.005, 0.04);
        for (int n : {84, 88, 91}) bell(m, 0.46, note(n), 0.6, 0.25f);
    } else if (what == "error") {
        tone(m, 0, 0.16, note(52), note(51), Wave::Triangle, 0.5f, 0.01, 0.08);
        tone(m, 0.18, 0.2, note(48), note(47), Wave::Triangle, 0.5f, 0.01, 0.1);
    } else {
        // A sound the game names that has no tune of its own: a soft blip.
        tone(m, 0, 0.28, 880, 660, Wave::Sine, 0.4f, 0.005, 0.2);
    }
}

std::string after(const std::string& name, const char* prefix)
{
    const std::string p = prefix;
    return name.compare(0, p.size(), p) == 0 ? name.substr(p.size()) : std::string();
}

} // namespace

Rarity Synth::rarityOf(const std::string& id) const
{
    if (content_)
        for (const Skirmer& s : content_->skirmers)
            if (s.id == id) return s.rarity;
    return Rarity::Common;
}

double Synth::secondsOf(const std::string& name) const
{
    if (name == "music/theme") return kThemeSeconds;
    if (const std::string id = after(name, "voice/"); !id.empty()) return voiceSeconds(planOf(id, rarityOf(id)));
    if (const std::string what = after(name, "sfx/"); !what.empty()) return effectSeconds(what);
    return effectSeconds(name);
}

Clip Synth::make(const std::string& name) const
{
    Mix m(secondsOf(name));
    if (name == "music/theme") {
        theme(m);
        return m.finish(0.55f, true);
    }
    if (const std::string id = after(name, "voice/"); !id.empty()) {
        voice(m, planOf(id, rarityOf(id)));
        return m.finish(0.8f, false);
    }
    const std::string what = after(name, "sfx/");
    effect(m, what.empty() ? name : what);
    return m.finish(0.75f, false);
}

std::vector<std::string> Synth::allNames() const
{
    std::vector<std::string> names = {"music/theme"};
    if (content_) {
        for (const Source& s : content_->sounds) names.push_back(s.audioClip.name);
        for (const Skirmer& s : content_->skirmers) names.push_back(s.voiceSkirmer.name);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
    return names;
}

} // namespace skirmbox::sdl
