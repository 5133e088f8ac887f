#pragma once
// One box kind as the game shows it, read from the content's `boxKinds`, whose entry i goes
// with the `Box` record boxes[i] (the drops and chances, of the same name) and with the box
// screen's settings of its name in `boxScreens` (what an opening books): the titles, the
// closed box to tap and the palette it is drawn in. The scene holds one box screen per kind;
// the history counts openings by the kind's name, and the odds are worked out per kind.
#include "engine/Color.h"

#include <string>

namespace skirmbox {

// The emblems a box's latch can carry.
inline constexpr const char* kBoxEmblems[] = {"star", "bolt", "crown", "none"};

struct BoxPalette {
    engine::Color body, lid, band, latch;
    std::string emblem; // on the latch: "star", "bolt", "crown" or "none"
};

struct BoxKind {
    std::string name;          // "bigBox": its Box record's name, the key of its screen settings and history count
    std::string title;         // "Big Box": the screen's title; its odds are "Big Box odds"
    std::string plural;        // "Big boxes": the history's "Big boxes opened: N"
    std::string screen;        // "BigBoxScreen": the screen object, whose name prefixes those of its objects
    std::string closedPicture; // "box/closed-bigbox": the closed box to tap
    std::string picture;       // "reward/bigbox": the box as a reward or an offer
    BoxPalette palette;        // both pictures are drawn in it
};

} // namespace skirmbox
