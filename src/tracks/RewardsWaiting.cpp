#include "tracks/RewardsWaiting.h"

#include <string>

namespace skirmbox {
namespace {

void showCount(engine::TextLabel& badge, int count)
{
    badge.setActive(count > 0);
    badge.text = count > 99 ? "99+" : std::to_string(count);
}

} // namespace

int RewardsWaiting::onRoad() const
{
    const SaveSkirmerList& save = jsonScript->saveSkirmerList;
    int waiting = 0;
    for (const TrophyAward& slot : trophyManager->trophyAward) {
        if (save.trophySave < slot.CountOnRoad) continue;
        for (const SaveTrophyRoad& entry : save.saveTrophyRoads)
            if (entry.idAward == slot.idAward && !entry.haveAward) {
                ++waiting;
                break;
            }
    }
    return waiting;
}

int RewardsWaiting::onPass() const
{
    const SaveSkirmerList& save = jsonScript->saveSkirmerList;
    int waiting = 0;
    for (const SkirmPassItem& tier : skirmPassManager->skirmPassItems) {
        if (save.SaveToken < tier.countToken) continue;
        for (const SaveSkirmPass& entry : save.saveSkirmPass) {
            if (entry.idAward != tier.idItem) continue;
            waiting += !entry.openFreeAward;
            waiting += save.IsBuyPass && !entry.openBuyAward;
            break;
        }
    }
    return waiting;
}

void RewardsWaiting::update()
{
    showCount(*roadBadge, onRoad());
    showCount(*passBadge, onPass());
}

} // namespace skirmbox
