#pragma once
// The content document, read into typed records: the characters, box kinds, trophy road,
// pass tiers, exchange offers, links, named sounds, reveal colours and the initial save
// record. The scene builder makes the game's scene from it.
#include "boxes/Box.h"
#include "boxes/BoxKind.h"
#include "boxes/RarityColors.h"
#include "engine/Arg.h"
#include "engine/JsonFwd.h"
#include "shell/Source.h"
#include "state/SaveRecord.h"
#include "state/Skirmer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace skirmbox {

struct BindingSpec {
    std::string operation;
    engine::Arg arg;
};

struct BoxScreenSettings {
    std::int32_t countBox = 0;
    std::int32_t trophyDrop = 0;
    std::int32_t countToken = 0;
    bool awardShop = false;
};

struct RoadSlotContent {
    std::string idAward;
    std::int32_t CountOnRoad = 0;
    std::int32_t TextReat = 0;
    engine::Sprite RangImg;
    engine::Sprite AwardIcon;
    float min = 0, max = 0;
    std::vector<BindingSpec> bindings;
};

struct PassTierContent {
    std::string idItem;
    std::int32_t countToken = 0;
    std::int32_t lvlSkirmPass = 0;
    float min = 0, max = 0;
    engine::Sprite freeItemClose, freeItemOpen, BuyItemClose, BuyItemOpen;
    engine::Sprite freeIcon, buyIcon;
    std::vector<BindingSpec> freeBindings;
    std::vector<BindingSpec> buyBindings;
};

struct OfferContent {
    std::int32_t count = 0;
    std::vector<BindingSpec> bindings;
};

struct Content {
    std::vector<Skirmer> skirmers;
    std::vector<Box> boxes;
    // boxKinds[i] is how the kind of boxes[i] is shown; the scene holds one box screen per
    // kind, set up by the entry of the kind's name in boxScreens.
    std::vector<BoxKind> boxKinds;
    std::map<std::string, BoxScreenSettings> boxScreens;
    std::vector<RoadSlotContent> trophyRoad;
    std::vector<PassTierContent> pass;
    SaveSkirmerList initialSave;
    std::vector<OfferContent> shop;
    std::vector<BindingSpec> bigBoxBindings;
    std::vector<BindingSpec> megaBoxBindings;
    std::vector<std::string> links;
    std::vector<Source> sounds;
    // Which named sound a kind of button or a reveal stage plays, by role ("navigation",
    // "claim", "refusedPurchase", "coins", "rarerSkirmer", ...); a role left out is silent.
    std::map<std::string, std::string> soundBindings;
    RarityColors colors;
    std::string policyText;

    // The kind of that name; null when the table has none.
    const BoxKind* boxKind(std::string_view name) const;
};

// The document built into the binary.
std::string_view builtInContentText();

// Reads and checks a document. Every problem is collected, each naming its place, e.g.
// "skirmers[12].starpowers: expected 2, found 1"; the content is usable only when none is.
// Front ends and tools load a document through frontend/headless/ContentLoader.h.
Content readContent(const engine::Json& document, std::vector<std::string>& problems);
void checkContent(const Content& content, std::vector<std::string>& problems);

// A content document nests no deeper than this.
constexpr std::size_t kContentMaxDepth = 16;

} // namespace skirmbox
