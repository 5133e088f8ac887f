#pragma once
// The character reward shared by the trophy road and the pass. A character is owned once:
// one won from a box in this run keeps its slot in the array of all characters (the roll
// checks the owned list instead), so the slot alone does not tell whether it is owned.
#include "state/Player.h"
#include "state/SaveRecord.h"

#include <string>

namespace skirmbox {

// The character with `id`: in its slot of the array of all characters, or among the owned
// ones once its slot was emptied. Null when no character has that id.
Skirmer* characterWithId(const Player& player, const std::string& id);

// Gives the player the character and marks `entry` (its save entry) as obtained; its slot
// among all the characters is emptied, as a start leaves an owned character's. One the
// player owns already is not added to the owned list again.
void grantCharacter(Player& player, Skirmer& character, SaveSkirmer& entry);

} // namespace skirmbox
