#pragma once
// One tier of the pass track: reached at a token total, with a reward button on the free
// track and one on the bought track.
#include "engine/Inspect.h"
#include "engine/Ref.h"
#include "engine/Widgets.h"

#include <cstdint>
#include <string>

namespace skirmbox {

struct SkirmPassItem {
    engine::Ref<engine::Button> buttonItemBuy{"SkirmPassItem.buttonItemBuy"};
    engine::Ref<engine::Button> buttonItemFree{"SkirmPassItem.buttonItemFree"};
    engine::Sprite freeItemClose;
    engine::Sprite freeItemOpen;
    std::int32_t countToken = 0;
    std::int32_t lvlSkirmPass = 0;
    std::string idItem;
    engine::Sprite BuyItemClose;
    engine::Sprite BuyItemOpen;
    engine::Ref<engine::SceneObject> isOpenBuy{"SkirmPassItem.isOpenBuy"};
    engine::Ref<engine::Image> countLvl{"SkirmPassItem.countLvl"};

    void inspect(engine::Fields& f)
    {
        f.add("buttonItemBuy", buttonItemBuy).add("buttonItemFree", buttonItemFree).add("freeItemClose", freeItemClose);
        f.add("freeItemOpen", freeItemOpen).add("countToken", countToken).add("lvlSkirmPass", lvlSkirmPass).add("idItem", idItem);
        f.add("BuyItemClose", BuyItemClose).add("BuyItemOpen", BuyItemOpen).add("isOpenBuy", isOpenBuy).add("countLvl", countLvl);
    }
};

} // namespace skirmbox
