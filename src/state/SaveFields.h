#pragma once
// The save record's fields, each described once: its key in the file and the member that
// holds it. The file's writer and reader and the scripts' view all walk these lists, so
// their order is the file's order and their keys are the file's keys, letter for letter.
// The kind of a field is its member's type: a 32-bit amount, a flag, a string, or a list
// of records that are described here in turn.
#include "state/SaveRecord.h"

#include <tuple>
#include <utility>

namespace skirmbox {

template <class Record, class T>
struct SaveField {
    const char* key;
    T Record::*member;
};

template <class Record, class T>
constexpr SaveField<Record, T> saveField(const char* key, T Record::*member)
{
    return {key, member};
}

// `list`: the record's fields in file order.
template <class Record>
struct SaveFields;

template <>
struct SaveFields<SaveSkirmPass> {
    using R = SaveSkirmPass;
    static constexpr auto list = std::make_tuple(saveField("idAward", &R::idAward), saveField("haveAward", &R::haveAward),
                                                 saveField("openFreeAward", &R::openFreeAward), saveField("openBuyAward", &R::openBuyAward));
};

template <>
struct SaveFields<SaveSkirmer> {
    using R = SaveSkirmer;
    static constexpr auto list = std::make_tuple(
        saveField("PowerPoints", &R::PowerPoints), saveField("LvlSkirmer", &R::LvlSkirmer), saveField("idSkirmer", &R::idSkirmer),
        saveField("IGetSkirmer", &R::IGetSkirmer), saveField("ISelectSkirmer", &R::ISelectSkirmer),
        saveField("idGadget", &R::idGadget), saveField("FisrtGadgetDrop", &R::FisrtGadgetDrop),
        saveField("FisrtGadgetSelect", &R::FisrtGadgetSelect), saveField("idGadget2", &R::idGadget2),
        saveField("SecondGadgetDrop", &R::SecondGadgetDrop), saveField("SecondGadgetSelect", &R::SecondGadgetSelect),
        saveField("idStarPower", &R::idStarPower), saveField("FisrtStarPower", &R::FisrtStarPower),
        saveField("FisrtStarPowerSelect", &R::FisrtStarPowerSelect), saveField("idStarPower2", &R::idStarPower2),
        saveField("SecondStarPower", &R::SecondStarPower), saveField("SecondStarPowerSelect", &R::SecondStarPowerSelect));
};

template <>
struct SaveFields<SaveTrophyRoad> {
    using R = SaveTrophyRoad;
    static constexpr auto list = std::make_tuple(saveField("idAward", &R::idAward), saveField("haveAward", &R::haveAward));
};

template <>
struct SaveFields<SaveSkirmerList> {
    using R = SaveSkirmerList;
    static constexpr auto list = std::make_tuple(
        saveField("saveSkirmPass", &R::saveSkirmPass), saveField("SaveToken", &R::SaveToken), saveField("IsBuyPass", &R::IsBuyPass),
        saveField("saveSkirmers", &R::saveSkirmers), saveField("saveTrophyRoads", &R::saveTrophyRoads), saveField("music", &R::music),
        saveField("trophySave", &R::trophySave), saveField("coins", &R::coins), saveField("gems", &R::gems),
        saveField("coinsSkin", &R::coinsSkin), saveField("IsAccept", &R::IsAccept), saveField("NamePlayer", &R::NamePlayer),
        saveField("IsNamePanel", &R::IsNamePanel));
};

// Calls `each(field)` for every field of the record, in file order.
template <class Record, class Each>
constexpr void forEachSaveField(Each&& each)
{
    std::apply([&](const auto&... field) { (each(field), ...); }, SaveFields<Record>::list);
}

} // namespace skirmbox
