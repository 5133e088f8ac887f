#pragma once
// One run of the game in a window: it owns the platform services (log, dispatch point, clock
// and scheduler, random source, preferences, data directory, mixer, house adverts, browser),
// builds the scene from the content and drives it. It runs frames (the game's per-frame
// steps, then a redraw) only while something changes, moves or is due, so an idle screen
// costs almost nothing: on the desktop the loop sleeps until the next input event or the
// next due timer; in a browser the page steps it at every animation frame and an idle step
// returns at once. Closing the window runs the quit step; going to the background runs the
// background step from SDL's event filter, as a phone may give no time afterwards.
#include "engine/PlatformServices.h"
#include "frontend/sdl/DrawingWarmUp.h"
#include "frontend/sdl/Art.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/HouseAdverts.h"
#include "frontend/sdl/MixerAudio.h"
#include "frontend/sdl/Sdl.h"
#include "frontend/sdl/SystemBrowser.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

namespace skirmbox {
class GameScene;
struct Content;
} // namespace skirmbox

namespace skirmbox::sdl {

class PictureStore;
class SceneView;

class GameSession {
public:
    GameSession(const Content& content, engine::DataDir& dataDir, const std::filesystem::path& settingsFile, SDL_Window* window,
                SDL_Renderer* renderer, PictureStore* pictures);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Until the window closes.
    void run(std::chrono::steady_clock::time_point started);

    // The same in steps, for a loop the platform runs: start() draws the first frame, each
    // step() takes the input that came and runs a turn if one is due, and returns false once
    // the game has quit.
    void start(std::chrono::steady_clock::time_point started);
    bool step();
    // While this answers true the game neither takes input nor draws: what a frame would show
    // is still being kept.
    void holdWhile(std::function<bool()> held) { held_ = std::move(held); }
    // The app went to the background or came back (where the platform says so apart from SDL).
    void toBackground();
    void toForeground();

private:
    enum class Waiting { Sleep, Poll };
    bool pass(Waiting waiting);
    double nowSeconds() const;
    engine::Ticks engineNow() const;
    long long wait() const;
    bool handle(const SDL_Event& event);
    void turn(bool input);
    void draw();
    void quitOnce();
    static int filter(void* self, SDL_Event* event);

    const Content& content_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    engine::PlatformServices services_;
    MixerAudio audio_;
    HouseAdverts adverts_;
    SystemBrowser browser_;
    engine::Platform platform_;
    Fonts fonts_;
    Art art_;
    std::unique_ptr<GameScene> game_;
    std::unique_ptr<SceneView> view_;
    std::function<bool()> held_;
    std::unique_ptr<DrawingWarmUp> warmUp_; // until each kind of drawing has been drawn once

    std::recursive_mutex mutex_; // the main loop and the event filter take turns with the game
    std::uint64_t startMs_ = 0, pausedMs_ = 0, lastFrameMs_ = 0, lastPassMs_ = 0;
    bool busy_ = true, workingAhead_ = false, dirty_ = false, quit_ = false, quitDone_ = false, inBackground_ = false;
    std::uint64_t lastTurn_ = 0; // the scene's digest at the end of the last turn
};

} // namespace skirmbox::sdl
