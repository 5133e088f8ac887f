#include "tracks/CharacterGrant.h"

#include <algorithm>

namespace skirmbox {

Skirmer* characterWithId(const Player& player, const std::string& id)
{
    for (Skirmer* slot : player.AllSkirmers)
        if (slot && slot->id == id) return slot;
    for (Skirmer* owned : player.PlayerSkirmers)
        if (owned && owned->id == id) return owned;
    return nullptr;
}

void grantCharacter(Player& player, Skirmer& character, SaveSkirmer& entry)
{
    std::vector<Skirmer*>& owned = player.PlayerSkirmers;
    if (std::find(owned.begin(), owned.end(), &character) == owned.end()) owned.push_back(&character);
    entry.IGetSkirmer = true;
    std::replace(player.AllSkirmers.begin(), player.AllSkirmers.end(), &character, static_cast<Skirmer*>(nullptr));
}

} // namespace skirmbox
