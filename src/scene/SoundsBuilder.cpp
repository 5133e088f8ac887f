// The named sounds the game's actions play, as the content binds them to roles: a button
// plays its role's sound before its other operations; a purchase sounds when it is paid
// and the error instead when it is refused; each reveal stage has a sound of its own, a
// rarer new character a grander one. The sound switch mutes them all with the rest.
#include "boxes/BoxController.h"
#include "collection/SkirmersManager.h"
#include "scene/GameScene.h"
#include "shell/ShopManager.h"
#include "shell/SourceManager.h"
#include "state/Player.h"
#include "tracks/SkirmPassManager.h"

#include <algorithm>

namespace skirmbox {

namespace {

// Characters of these rarities are a rarer find than the plain new character.
bool rarer(Rarity rarity)
{
    switch (rarity) {
    case Rarity::Epic:
    case Rarity::Mythical:
    case Rarity::Legendary:
    case Rarity::Chromatic: return true;
    case Rarity::Common:
    case Rarity::Rare:
    case Rarity::SuperRare:
    case Rarity::Chromatic_: return false;
    }
    return false;
}

const char* roleOf(RevealStage stage)
{
    switch (stage) {
    case RevealStage::Coins: return "coins";
    case RevealStage::PowerPoints: return "powerPoints";
    case RevealStage::NewSkirmer: return "newSkirmer";
    case RevealStage::Gadget: return "gadget";
    case RevealStage::StarPower: return "starPower";
    case RevealStage::Gems: return "gems";
    }
    return "";
}

} // namespace

std::string GameScene::soundFor(std::string_view role) const
{
    const auto found = content_.soundBindings.find(std::string(role));
    return found == content_.soundBindings.end() ? std::string() : found->second;
}

void GameScene::bindSound(engine::Button& button, std::string_view role)
{
    const std::string name = soundFor(role);
    if (name.empty()) return;
    button.bindings.insert(button.bindings.begin(), engine::Binding{&built(sources_, "named sounds"), "PlaySource", engine::Arg(name)});
}

std::function<void(bool paid)> GameScene::purchaseSound(std::string_view paidRole)
{
    SourceManager& sources = built(sources_, "named sounds");
    return [this, &sources, paid = soundFor(paidRole), refused = soundFor("refusedPurchase")](bool wasPaid) {
        purchaseRefused_ = !wasPaid;
        sources.PlaySource(wasPaid ? paid : refused);
    };
}

void GameScene::buildSounds()
{
    SourceManager& sources = built(sources_, "named sounds");
    built(player_, "player").onPurchase = purchaseSound("purchase");
    for (engine::Component* offer : shop_) dynamic_cast<ShopManager&>(*offer).onPurchase = purchaseSound("purchase");
    instance<SkirmPassManager>("skirmPassManager").onPurchase = purchaseSound("purchase");

    // A bought level plays the upgrade's own source, so that it sounds over the card; a
    // refused one the error through the named sounds.
    auto& upgrades = instance<SkirmersManager>("skirmersManager");
    const std::string upgrade = soundFor("upgrade");
    const auto entry = std::find_if(content_.sounds.begin(), content_.sounds.end(), [&](const Source& s) { return s.nameSource == upgrade; });
    if (entry != content_.sounds.end()) upgrades.audioClip = entry->audioClip;
    upgrades.onRefused = [&sources, refused = soundFor("refusedPurchase"), &upgrades] {
        sources.PlaySource(refused);
        ++upgrades._skirmerCoinsText->refusals;
    };

    for (const auto& [instanceName, component] : instances_) {
        auto* box = dynamic_cast<BoxController*>(component);
        if (!box) continue;
        box->stageSound.set(&sources, [this](SourceManager& named, RevealStage stage, const Skirmer* character) {
            std::string name = character && rarer(character->rarity) ? soundFor("rarerSkirmer") : std::string();
            if (name.empty()) name = soundFor(roleOf(stage));
            named.PlaySource(name);
        });
    }
}

} // namespace skirmbox
