#pragma once
// The rules of the power-point reward that RewardGrant gives for the trophy road and the
// pass: a random owned character receives the points, unless it is so near its maximum
// that the reward turns into coins.
#include "engine/Random.h"
#include "state/Player.h"
#include "state/SaveRecord.h"

#include <string>

namespace skirmbox {

// Draws the receiver among the owned characters that have an owned save entry. With no
// owned character the draw raises the index error.
Skirmer& drawPowerPointReceiver(const SaveSkirmerList& save, const Player& player, engine::Random& random);

// The reward becomes coins when 500 more points would pass 1409, whatever the amount.
bool turnsIntoCoins(const Skirmer& receiver);

SaveSkirmer* firstSaveEntry(SaveSkirmerList& save, const std::string& id);

} // namespace skirmbox
