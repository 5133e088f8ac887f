#pragma once
// The save record: all of a player's progress, written whole to one file. The file's keys
// and their order are described once, in state/SaveFields.h, for the writer, the reader and
// the scripts' view; the members carry the same names, letter for letter, misspellings
// included: saved files and the game's screens rely on them.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace skirmbox {

struct SaveSkirmPass {
    std::string idAward;
    bool haveAward = false;
    bool openFreeAward = false;
    bool openBuyAward = false;

    void inspect(engine::Fields& f);
    bool operator==(const SaveSkirmPass&) const = default;
};

struct SaveSkirmer {
    std::int32_t PowerPoints = 0;
    std::int32_t LvlSkirmer = 0;
    std::string idSkirmer;
    bool IGetSkirmer = false;
    bool ISelectSkirmer = false;
    std::string idGadget;
    bool FisrtGadgetDrop = false;
    bool FisrtGadgetSelect = false;
    std::string idGadget2;
    bool SecondGadgetDrop = false;
    bool SecondGadgetSelect = false;
    std::string idStarPower;
    bool FisrtStarPower = false;
    bool FisrtStarPowerSelect = false;
    std::string idStarPower2;
    bool SecondStarPower = false;
    bool SecondStarPowerSelect = false;

    void inspect(engine::Fields& f);
    bool operator==(const SaveSkirmer&) const = default;
};

struct SaveTrophyRoad {
    std::string idAward;
    bool haveAward = false;

    void inspect(engine::Fields& f);
    bool operator==(const SaveTrophyRoad&) const = default;
};

struct SaveSkirmerList {
    std::vector<SaveSkirmPass> saveSkirmPass;
    std::int32_t SaveToken = 0;
    bool IsBuyPass = false;
    std::vector<SaveSkirmer> saveSkirmers;
    std::vector<SaveTrophyRoad> saveTrophyRoads;
    bool music = false;
    std::int32_t trophySave = 0;
    std::int32_t coins = 0;
    std::int32_t gems = 0;
    std::int32_t coinsSkin = 0;
    bool IsAccept = false;
    std::string NamePlayer;
    bool IsNamePanel = false;

    void inspect(engine::Fields& f);
    bool operator==(const SaveSkirmerList&) const = default;
};

} // namespace skirmbox
