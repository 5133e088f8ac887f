// First pass over the content document: every value read with its type checked.
#include "engine/JsonRead.h"
#include "scene/Content.h"
#include "state/SaveCodec.h"

namespace skirmbox {
namespace {

using engine::Json;
using engine::JsonRead;

class Reader {
public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}
    ~Reader() { problems_.insert(problems_.end(), read.problems.begin(), read.problems.end()); }

    JsonRead read;

    template <class Each>
    void list(const Json& parent, const char* key, const std::string& place, Each each)
    {
        const Json* items = read.get(parent, key, place);
        const std::string at = JsonRead::member(place, key);
        if (!items || !read.isArray(*items, at)) return;
        for (std::size_t i = 0; i < items->size(); ++i) each((*items)[i], JsonRead::item(at, i));
    }

    engine::Sprite sprite(const Json& parent, const char* key, const std::string& place)
    {
        return {read.string(parent, key, place)};
    }

    std::vector<BindingSpec> bindings(const Json& parent, const char* key, const std::string& place)
    {
        std::vector<BindingSpec> out;
        list(parent, key, place, [&](const Json& pair, const std::string& at) {
            if (!pair.is_array() || pair.size() < 1 || pair.size() > 2 || !pair[0].is_string()) {
                read.fail(at, "expected [\"Operation\", argument], found " + engine::preview(pair));
                return;
            }
            BindingSpec binding{pair[0].get<std::string>(), {}};
            if (pair.size() == 2) {
                if (pair[1].is_string()) binding.arg = pair[1].get<std::string>();
                else binding.arg = read.int32(pair[1], JsonRead::item(at, 1));
            }
            out.push_back(std::move(binding));
        });
        return out;
    }

    std::vector<std::string> problemsSoFar() const { return read.problems; }

private:
    std::vector<std::string>& problems_;
};

Skirmer readSkirmer(Reader& r, const Json& j, const std::string& at)
{
    Skirmer s;
    if (!r.read.isObject(j, at)) return s;
    s.id = r.read.string(j, "id", at);
    s.name = r.read.string(j, "name", at);
    const std::string rarity = r.read.string(j, "rarity", at);
    if (const auto parsed = parseRarity(rarity)) s.rarity = *parsed;
    else if (j.contains("rarity") && j["rarity"].is_string()) r.read.fail(at + ".rarity", "unknown rarity \"" + rarity + "\"");
    s.panelColor = r.sprite(j, "panelColor", at);
    s.superName = r.read.string(j, "superName", at);
    s.AttackStat = r.read.real(j, "AttackStat", at);
    s.HealthStat = r.read.real(j, "HealthStat", at);
    s.PracticyStat = r.read.real(j, "PracticyStat", at);
    s.voiceSkirmer = {r.read.string(j, "voiceSkirmer", at)};
    s.Description = r.read.string(j, "Description", at);
    s.Role = r.read.string(j, "Role", at);
    // The record holds its total clamped to what a character can have, so a value outside
    // is refused here, while it can still be seen.
    const std::int32_t points = r.read.int32(j, "powerpoints", at);
    if (points < 0 || points > Skirmer::kMaxPowerPoints)
        r.read.fail(at + ".powerpoints", "expected a whole number in 0.." + std::to_string(Skirmer::kMaxPowerPoints) + ", found " +
                                             std::to_string(points));
    s.setPowerPoints(points);
    s.Level = r.read.int32(j, "Level", at);
    s.Image = r.sprite(j, "Image", at);
    s.MiniImage = r.sprite(j, "MiniImage", at);
    r.list(j, "starpowers", at, [&](const Json& e, const std::string& place) {
        if (!r.read.isObject(e, place)) return;
        s.Starpowers().push_back({r.sprite(e, "sprite", place), r.read.string(e, "Name", place), r.read.string(e, "Description", place),
                                  r.read.string(e, "idStarPower", place), r.read.boolean(e, "Have", place)});
    });
    r.list(j, "gadget", at, [&](const Json& e, const std::string& place) {
        if (!r.read.isObject(e, place)) return;
        s.Gadget().push_back({r.sprite(e, "sprite", place), r.read.string(e, "Name", place), r.read.string(e, "Description", place),
                              r.read.string(e, "idGadget", place), r.read.boolean(e, "Have", place)});
    });
    return s;
}

IntPair readPair(Reader& r, const Json& j, const char* key, const std::string& at)
{
    const Json* pair = r.read.get(j, key, at);
    const std::string place = JsonRead::member(at, key);
    if (!pair) return {};
    if (!pair->is_array() || pair->size() != 2) {
        r.read.fail(place, "expected [minimum, maximum], found " + engine::preview(*pair));
        return {};
    }
    return {r.read.int32((*pair)[0], JsonRead::item(place, 0)), r.read.int32((*pair)[1], JsonRead::item(place, 1))};
}

Box readBox(Reader& r, const Json& j, const std::string& at)
{
    Box b;
    if (!r.read.isObject(j, at)) return b;
    b.name = r.read.string(j, "name", at);
    b.CoinsAmount = readPair(r, j, "CoinsAmount", at);
    b.PPAmount = readPair(r, j, "PPAmount", at);
    b.GemsAmount = readPair(r, j, "GemsAmount", at);
    b.RandomIteration = r.read.int32(j, "RandomIteration", at);
    b.MaxPowerPoint = r.read.int32(j, "MaxPowerPoint", at);
    b.CoinsAndPPChance = r.read.real(j, "CoinsAndPPChance", at);
    b.RareSkirmerChance = r.read.real(j, "RareSkirmerChance", at);
    b.SuperRareSkirmerChance = r.read.real(j, "SuperRareSkirmerChance", at);
    b.EpicSkirmerChance = r.read.real(j, "EpicSkirmerChance", at);
    b.MythicalSkirmerChance = r.read.real(j, "MythicalSkirmerChance", at);
    b.LegendarySkirmerChance = r.read.real(j, "LegendarySkirmerChance", at);
    b.ChromaticSkirmerChance = r.read.real(j, "ChromaticSkirmerChance", at);
    b.StarPowerChance = r.read.real(j, "StarPowerChance", at);
    b.GadgetChance = r.read.real(j, "GadgetChance", at);
    b.GemsChance = r.read.real(j, "GemsChance", at);
    return b;
}

// How a box kind is shown.
BoxKind readBoxKind(Reader& r, const Json& j, const std::string& at)
{
    BoxKind k;
    if (!r.read.isObject(j, at)) return k;
    k.name = r.read.string(j, "name", at);
    k.title = r.read.string(j, "title", at);
    k.plural = r.read.string(j, "plural", at);
    k.screen = r.read.string(j, "screen", at);
    k.closedPicture = r.read.string(j, "closedPicture", at);
    k.picture = r.read.string(j, "picture", at);
    if (const Json* palette = r.read.get(j, "palette", at)) {
        const std::string place = JsonRead::member(at, "palette");
        if (r.read.isObject(*palette, place)) {
            k.palette.body = r.read.color(*palette, "body", place);
            k.palette.lid = r.read.color(*palette, "lid", place);
            k.palette.band = r.read.color(*palette, "band", place);
            k.palette.latch = r.read.color(*palette, "latch", place);
            k.palette.emblem = r.read.string(*palette, "emblem", place);
        }
    }
    return k;
}

} // namespace

const BoxKind* Content::boxKind(std::string_view name) const
{
    for (const BoxKind& kind : boxKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

Content readContent(const Json& doc, std::vector<std::string>& problems)
{
    Content c;
    Reader r(problems);
    if (!r.read.isObject(doc, "the content document")) return c;

    r.list(doc, "skirmers", "", [&](const Json& j, const std::string& at) { c.skirmers.push_back(readSkirmer(r, j, at)); });
    r.list(doc, "boxes", "", [&](const Json& j, const std::string& at) { c.boxes.push_back(readBox(r, j, at)); });
    r.list(doc, "boxKinds", "", [&](const Json& j, const std::string& at) { c.boxKinds.push_back(readBoxKind(r, j, at)); });

    // One screen per box kind, by the kind's name; the checks match the two.
    if (const Json* screens = r.read.get(doc, "boxScreens", ""); screens && r.read.isObject(*screens, "boxScreens")) {
        for (const auto& [name, s] : screens->items()) {
            const std::string at = JsonRead::member("boxScreens", name);
            if (!r.read.isObject(s, at)) continue;
            c.boxScreens[name] = {r.read.int32(s, "countBox", at), r.read.int32(s, "trophyDrop", at),
                                  r.read.int32(s, "countToken", at), r.read.boolean(s, "awardShop", at)};
        }
    }

    r.list(doc, "trophyRoad", "", [&](const Json& j, const std::string& at) {
        RoadSlotContent slot;
        if (r.read.isObject(j, at)) {
            slot.idAward = r.read.string(j, "idAward", at);
            slot.CountOnRoad = r.read.int32(j, "CountOnRoad", at);
            slot.TextReat = r.read.int32(j, "TextReat", at);
            slot.RangImg = r.sprite(j, "RangImg", at);
            slot.AwardIcon = r.sprite(j, "AwardIcon", at);
            slot.min = r.read.real(j, "min", at);
            slot.max = r.read.real(j, "max", at);
            slot.bindings = r.bindings(j, "bindings", at);
        }
        c.trophyRoad.push_back(std::move(slot));
    });

    r.list(doc, "pass", "", [&](const Json& j, const std::string& at) {
        PassTierContent tier;
        if (r.read.isObject(j, at)) {
            tier.idItem = r.read.string(j, "idItem", at);
            tier.countToken = r.read.int32(j, "countToken", at);
            tier.lvlSkirmPass = r.read.int32(j, "lvlSkirmPass", at);
            tier.min = r.read.real(j, "min", at);
            tier.max = r.read.real(j, "max", at);
            tier.freeItemClose = r.sprite(j, "freeItemClose", at);
            tier.freeItemOpen = r.sprite(j, "freeItemOpen", at);
            tier.BuyItemClose = r.sprite(j, "BuyItemClose", at);
            tier.BuyItemOpen = r.sprite(j, "BuyItemOpen", at);
            tier.freeIcon = r.sprite(j, "freeIcon", at);
            tier.buyIcon = r.sprite(j, "buyIcon", at);
            tier.freeBindings = r.bindings(j, "freeBindings", at);
            tier.buyBindings = r.bindings(j, "buyBindings", at);
        }
        c.pass.push_back(std::move(tier));
    });

    if (const Json* save = r.read.get(doc, "initialSave", "")) {
        std::string problem;
        if (auto record = readSave(*save, problem)) c.initialSave = std::move(*record);
        else r.read.fail("initialSave", problem);
    }

    r.list(doc, "shop", "", [&](const Json& j, const std::string& at) {
        OfferContent offer;
        if (r.read.isObject(j, at)) {
            offer.count = r.read.int32(j, "count", at);
            offer.bindings = r.bindings(j, "bindings", at);
        }
        c.shop.push_back(std::move(offer));
    });

    if (const Json* menu = r.read.get(doc, "mainMenu", ""); menu && r.read.isObject(*menu, "mainMenu")) {
        c.bigBoxBindings = r.bindings(*menu, "bigBoxBindings", "mainMenu");
        c.megaBoxBindings = r.bindings(*menu, "megaBoxBindings", "mainMenu");
    }

    r.list(doc, "links", "", [&](const Json& j, const std::string& at) {
        c.links.push_back(r.read.isObject(j, at) ? r.read.string(j, "url", at) : std::string());
    });
    r.list(doc, "sounds", "", [&](const Json& j, const std::string& at) {
        Source s;
        if (r.read.isObject(j, at)) {
            s.nameSource = r.read.string(j, "nameSource", at);
            s.audioClip = {r.read.string(j, "audioClip", at)};
        }
        c.sounds.push_back(std::move(s));
    });
    // Optional: a document without it plays no sound on any button.
    if (doc.is_object() && doc.contains("soundBindings")) {
        const Json& bindings = doc["soundBindings"];
        if (r.read.isObject(bindings, "soundBindings"))
            for (const auto& [role, name] : bindings.items())
                c.soundBindings[role] = r.read.string(name, JsonRead::member("soundBindings", role));
    }

    if (const Json* colors = r.read.get(doc, "colors", ""); colors && r.read.isObject(*colors, "colors")) {
        c.colors.forEachSprite([&](const char* name, engine::Sprite& s) { s = r.sprite(*colors, name, "colors"); });
        c.colors.forEachColor([&](const char* name, engine::Color& col) { col = r.read.color(*colors, name, "colors"); });
    }
    c.policyText = r.read.string(doc, "policyText", "");
    return c;
}

} // namespace skirmbox
