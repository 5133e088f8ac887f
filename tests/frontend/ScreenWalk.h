/*
 * Drives one game object after another through a scripted tour and calls a callback at each stop.
 * The legs share two pieces of state, the current game and a running time in seconds, and act on
 * them through small helpers that look objects up by name, tap them and let time pass. Panels and
 * drops that depend on saved progress or on chance are reached by editing the Content before a new
 * game is built from it. The legs between the first run and the last games start on the main menu
 * and have to leave the game there, since the next leg taps its entry button by name.
 */
#pragma once
// Takes one game through every screen a player meets, the way the player gets there (taps
// through the engine's hit test, time passing), and hands each resting state to a visitor
// with a name saying where it is: the first-run panels, the main menu, the trophy road and
// each of its reward dialogs, the collection from top to bottom, the character cards of
// every rarity the player owns, the pass track and its dialogs, the exchange, the odds,
// every box screen with each of its reveal views and its skip summary, the history, the
// free box's advert countdown and the house adverts.
#include "TestPlatform.h"
#include "engine/Clock.h"
#include "engine/InputRouter.h"
#include "frontend/headless/ContentLoader.h"
#include "scene/Content.h"
#include "scene/GameScene.h"
#include "shell/HouseAdvertScreen.h"
#include "state/JSONScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace skirmbox::testing {

// The visitor runs synchronously inside run(), and the game it is handed is replaced later in the
// walk, so it must not keep the reference.
class ScreenWalk {
public:
    using Visit = std::function<void(GameScene& game, const std::string& where)>;

    explicit ScreenWalk(Visit visit) : visit_(std::move(visit)) {}

    // Order matters: firstRun() ends on the name panel of a throwaway game, and the legs after it
    // need the game built here with both first-run flags set. Time is not set back for that game:
    // firstRun() leaves it at 3, so settle(3) runs the new scene until second 6.
    void run()
    {
        firstRun();
        Content c = headless::builtInContent();
        c.initialSave.IsAccept = true;
        c.initialSave.IsNamePanel = true;
        c.initialSave.coins = 100000;
        c.initialSave.gems = 100000;
        c.initialSave.trophySave = 100000;
        c.initialSave.SaveToken = 100000;
        game_ = std::make_unique<Game>(c);
        settle(3);
        visit("main menu");
        trophyRoad();
        collection();
        pass();
        screenFromMenu("ShopButton", "exchange");
        for (const char* kind : {"BigBoxButtonOdds", "MegaBoxButtonOdds", "FreeBoxButtonOdds"}) screenFromMenu(kind, std::string("odds from ") + kind);
        boxes("");
        screenFromMenu("HistoryButton", "history");
        adverts();
        // Star powers and gadgets drop for characters far up their levels.
        for (SaveSkirmer& s : c.initialSave.saveSkirmers)
            if (s.IGetSkirmer) s.LvlSkirmer = 9;
        for (Box& box : c.boxes) box.StarPowerChance = box.GadgetChance = 100;
        game_ = std::make_unique<Game>(c);
        settle(3);
        boxes(" of a player far up the levels");
        // Passed by value, so the levels and chances changed in there stay out of this Content.
        newCharacterOfEveryRarity(c);
    }

private:
    // The scene is built on p.platform, so p is declared first: it is made before the scene and
    // destroyed after it.
    struct Game {
        TestPlatform p;
        std::unique_ptr<GameScene> scene;
        explicit Game(const Content& content) : scene(std::make_unique<GameScene>(p.platform, content)) { scene->start(); }
    };

    // For objects the walk cannot do without: a missing name throws and ends the walk. Use maybe()
    // where absence is a normal answer, such as the end of a numbered series.
    engine::SceneObject& find(const std::string& name) const
    {
        engine::SceneObject* found = game_->scene->scene().root().find(name);
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }
    engine::SceneObject* maybe(const std::string& name) const { return game_->scene->scene().root().find(name); }
    // Takes a duration but runs the scene to an absolute time, which is why now_ has to add up
    // over calls: settle(0.5) and then settle(3) run until 0.5 and 3.5 seconds.
    void settle(double seconds)
    {
        now_ += seconds;
        game_->scene->scene().runUntil(engine::secondsToTicks(now_));
    }
    // The result says whether the tap ran, not whether a screen opened. Time passes in either
    // case, so a refused tap also costs 0.6 seconds.
    bool tap(const std::string& name)
    {
        const bool ran = game_->scene->scene().input().tapObject(find(name)) == engine::FingerTap::Ran;
        settle(0.6);
        return ran;
    }
    void back()
    {
        game_->scene->scene().input().back();
        settle(0.6);
    }
    // The trace puts the place's name into the message of a gtest check that fails inside the
    // visitor.
    void visit(const std::string& where)
    {
        SCOPED_TRACE(where);
        visit_(*game_->scene, where);
    }
    // A reward that is a box opens it at once: its opening is played out, back where it began.
    void finishOpenBoxes()
    {
        // The names of a box screen's parts are its own name plus a suffix, such as
        // BigBoxScreenClosedBox, so all three screens can be played out by one loop.
        for (const char* screen : {"BoxScreen", "BigBoxScreen", "MegaBoxScreen"}) {
            const std::string s = screen;
            if (find(s).shown()) {
                tap(s + "ClosedBox");
                settle(2);
                // The reward panel takes one tap per drop until it hides; the cap of 40 keeps a
                // panel that stays up from hanging the walk.
                for (int step = 0; step < 40 && find(s + "Reward").shown(); ++step) tap(s + "Reward");
            }
            // Waited for each screen, shown or not: a call with no box open still lets 3 x 2 = 6
            // seconds pass.
            settle(2);
            if (find(s + "Summary").shown()) tap(s + "SummaryOK");
        }
    }
    // A tap that does not run is recorded as a failure without stopping the walk, so the visit and
    // the step back still follow.
    void screenFromMenu(const std::string& entry, const std::string& where)
    {
        finishOpenBoxes();
        if (!tap(entry)) ADD_FAILURE() << "cannot tap " << entry << " on the main menu";
        visit(where);
        back();
    }

    void firstRun()
    {
        Content c = headless::builtInContent();
        game_ = std::make_unique<Game>(c);
        now_ = 0;
        settle(0.5);
        visit("loading");
        settle(3);
        visit("policy");
        c.initialSave.IsAccept = true;
        game_ = std::make_unique<Game>(c);
        now_ = 0;
        settle(3);
        visit("name");
    }

    void trophyRoad()
    {
        tap("TrophyRoadButton");
        visit("trophy road");
        std::set<std::string> seen;
        // The awards are numbered without gaps as far as this loop goes: the first missing number
        // ends it.
        for (int i = 0; engine::SceneObject* award = maybe("Award" + std::to_string(i)); ++i) {
            // Tapped directly and not through tap(), so awards that do not react cost no game
            // time.
            if (game_->scene->scene().input().tapObject(*award) != engine::FingerTap::Ran) continue;
            settle(0.6);
            for (const char* dialog : {"RoadSkirmerReward", "RoadCoinsReward", "RoadPointsReward"})
                if (find(dialog).shown() && seen.insert(dialog).second) visit(std::string("trophy road ") + dialog);
            // Closing is a second pass because a dialog kind seen before is not visited again but
            // still has to be closed before the next award.
            for (const char* dialog : {"RoadSkirmerReward", "RoadCoinsReward", "RoadPointsReward"})
                if (find(dialog).shown()) tap(std::string(dialog) + "OK");
            finishOpenBoxes();
            if (seen.size() == 3) break;
        }
        back();
    }

    void collection()
    {
        tap("CollectionButton");
        engine::InputRouter& input = game_->scene->scene().input();
        engine::SceneObject& cards = find("Cards");
        for (int page = 0; page < 8; ++page) {
            visit("collection page " + std::to_string(page));
            const float before = input.scrollOffset(cards);
            input.wheel(540, 1000, 0, -12);
            // The offset is compared straight after the wheel turn, with no time run between. An
            // unchanged offset means the list has reached its end.
            if (input.scrollOffset(cards) == before) break;
        }
        // Back to the top before cards are tapped: at most eight turns of -12 add up to -96, which
        // 1000 the other way outruns.
        input.wheel(540, 1000, 0, 1000);
        std::set<Rarity> seen;
        for (std::size_t i = 0; i < game_->scene->content().skirmers.size(); ++i) {
            const Rarity r = game_->scene->content().skirmers[i].rarity;
            if (seen.contains(r)) continue;
            if (!tap("Card" + std::to_string(i)) || !find("CharacterView").shown()) continue;
            // Marked only once the card has opened, so a character whose card does not open leaves
            // its rarity to a later one.
            seen.insert(r);
            visit("character card " + game_->scene->content().skirmers[i].id);
            tap("CharacterBack");
        }
        back();
    }

    void pass()
    {
        tap("PassButton");
        visit("pass track");
        tap("PassOffer");
        visit("pass purchase dialog");
        tap("PassBuy");
        visit("pass after the purchase");
        std::set<std::string> seen;
        const char* dialogs[] = {"PassSkirmerReward", "PassPointsReward", "PassCoinsReward", "PassGemsReward", "PassPurchase"};
        // Four kinds of dialog are enough to stop, but the count is checked between steps, so both
        // sides of a step are still tried. A missing reward is skipped and does not end the loop
        // as on the trophy road.
        for (int i = 0; i < 70 && seen.size() < 4; ++i) {
            for (const std::string side : {"FreeReward", "BuyReward"}) {
                engine::SceneObject* reward = maybe(side + std::to_string(i));
                if (!reward || game_->scene->scene().input().tapObject(*reward) != engine::FingerTap::Ran) continue;
                settle(0.6);
                for (const char* dialog : dialogs)
                    if (find(dialog).shown() && seen.insert(dialog).second) visit(std::string("pass ") + dialog);
                for (const char* dialog : dialogs)
                    if (find(dialog).shown()) tap(std::string(dialog) + "OK");
                finishOpenBoxes();
            }
        }
        back();
    }

    // Opens each kind of box up to 12 times, since what drops is not known beforehand, and visits
    // each reveal view once per screen. The text in whose is added to the names; when it is empty,
    // the closed box is visited too.
    void boxes(const std::string& whose)
    {
        for (const auto& [button, screen] : {std::pair{"BigBoxButton", "BigBoxScreen"}, {"MegaBoxButton", "MegaBoxScreen"}}) {
            std::set<std::string> seen;
            for (int opening = 0; opening < 12; ++opening) {
                if (!tap(button)) break;
                if (opening == 0 && whose.empty()) visit(std::string(screen) + " closed");
                tap(std::string(screen) + "ClosedBox");
                settle(2);
                for (int step = 0; step < 30 && find(std::string(screen) + "Reward").shown(); ++step) {
                    for (const char* view : {"Coins", "Points", "Skirmer", "Gadget", "StarPower", "Gems"})
                        if (find(std::string(screen) + view).shown() && seen.insert(view).second) {
                            settle(3); // the count up and the arrival come to rest
                            visit(std::string(screen) + " reveal " + view + whose);
                        }
                    // Skipping is what brings up the summary, so it waits until six entries are
                    // seen or the last opening has come. Opening 11 is therefore skipped after its
                    // first reward, even if some views never turned up.
                    if (opening == 11 || seen.size() == 6) {
                        tap(std::string(screen) + "Skip");
                        settle(2);
                        break;
                    }
                    tap(std::string(screen) + "Reward");
                }
                if (engine::SceneObject* summary = maybe(std::string(screen) + "Summary"); summary && summary->shown()) {
                    if (seen.insert("summary").second) visit(std::string(screen) + " skip summary" + whose);
                    tap(std::string(screen) + "SummaryOK");
                }
                finishOpenBoxes();
                // Seven is the six reveal views plus the summary.
                if (seen.size() >= 7) break;
            }
        }
    }

    // The new-character reveal in the colours of each rarity a box can draw.
    void newCharacterOfEveryRarity(Content c)
    {
        for (SaveSkirmer& s : c.initialSave.saveSkirmers) s.LvlSkirmer = 0;
        float Box::* const chances[] = {&Box::RareSkirmerChance,     &Box::SuperRareSkirmerChance, &Box::EpicSkirmerChance,
                                        &Box::MythicalSkirmerChance, &Box::LegendarySkirmerChance, &Box::ChromaticSkirmerChance};
        for (float Box::* only : chances) {
            for (Box& box : c.boxes) {
                box.StarPowerChance = box.GadgetChance = box.GemsChance = box.CoinsAndPPChance = 0;
                // On the second round, for example, SuperRareSkirmerChance is 100 and the other
                // five are 0.
                for (float Box::* chance : chances) box.*chance = chance == only ? 100.0f : 0.0f;
            }
            game_ = std::make_unique<Game>(c);
            settle(3);
            tap("BigBoxButton");
            tap("BigBoxScreenClosedBox");
            settle(2);
            // Taps past other rewards until the character shows, at most ten times; if the reward
            // panel closes first, the check below reports it.
            for (int step = 0; step < 10 && find("BigBoxScreenReward").shown() && !find("BigBoxScreenSkirmer").shown(); ++step)
                tap("BigBoxScreenReward");
            if (!find("BigBoxScreenSkirmer").shown()) {
                ADD_FAILURE() << "no new character of the rarity came out of the box";
                continue;
            }
            settle(3);
            // The cast is unchecked, so BigBoxScreenSkirmerRarity has to stay a TextLabel.
            visit("BigBoxScreen reveal Skirmer " + static_cast<const engine::TextLabel&>(find("BigBoxScreenSkirmerRarity")).text);
            finishOpenBoxes(); // the pending drop is the process's: it ends with its game
        }
    }

    void adverts()
    {
        if (tap("FreeBoxButton")) {
            settle(0.6);
            visit("free box advert countdown");
        }
        finishOpenBoxes();
        // The adverts are presented through the component itself and not by taps, so each one in
        // its list is visited in order. Each is dismissed before the next is presented.
        for (engine::Component* component : find("HouseAdvert").components())
            if (auto* ad = dynamic_cast<HouseAdvertScreen*>(component))
                for (std::size_t i = 0; i < ad->adverts.size(); ++i) {
                    ad->present(static_cast<int>(i), 5);
                    settle(0.6);
                    visit("house advert " + std::to_string(i));
                    ad->dismiss();
                }
    }

    Visit visit_;
    // Assigning a new game builds it before the old one is destroyed, so two exist for a moment.
    // References from find() die with the old one.
    std::unique_ptr<Game> game_;
    // Seconds, set back to zero only in firstRun(); later games carry on from the time reached.
    double now_ = 0;
};

} // namespace skirmbox::testing
