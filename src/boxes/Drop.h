#pragma once
// The pending drop: what the opening of a box gave, waiting to be revealed. Exactly one
// exists for the whole process (static fields only); the roll fills it and the reveal's
// finish empties it. It refers to character, star power and gadget records and owns none.
#include "engine/Inspect.h"
#include "state/Skirmer.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace skirmbox {

enum class NextDrop : std::int32_t { PowerPoints, NewSkirmer, Gadget, Starpower, Gems, Finish };

constexpr std::string_view enumName(NextDrop stage)
{
    switch (stage) {
    case NextDrop::PowerPoints: return "PowerPoints";
    case NextDrop::NewSkirmer: return "NewSkirmer";
    case NextDrop::Gadget: return "Gadget";
    case NextDrop::Starpower: return "Starpower";
    case NextDrop::Gems: return "Gems";
    case NextDrop::Finish: return "Finish";
    }
    return "?";
}

struct PowerPoint {
    Skirmer* skirmer = nullptr;
    std::int32_t PowerPointsAmount = 0;

    void inspect(engine::Fields& f) { f.add("skirmer", skirmer).add("PowerPointsAmount", PowerPointsAmount); }
};

struct DropStarpower {
    StarPower* Starpower = nullptr;
    ::skirmbox::Skirmer* Skirmer = nullptr;

    void inspect(engine::Fields& f) { f.add("Starpower", Starpower).add("Skirmer", Skirmer); }
};

struct DropGadget {
    ::skirmbox::Gadget* Gadget = nullptr;
    Skirmer* skirmer = nullptr;

    void inspect(engine::Fields& f) { f.add("Gadget", Gadget).add("skirmer", skirmer); }
};

// What one opening gave, waiting to be revealed.
struct DropRecord {
    std::vector<PowerPoint> PowerPoints; // in the order the entries were added
    DropStarpower starpower;
    DropGadget Gadget;
    Skirmer* NewSkirmer = nullptr;
    NextDrop Nextdrop = NextDrop::PowerPoints;
    std::int32_t CoinsAmount = 0;
    std::int32_t GemsAmount = 0;

    void inspect(engine::Fields& f);
};

class Drop {
public:
    Drop() = delete;

    // The one pending drop of the process; the fields below name its parts.
    static DropRecord pending;
    static std::vector<PowerPoint>& PowerPoints;
    static DropStarpower& starpower;
    static DropGadget& Gadget;
    static Skirmer*& NewSkirmer;
    static NextDrop& Nextdrop;
    static std::int32_t& CoinsAmount;
    static std::int32_t& GemsAmount;

    // The state at process start, for a fresh scene in the same process (a script's restart).
    static void resetProcessState() { pending = {}; }
    static void inspect(engine::Fields& f) { pending.inspect(f); }
};

} // namespace skirmbox
