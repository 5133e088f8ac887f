#include "tracks/PowerPointGrant.h"

#include "engine/Checked.h"

#include <algorithm>

namespace skirmbox {

Skirmer& drawPowerPointReceiver(const SaveSkirmerList& save, const Player& player, engine::Random& random)
{
    std::int32_t pairs = 0;
    for (const SaveSkirmer& entry : save.saveSkirmers) {
        if (!entry.IGetSkirmer) continue;
        for (const Skirmer* owned : player.PlayerSkirmers)
            if (owned && owned->id == entry.idSkirmer) ++pairs;
    }
    // In a consistent save the pairs are the owned characters. A save that lists a character
    // twice would count it twice and draw past the owned list, losing the reward to an
    // index error; the draw stays within the owned characters, as it does for a save that
    // agrees with itself.
    const auto owned = static_cast<std::int32_t>(player.PlayerSkirmers.size());
    const std::int32_t index = random.range(0, std::min(pairs, owned));
    Skirmer* receiver = engine::at(player.PlayerSkirmers, index, "the owned characters");
    if (!receiver) throw engine::RuntimeError("the owned characters hold an empty slot");
    return *receiver;
}

bool turnsIntoCoins(const Skirmer& receiver)
{
    return static_cast<long long>(receiver.powerpointsRaw()) + 500 > 1409;
}

SaveSkirmer* firstSaveEntry(SaveSkirmerList& save, const std::string& id)
{
    for (SaveSkirmer& entry : save.saveSkirmers)
        if (entry.idSkirmer == id) return &entry;
    return nullptr;
}

} // namespace skirmbox
