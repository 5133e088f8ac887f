#pragma once
// The rewards behind the trophy road's and the pass's buttons, granted the same way for
// both: marking a reward collected in its save entries, giving a character, and giving
// power points to a random owned character (coins instead when it is nearly full). It
// works on the save store and the player profile it is made with; what a screen shows of
// a reward stays with that screen. A character is owned once: one won from a box in this
// run keeps its slot in the array of all characters (the roll checks the owned list
// instead), so the slot alone does not tell whether it is owned.
#include "engine/Random.h"
#include "state/JSONScript.h"
#include "state/Player.h"

#include <cstdint>
#include <string>
#include <vector>

namespace skirmbox {

// What a power-point reward came to.
struct PointsReward {
    Skirmer& receiver;
    bool paidAsCoins; // the receiver was too near its maximum
};

class RewardGrant {
public:
    RewardGrant(JSONScript& store, Player& player) : store_(store), player_(player) {}

    // The first entry of a reward list (the road's or the pass's) with the reward id; null
    // when none has it.
    template <class Entry>
    static Entry* firstEntry(std::vector<Entry>& entries, const std::string& id)
    {
        for (Entry& entry : entries)
            if (entry.idAward == id) return &entry;
        return nullptr;
    }

    // Sets `flag` on every entry with the reward id; whether any had it. Nothing is saved.
    template <class Entry>
    static bool markCollected(std::vector<Entry>& entries, const std::string& id, bool Entry::*flag)
    {
        bool found = false;
        for (Entry& entry : entries) {
            if (entry.idAward != id) continue;
            entry.*flag = true;
            found = true;
        }
        return found;
    }

    // Gives the character with `characterId` and sets `collected`, the flag of the reward's
    // save entry, then saves. Nothing is given or saved when the reward has no entry
    // (`collected` null), the character no save entry or no record; a character owned
    // already is not added again, but the reward is collected all the same, so that it is
    // not offered for ever. Returns the character given, or null.
    Skirmer* character(const std::string& characterId, bool* collected);

    // Draws the receiver among the owned characters (the index error when there is none).
    // Near its maximum the amount is paid as coins, which reach the file with the next save;
    // otherwise it is added to the receiver's save entry and saved.
    PointsReward powerPoints(std::int32_t amount, engine::Random& random);

private:
    JSONScript& store_;
    Player& player_;
};

} // namespace skirmbox
