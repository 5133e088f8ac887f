#pragma once
// The content records of characters, their star powers and gadgets. They describe
// content, not progress; `powerpoints`, `Level` and `Have` are working fields that the
// screens rebuild from the save record each run and that are never written to disk. One
// record exists per character for the whole run and is shared, never copied, by everyone
// who holds it.
#include "engine/Inspect.h"
#include "engine/Sprite.h"
#include "state/Rarity.h"

#include <cstdint>
#include <string>
#include <vector>

namespace skirmbox {

struct StarPower {
    engine::Sprite sprite;
    std::string Name;
    std::string Description;
    std::string idStarPower;
    bool Have = false;

    std::string referenceKey() const { return idStarPower; }
    void inspect(engine::Fields& f);
};

struct Gadget {
    engine::Sprite sprite;
    std::string Name;
    std::string Description;
    std::string idGadget;
    bool Have = false;

    std::string referenceKey() const { return idGadget; }
    void inspect(engine::Fields& f);
};

class Skirmer {
public:
    static constexpr std::int32_t kMaxPowerPoints = 1410;

    std::string id;
    std::string name; // the display name, wherever a name is shown
    Rarity rarity = Rarity::Common;
    engine::Sprite panelColor;
    std::string superName;
    float AttackStat = 0;
    float HealthStat = 0;
    float PracticyStat = 0;
    engine::AudioClip voiceSkirmer;
    std::string Description;
    std::string Role;
    std::int32_t Level = 0;
    engine::Sprite Image;
    engine::Sprite MiniImage;

    // The power-point total toward the maximum; writing stores the value held in 0..1410.
    std::int32_t PowerPoints() const { return powerpoints; }
    void setPowerPoints(std::int32_t value);
    std::int32_t powerpointsRaw() const { return powerpoints; }

    std::vector<StarPower>& Starpowers() { return starpowers; }
    const std::vector<StarPower>& Starpowers() const { return starpowers; }
    std::vector<::skirmbox::Gadget>& Gadget() { return gadget; }
    const std::vector<::skirmbox::Gadget>& Gadget() const { return gadget; }

    std::string referenceKey() const { return id; }
    void inspect(engine::Fields& f);

private:
    std::int32_t powerpoints = 0;
    std::vector<StarPower> starpowers;
    std::vector<::skirmbox::Gadget> gadget;
};

struct SaveSkirmer;

// The profile's walk at start: every character a save entry marks as obtained moves, in the
// save's order, from `all` (its slot left null) to the end of `owned`; a repeated entry moves
// nothing.
void takeOwned(std::vector<Skirmer*>& all, std::vector<Skirmer*>& owned, const std::vector<SaveSkirmer>& entries);

} // namespace skirmbox
