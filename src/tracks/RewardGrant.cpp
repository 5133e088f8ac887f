#include "tracks/RewardGrant.h"

#include "engine/Saturate.h"
#include "tracks/PowerPointGrant.h"

#include <algorithm>

namespace skirmbox {
namespace {

// In its slot of the array of all characters, or among the owned ones once its slot was
// emptied.
Skirmer* characterWithId(const Player& player, const std::string& id)
{
    for (Skirmer* slot : player.AllSkirmers)
        if (slot && slot->id == id) return slot;
    for (Skirmer* owned : player.PlayerSkirmers)
        if (owned && owned->id == id) return owned;
    return nullptr;
}

} // namespace

Skirmer* RewardGrant::character(const std::string& characterId, bool* collected)
{
    SaveSkirmer* entry = firstSaveEntry(store_.saveSkirmerList, characterId);
    Skirmer* character = characterWithId(player_, characterId);
    if (!collected || !entry || !character) return nullptr;
    std::vector<Skirmer*>& owned = player_.PlayerSkirmers;
    if (std::find(owned.begin(), owned.end(), character) == owned.end()) owned.push_back(character);
    entry->IGetSkirmer = true;
    // Its slot among all the characters is emptied, as a start leaves an owned character's.
    std::replace(player_.AllSkirmers.begin(), player_.AllSkirmers.end(), character, static_cast<Skirmer*>(nullptr));
    *collected = true;
    store_.Save();
    return character;
}

PointsReward RewardGrant::powerPoints(std::int32_t amount, engine::Random& random)
{
    SaveSkirmerList& save = store_.saveSkirmerList;
    Skirmer& receiver = drawPowerPointReceiver(save, player_, random);
    if (turnsIntoCoins(receiver)) {
        engine::addTo(save.coins, amount);
        return {receiver, true};
    }
    if (SaveSkirmer* entry = firstSaveEntry(save, receiver.id)) {
        engine::addTo(entry->PowerPoints, amount);
        store_.Save();
    }
    return {receiver, false};
}

} // namespace skirmbox
