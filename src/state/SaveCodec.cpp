#include "state/SaveCodec.h"

#include "engine/JsonRead.h"
#include "engine/JsonText.h"

namespace skirmbox {
namespace {

class Writer {
public:
    std::string out;

    void open() { out.push_back('{'); first_ = true; }
    void close() { out.push_back('}'); first_ = false; }
    void key(const char* name)
    {
        if (!first_) out.push_back(',');
        first_ = false;
        out.push_back('"');
        out.append(name);
        out.append("\":");
    }
    void field(const char* name, std::int32_t v) { key(name); out.append(std::to_string(v)); }
    void field(const char* name, bool v) { key(name); out.append(v ? "true" : "false"); }
    void field(const char* name, const std::string& v) { key(name); engine::appendJsonString(out, v); }
    template <class T, class Each>
    void list(const char* name, const std::vector<T>& items, Each each)
    {
        key(name);
        out.push_back('[');
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) out.push_back(',');
            open();
            each(items[i]);
            close();
        }
        out.push_back(']');
        first_ = false;
    }

private:
    bool first_ = true;
};

// Reads one list, element by element; a list that is not an array is one problem.
template <class T, class Each>
std::vector<T> readList(engine::JsonRead& read, const engine::Json& root, const char* key, Each each)
{
    std::vector<T> items;
    const engine::Json* list = read.get(root, key, "");
    if (!list || !read.isArray(*list, key)) return items;
    items.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string place = engine::JsonRead::item(key, i);
        const engine::Json& element = (*list)[i];
        T item;
        if (read.isObject(element, place)) each(element, place, item);
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

std::string writeSave(const SaveSkirmerList& r)
{
    Writer w;
    w.out.reserve(256 + r.saveSkirmers.size() * 420 + r.saveSkirmPass.size() * 90 + r.saveTrophyRoads.size() * 40);
    w.open();
    w.list("saveSkirmPass", r.saveSkirmPass, [&](const SaveSkirmPass& e) {
        w.field("idAward", e.idAward);
        w.field("haveAward", e.haveAward);
        w.field("openFreeAward", e.openFreeAward);
        w.field("openBuyAward", e.openBuyAward);
    });
    w.field("SaveToken", r.SaveToken);
    w.field("IsBuyPass", r.IsBuyPass);
    w.list("saveSkirmers", r.saveSkirmers, [&](const SaveSkirmer& e) {
        w.field("PowerPoints", e.PowerPoints);
        w.field("LvlSkirmer", e.LvlSkirmer);
        w.field("idSkirmer", e.idSkirmer);
        w.field("IGetSkirmer", e.IGetSkirmer);
        w.field("ISelectSkirmer", e.ISelectSkirmer);
        w.field("idGadget", e.idGadget);
        w.field("FisrtGadgetDrop", e.FisrtGadgetDrop);
        w.field("FisrtGadgetSelect", e.FisrtGadgetSelect);
        w.field("idGadget2", e.idGadget2);
        w.field("SecondGadgetDrop", e.SecondGadgetDrop);
        w.field("SecondGadgetSelect", e.SecondGadgetSelect);
        w.field("idStarPower", e.idStarPower);
        w.field("FisrtStarPower", e.FisrtStarPower);
        w.field("FisrtStarPowerSelect", e.FisrtStarPowerSelect);
        w.field("idStarPower2", e.idStarPower2);
        w.field("SecondStarPower", e.SecondStarPower);
        w.field("SecondStarPowerSelect", e.SecondStarPowerSelect);
    });
    w.list("saveTrophyRoads", r.saveTrophyRoads, [&](const SaveTrophyRoad& e) {
        w.field("idAward", e.idAward);
        w.field("haveAward", e.haveAward);
    });
    w.field("music", r.music);
    w.field("trophySave", r.trophySave);
    w.field("coins", r.coins);
    w.field("gems", r.gems);
    w.field("coinsSkin", r.coinsSkin);
    w.field("IsAccept", r.IsAccept);
    w.field("NamePlayer", r.NamePlayer);
    w.field("IsNamePanel", r.IsNamePanel);
    w.close();
    return std::move(w.out);
}

std::optional<SaveSkirmerList> readSave(const engine::Json& root, std::string& problem)
{
    engine::JsonRead read;
    SaveSkirmerList r;
    if (!read.isObject(root, "the save record")) {
        problem = read.problems.front();
        return std::nullopt;
    }
    r.saveSkirmPass = readList<SaveSkirmPass>(read, root, "saveSkirmPass", [&](const engine::Json& e, const std::string& at, SaveSkirmPass& out) {
        out.idAward = read.string(e, "idAward", at);
        out.haveAward = read.boolean(e, "haveAward", at);
        out.openFreeAward = read.boolean(e, "openFreeAward", at);
        out.openBuyAward = read.boolean(e, "openBuyAward", at);
    });
    r.SaveToken = read.int32(root, "SaveToken", "");
    r.IsBuyPass = read.boolean(root, "IsBuyPass", "");
    r.saveSkirmers = readList<SaveSkirmer>(read, root, "saveSkirmers", [&](const engine::Json& e, const std::string& at, SaveSkirmer& out) {
        out.PowerPoints = read.int32(e, "PowerPoints", at);
        out.LvlSkirmer = read.int32(e, "LvlSkirmer", at);
        out.idSkirmer = read.string(e, "idSkirmer", at);
        out.IGetSkirmer = read.boolean(e, "IGetSkirmer", at);
        out.ISelectSkirmer = read.boolean(e, "ISelectSkirmer", at);
        out.idGadget = read.string(e, "idGadget", at);
        out.FisrtGadgetDrop = read.boolean(e, "FisrtGadgetDrop", at);
        out.FisrtGadgetSelect = read.boolean(e, "FisrtGadgetSelect", at);
        out.idGadget2 = read.string(e, "idGadget2", at);
        out.SecondGadgetDrop = read.boolean(e, "SecondGadgetDrop", at);
        out.SecondGadgetSelect = read.boolean(e, "SecondGadgetSelect", at);
        out.idStarPower = read.string(e, "idStarPower", at);
        out.FisrtStarPower = read.boolean(e, "FisrtStarPower", at);
        out.FisrtStarPowerSelect = read.boolean(e, "FisrtStarPowerSelect", at);
        out.idStarPower2 = read.string(e, "idStarPower2", at);
        out.SecondStarPower = read.boolean(e, "SecondStarPower", at);
        out.SecondStarPowerSelect = read.boolean(e, "SecondStarPowerSelect", at);
    });
    r.saveTrophyRoads = readList<SaveTrophyRoad>(read, root, "saveTrophyRoads", [&](const engine::Json& e, const std::string& at, SaveTrophyRoad& out) {
        out.idAward = read.string(e, "idAward", at);
        out.haveAward = read.boolean(e, "haveAward", at);
    });
    r.music = read.boolean(root, "music", "");
    r.trophySave = read.int32(root, "trophySave", "");
    r.coins = read.int32(root, "coins", "");
    r.gems = read.int32(root, "gems", "");
    r.coinsSkin = read.int32(root, "coinsSkin", "");
    r.IsAccept = read.boolean(root, "IsAccept", "");
    r.NamePlayer = read.string(root, "NamePlayer", "");
    r.IsNamePanel = read.boolean(root, "IsNamePanel", "");
    if (!read.ok()) {
        problem = read.problems.front();
        if (read.problems.size() > 1) problem += " (and " + std::to_string(read.problems.size() - 1) + " more)";
        return std::nullopt;
    }
    return r;
}

std::optional<SaveSkirmerList> parseSave(std::string_view text, std::string& problem)
{
    engine::JsonError error;
    const auto document = engine::parseJson(text, kSaveMaxDepth, error);
    if (!document) {
        problem = error.message;
        return std::nullopt;
    }
    return readSave(*document, problem);
}

} // namespace skirmbox
