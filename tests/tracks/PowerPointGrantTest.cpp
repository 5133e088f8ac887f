// The receiver of a power-point reward is always one of the owned characters, also when
// the save lists one of them twice (which would count it twice among the receivers).
#include "state/Player.h"
#include "tracks/PowerPointGrant.h"

#include <gtest/gtest.h>

namespace skirmbox {
namespace {

TEST(PowerPointGrant, TheReceiverIsAnOwnedCharacterWhateverTheSaveRepeats)
{
    Skirmer pip;
    pip.id = "Pip";
    Player player;
    player.PlayerSkirmers = {&pip};
    SaveSkirmerList save;
    for (int twice = 0; twice < 2; ++twice) {
        SaveSkirmer entry;
        entry.idSkirmer = "Pip";
        entry.IGetSkirmer = true;
        save.saveSkirmers.push_back(entry);
    }
    engine::Random random(7);
    for (int draw = 0; draw < 64; ++draw) EXPECT_EQ(&drawPowerPointReceiver(save, player, random), &pip) << "draw " << draw;
}

} // namespace
} // namespace skirmbox
