#include "GameTour.h"

#include "boxes/BoxController.h"
#include "boxes/Drop.h"
#include "engine/DataDir.h"
#include "engine/PlatformServices.h"
#include "frontend/headless/ScriptPlatform.h"
#include "scene/GameScene.h"
#include "state/JSONScript.h"
#include "state/SaveCodec.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <set>
#include <unistd.h>
#include <vector>

namespace skirmbox::fuzz {

namespace {

std::filesystem::path scratchRoot()
{
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// The screens the tour visits from the main menu, and the menu's buttons that lead there,
// by the names the scene gives them.
struct ScreenEntry {
    const char* screen;
    const char* entry;
};
constexpr ScreenEntry kScreens[] = {
    {"TrophyRoad", "TrophyRoadButton"}, {"PassTrack", "PassButton"}, {"Collection", "CollectionButton"}, {"Shop", "ShopButton"}};

// Buttons tapped per screen: enough to claim, buy and open what the first slots, tiers,
// cards and offers hold, few enough that a content of thousands of them stays quick.
constexpr int kTapsPerScreen = 24;
// Boxes a screen's buttons may open before the tour moves on: each opening works out its
// odds over thousands of rolls, the most costly thing a tour does.
constexpr int kOpeningsPerScreen = 2;

class Tour {
public:
    Tour(const Content& content, const std::filesystem::path& dataDir)
        : content_(content), dataDir_(dataDir), services_([this](std::string_view line) { keep(line); }, dataDir_)
    {
        // As in a new process: nothing pending from the previous input's game.
        Drop::resetProcessState();
        game_ = std::make_unique<GameScene>(platform_, content_);
    }

    ~Tour()
    {
        game_.reset();
        adverts_.setListener(nullptr);
    }

    void play()
    {
        game_->start();
        passFirstRun();
        for (int round = 0; round < 2; ++round)
            for (const BoxKind& kind : content_.boxKinds) openOnScreen(kind.name, round == 1);
        // The main menu's box buttons run the content's bindings (prices, what they open).
        for (const char* name : {"BigBoxButton", "MegaBoxButton"}) {
            mainMenu().show();
            tap(find(mainMenu(), name));
            playWaitingBoxes();
        }
        for (const ScreenEntry& screen : kScreens) visit(screen);
        game_->scene().quit();
        // Whatever the game wrote as it went, the file it leaves must be one it can load.
        const auto text = dataDir_.read(JSONScript::kFileName);
        std::string problem;
        if (!text) fault("the game quit without a save file");
        if (!parseSave(*text, problem)) fault("the game wrote a save it cannot load: " + problem);
    }

private:
    [[noreturn]] void fault(const std::string& what) const
    {
        std::fprintf(stderr, "tour: %s\nthe game's last log lines:\n", what.c_str());
        for (const std::string& line : lastLines_) std::fprintf(stderr, "  %s\n", line.c_str());
        std::abort();
    }

    void keep(std::string_view line)
    {
        lastLines_.emplace_back(line);
        if (lastLines_.size() > 20) lastLines_.pop_front();
        // The game goes on after an operation that ended with a run-time error, but what
        // the loaders accept must never lead to one: each is a check they lack.
        if (line.rfind("error: ", 0) == 0) fault("a run-time error");
    }

    engine::SceneObject& root() const { return game_->scene().root(); }
    engine::SceneObject& mainMenu() const { return game_->instances().at("mainManager")->object(); }
    BoxController& box(const std::string& kind) const
    {
        return static_cast<BoxController&>(*game_->instances().at("boxController." + kind));
    }

    engine::SceneObject& find(const engine::SceneObject& under, const char* name) const
    {
        engine::SceneObject* found = under.find(name);
        if (!found) fault(std::string("the scene has no ") + name);
        return *found;
    }

    // Runs the clock on, frames and timers as the window would.
    void wait(double seconds) { game_->scene().runUntil(platform_.scheduler.now() + engine::secondsToTicks(seconds)); }

    engine::TapOutcome tap(engine::SceneObject& object) { return game_->scene().tap(object); }

    // The policy and name panels of a first run (a save may have passed them already).
    void passFirstRun()
    {
        tapLinks(); // the first one lies on the policy panel
        if (auto* input = dynamic_cast<engine::InputField*>(root().find("NameInput"))) input->replaceText("Tourist");
        for (const char* name : {"PolicyAccept", "NameConfirm"}) tap(find(root(), name));
        // The loading panel lies over everything for 2.6 s.
        wait(3);
        tapLinks(); // the others on the main menu
    }

    void tapLinks()
    {
        for (engine::Component* link : game_->links()) tap(link->object());
    }

    // Opens one box on the screen of `kind`, as the player who paid for it would.
    void openOnScreen(const std::string& kind, bool skip)
    {
        BoxController& screen = box(kind);
        screen.object().show();
        if (tap(*screen.open) != engine::TapOutcome::Ran) fault(kind + ": the closed box on its shown screen takes no tap");
        reveal(kind, skip);
    }

    void reveal(const std::string& kind, bool skip)
    {
        BoxController& screen = box(kind);
        ++openings_;
        wait(1); // the opening animation, then the roll
        // One stage per character at most (power points), and one for each other kind of
        // drop and the finish: a reveal that goes on is one the player cannot end.
        const std::size_t most = content_.skirmers.size() + 16;
        std::size_t taps = 0;
        if (skip && screen.RewardObj->shown()) tap(*screen.SkipButton);
        while (screen.RewardObj->active()) {
            if (++taps > most) fault(kind + ": the reveal goes on after " + std::to_string(most) + " taps");
            tap(*screen.RewardObj);
        }
        if (screen.object().active()) fault(kind + ": the finished opening left its box screen open");
        if (screen.SummaryObj->shown()) tap(closeOf(*screen.SummaryObj));
        wait(3.5); // long enough for a countdown the finish started to end
    }

    // Opens the boxes that buttons put on their screens (the road, the pass, the menu).
    void playWaitingBoxes()
    {
        for (const BoxKind& kind : content_.boxKinds) {
            BoxController& screen = box(kind.name);
            if (!screen.object().shown()) continue;
            if (screen.open->shown()) tap(*screen.open);
            reveal(kind.name, false);
        }
    }

    engine::SceneObject& closeOf(const engine::SceneObject& panel) const
    {
        for (engine::Button* button : buttonsUnder(panel))
            if (button->style.role == "close") return *button;
        fault(panel.name() + " has no close control");
    }

    static std::vector<engine::Button*> buttonsUnder(const engine::SceneObject& object)
    {
        std::vector<engine::Button*> found;
        const auto walk = [&found](const engine::SceneObject& o, const auto& self) -> void {
            for (const auto& child : o.children()) {
                if (auto* button = dynamic_cast<engine::Button*>(child.get())) found.push_back(button);
                self(*child, self);
            }
        };
        walk(object, walk);
        return found;
    }

    // Goes to a screen from the main menu and taps its buttons in order, each when it is
    // shown and interactable at its turn, following what a tap brings up as a player would
    // (a purchase panel's buy button, a card's upgrade, then what closes them), opening
    // every box a button gives; leaves by the screen's own close control.
    void visit(const ScreenEntry& entry)
    {
        const std::string name = entry.screen;
        engine::SceneObject& screen = find(root(), entry.screen);
        mainMenu().show();
        tap(find(mainMenu(), entry.entry));
        if (!screen.shown() || mainMenu().shown()) fault(name + ": the main menu's " + entry.entry + " did not lead there");
        Visit visit{screen, openings_, nullptr, 0, {}};
        for (engine::Button* button : buttonsUnder(screen))
            if (button->name() == "Close") visit.close = button;
        if (!visit.close) fault(name + " has no close control");
        for (engine::Button* button : buttonsUnder(screen))
            if (button != visit.close && button->style.role != "close" && !visit.pressed.count(button)) press(visit, *button);
        if (visit.close->shown() && tap(*visit.close) == engine::TapOutcome::Ran && !mainMenu().shown())
            fault(name + ": its close control did not lead back to the main menu");
        screen.hide();
        mainMenu().show();
    }

    struct Visit {
        engine::SceneObject& screen;
        int openingsBefore;
        engine::Button* close = nullptr;
        int taps = 0;
        std::set<const engine::Button*> pressed;
    };

    std::vector<engine::Button*> ready(const Visit& visit) const
    {
        std::vector<engine::Button*> found;
        for (engine::Button* button : buttonsUnder(visit.screen))
            if (button != visit.close && button->shown() && button->interactable) found.push_back(button);
        return found;
    }

    void press(Visit& visit, engine::Button& button)
    {
        // Closing controls go on past the budget, so that no panel is left open, but not
        // for ever: two panels could each bring the other up.
        const bool closes = button.style.role == "close";
        const bool enough = visit.taps >= kTapsPerScreen || openings_ - visit.openingsBefore >= kOpeningsPerScreen;
        if (!button.shown() || !button.interactable || (enough && !closes) || visit.taps >= 2 * kTapsPerScreen) return;
        const std::vector<engine::Button*> before = ready(visit);
        visit.pressed.insert(&button);
        ++visit.taps;
        tap(button);
        playWaitingBoxes();
        if (!visit.screen.active()) visit.screen.show(); // a button that led elsewhere: back to the tour's screen
        std::vector<engine::Button*> cameUp;
        for (engine::Button* now : ready(visit))
            if (std::find(before.begin(), before.end(), now) == before.end()) cameUp.push_back(now);
        // Each new button once, but every control that closes what came up.
        for (engine::Button* next : cameUp)
            if (next->style.role != "close" && !visit.pressed.count(next)) press(visit, *next);
        for (engine::Button* next : cameUp)
            if (next->style.role == "close") press(visit, *next);
    }

    const Content& content_;
    std::deque<std::string> lastLines_;
    engine::DataDir dataDir_;
    engine::PlatformServices services_;
    headless::ScriptAudio audio_{[](const std::string&) {}};
    headless::ScriptAdverts adverts_{[](const std::string&) {}};
    headless::ScriptBrowser browser_{[](const std::string&) {}};
    engine::Platform platform_ = services_.platform(audio_, adverts_, browser_);
    std::unique_ptr<GameScene> game_;
    int openings_ = 0;
};

} // namespace

ScratchDir::ScratchDir(const std::string& name)
{
    // A run that crashed had no chance to remove its directory: those of processes gone
    // are removed here, so that memory does not fill up over many runs.
    const std::string prefix = "skirmbox-fuzz-" + name + "-";
    const std::filesystem::path root = scratchRoot();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) != 0) continue;
        const long pid = std::strtol(file.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), ec);
    }
    path_ = root / (prefix + std::to_string(::getpid()));
}

ScratchDir::~ScratchDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

const std::filesystem::path& ScratchDir::fresh() const
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    return path_;
}

void playTour(const Content& content, const std::filesystem::path& dataDir) { Tour(content, dataDir).play(); }

} // namespace skirmbox::fuzz
