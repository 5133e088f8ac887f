#pragma once
// A character's mascot: a body shape, eyes, a mouth, one accessory and a palette, all
// chosen from the character's id and rarity, so that every character looks the same in
// every run and no two look alike; a few whose descriptions say what they are drawn as are
// given their parts by hand. Rarer characters get livelier palettes; Legendary ones
// wear a crown and Chromatic ones a shifting rainbow body.
#include "frontend/sdl/Canvas.h"
#include "state/Rarity.h"

#include <cstdint>
#include <string_view>

namespace skirmbox::sdl {

std::uint32_t hashOf(std::string_view text);

struct MascotLook {
    int body = 0;      // 0..6: blob, block, capsule, pear, nut, gumdrop, bean
    int eyes = 0;      // 0..5: round, sleepy, cyclops, visor, fierce, buttons
    int mouth = 0;     // 0..4: smile, open, grin, little o, cat
    int accessory = 0; // 0..12: antenna, propeller, wind-up key, horns, bow, headphones, sprout, top hat, crown, star tiara,
                       // mouse ears with a big wind-up key, bear ears, a popping cork
    float hue = 0;
    float saturation = 0.7f;
    bool rainbow = false;
    bool belly = false;
    bool cheeks = false;
    int sparkles = 0;
    engine::Color rarityColour;
};

MascotLook mascotFor(std::string_view id, Rarity rarity, const engine::Color& rarityColour);

// Paints the mascot into the canvas' current frame, in a 100 x 100 art box.
void paintMascot(Canvas& canvas, const MascotLook& look);

} // namespace skirmbox::sdl
