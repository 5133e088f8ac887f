#include "tracks/ClaimMarks.h"

namespace skirmbox {
namespace {

struct Standing {
    bool reachable = false, claimed = false;
};

Standing standingOf(const ClaimMarks::Mark& mark, const SaveSkirmerList& save)
{
    Standing s;
    if (mark.track == ClaimMarks::Track::Road) {
        s.reachable = save.trophySave >= mark.reachedAt;
        for (const SaveTrophyRoad& entry : save.saveTrophyRoads)
            if (entry.idAward == mark.id) s.claimed = entry.haveAward;
        return s;
    }
    const bool bought = mark.track == ClaimMarks::Track::PassBought;
    s.reachable = save.SaveToken >= mark.reachedAt && (!bought || save.IsBuyPass);
    for (const SaveSkirmPass& entry : save.saveSkirmPass)
        if (entry.idAward == mark.id) s.claimed = bought ? entry.openBuyAward : entry.openFreeAward;
    return s;
}

} // namespace

void ClaimMarks::update()
{
    const SaveSkirmerList& save = jsonScript->saveSkirmerList;
    for (const Mark& mark : marks) {
        const Standing s = standingOf(mark, save);
        // A bought reward before the pass is bought has the game's own padlock there.
        const bool gameLocks = mark.track == Track::PassBought && !save.IsBuyPass;
        if (mark.lock) mark.lock->setActive(!s.claimed && !s.reachable && !gameLocks);
        if (mark.check) mark.check->setActive(s.claimed);
    }
}

} // namespace skirmbox
