#pragma once
// The game's pictures, drawn by our code from sprite names: one family per prefix
// ("portrait/<id>", "mini/<id>", "panel/<Rarity>", "starpower/<id>", "gadget/<id>",
// "rank/<n>", "reward/...", "box/<kind>", "pass/...", "bg/...", "mark/...",
// "icon/...", "bar/...", "button/..."). Characters are geometric mascots chosen from
// their id and rarity; icons are glyphs on coloured discs; everything shares one look:
// flat shapes, soft corners, a bold dark outline, bright rarity colours on deep
// blue-violet. A name no family knows gets a tasteful generic glyph, never a blank.
#include "frontend/sdl/Canvas.h"
#include "state/Rarity.h"

#include <limits>
#include <mutex>
#include <string>
#include <string_view>

namespace skirmbox {
struct BoxPalette;
struct Content;
class Skirmer;
} // namespace skirmbox

namespace skirmbox::sdl {

class Fonts;

class Art {
public:
    // `content` gives the characters (rarity, role) and the rarity colours; both may be null.
    Art(const Content* content, Fonts* fonts) : content_(content), fonts_(fonts) {}

    // The picture of a sprite at w x h pixels.
    Canvas paint(const std::string& name, int w, int h) const { return paint(name, w, h, 0, std::numeric_limits<int>::max()); }
    // Its rows from `firstRow` to before `endRow` (see Canvas).
    Canvas paint(const std::string& name, int w, int h, int firstRow, int endRow) const;
    // Whether a family draws this name itself (otherwise the generic glyph stands in).
    bool knows(const std::string& name) const;
    // Backdrops need no sharpness: they may be painted smaller and stretched.
    static bool isBackdrop(const std::string& name);
    // Bars are painted at their filled width so that their rounded end follows the fill.
    static bool isBar(const std::string& name);

    engine::Color rarityColour(Rarity rarity) const;
    const Skirmer* character(std::string_view id) const;
    // The character that owns a star power or gadget id.
    const Skirmer* ownerOf(std::string_view itemId) const;
    // The palette of the box kind drawn as this picture (its closed box or its reward);
    // the plain box's for a picture no kind claims.
    const BoxPalette& boxPalette(std::string_view picture) const;
    // How grand the kind drawn as this picture is, from 0 (the first kind of the content's
    // table, which lists them from the smallest box up) to 1 (the last); 0 for no kind.
    float boxGrandeur(std::string_view picture) const;

private:
    void paintPortrait(Canvas& c, std::string_view id, bool mini) const;
    void paintIcon(Canvas& c, std::string_view what) const;
    void paintReward(Canvas& c, std::string_view name) const;
    void paintRank(Canvas& c, int rank) const;
    void paintItem(Canvas& c, std::string_view id, bool starPower) const;
    void paintText(Canvas& c, const std::string& text, float centreX, float centreY, float heightArt) const;

    const Content* content_;
    Fonts* fonts_;
    mutable std::mutex fontsInUse_; // bands of a picture are painted on several threads
};

} // namespace skirmbox::sdl
