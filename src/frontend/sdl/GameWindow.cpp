#include "frontend/sdl/GameWindow.h"

#include "engine/DataDir.h"
#include "engine/Json.h"
#include "engine/PlatformServices.h"
#include "engine/RegularFile.h"
#include "engine/UserFolders.h"
#include "frontend/sdl/Art.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/HouseAdverts.h"
#include "frontend/sdl/MixerAudio.h"
#include "frontend/sdl/PictureStore.h"
#include "frontend/sdl/SceneView.h"
#include "frontend/sdl/Sdl.h"
#include "frontend/sdl/SystemBrowser.h"
#include "scene/GameScene.h"
#include "state/JSONScript.h"

#include <algorithm>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <iostream>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>

namespace skirmbox::sdl {
namespace {

// The placements the game's adverts component asks for; announced ready with the service.
const std::vector<std::string> kPlacements = {"Rewarded_Android", "Interstitial_Android"};
constexpr std::uint64_t kFrameMs = 16; // a frame every 1/60 s while something moves
constexpr double kPaintAheadSeconds = 0.006;

// The window's icon: the mega box, drawn like everything else.
void setIcon(SDL_Window* window, const Art& art)
{
    const Canvas icon = art.paint("reward/megabox", 128, 128);
    std::vector<std::uint8_t> pixels = icon.rgba();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 128, 128, 32, 128 * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

class Session {
public:
    Session(const Content& content, engine::DataDir& dataDir, const std::filesystem::path& settingsFile, SDL_Window* window,
            SDL_Renderer* renderer, PictureStore* pictures)
        : content_(content), window_(window), renderer_(renderer),
          services_([](std::string_view line) {
              SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(line.size()), line.data());
          }, dataDir, SDL_GetPerformanceCounter()),
          audio_(&content, services_.log()), adverts_(services_.dispatcher(), [] { return SDL_GetTicks64(); }, kPlacements),
          browser_(services_.log()), platform_(services_.platform(audio_, adverts_, browser_, adsGameIdFrom(settingsFile, services_.log()))),
          art_(&content, &fonts_)
    {
        startMs_ = SDL_GetTicks64();
        game_ = std::make_unique<GameScene>(platform_, content_);
        view_ = std::make_unique<SceneView>(game_->scene(), renderer_, fonts_, art_);
        view_->setWindow(window_);
        view_->setPictureStore(pictures);
        adverts_.setScreen(&game_->advertOverlay());
    }

    ~Session()
    {
        SDL_SetEventFilter(nullptr, nullptr);
        adverts_.setScreen(nullptr);
        view_.reset();
        game_.reset();
    }

    void run(std::chrono::steady_clock::time_point started)
    {
        SDL_SetEventFilter(&Session::filter, this);
        {
            std::lock_guard lock(mutex_);
            game_->start();
            draw();
        }
        const auto firstFrame = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        services_.log().write("first frame drawn " + std::to_string(firstFrame.count()) + " ms after start");
        setIcon(window_, art_);
        audio_.prepare(); // the loading screen is up; the music starts when it ends

        while (!quit_) {
            const long long timeout = wait();
            const std::uint64_t sleptFrom = SDL_GetTicks64();
            SDL_Event event;
            const bool got = timeout < 0 ? SDL_WaitEvent(&event) != 0
                                         : SDL_WaitEventTimeout(&event, static_cast<int>(std::min<long long>(timeout, 1'000'000))) != 0;
            // While nothing at all was due the game's clock stands still: an idle hour is
            // not an hour of frames to catch up.
            if (timeout < 0) pausedMs_ += SDL_GetTicks64() - sleptFrom;
            std::lock_guard lock(mutex_);
            bool input = false;
            if (got) {
                input |= handle(event);
                while (!quit_ && SDL_PollEvent(&event)) input |= handle(event);
            }
            if (quit_) break;
            step(input);
        }
        std::lock_guard lock(mutex_);
        quitOnce();
    }

private:
    double nowSeconds() const { return static_cast<double>(SDL_GetTicks64() - startMs_) / 1000.0; }
    engine::Ticks engineNow() const
    {
        return engine::secondsToTicks(static_cast<double>(SDL_GetTicks64() - startMs_ - pausedMs_) / 1000.0);
    }

    // Milliseconds to sleep before the next turn, or -1 to sleep until an event.
    long long wait() const
    {
        const std::uint64_t now = SDL_GetTicks64();
        if (busy_) return static_cast<long long>(std::max<std::uint64_t>(lastFrameMs_ + kFrameMs, now) - now);
        if (paintingAhead_) return 0;
        std::uint64_t due = std::numeric_limits<std::uint64_t>::max();
        const engine::Ticks next = services_.scheduler().nextDue();
        if (next != std::numeric_limits<engine::Ticks>::max()) {
            const double seconds = engine::ticksToSeconds(std::max<engine::Ticks>(next, 0));
            due = startMs_ + pausedMs_ + static_cast<std::uint64_t>(std::ceil(seconds * 1000.0));
        }
        if (const auto advert = adverts_.nextDueMs()) due = std::min(due, *advert);
        const double blink = view_->nextBlink(nowSeconds());
        if (blink >= 0) due = std::min(due, startMs_ + static_cast<std::uint64_t>(std::ceil(blink * 1000.0)));
        if (due == std::numeric_limits<std::uint64_t>::max()) return -1;
        return static_cast<long long>(due > now ? due - now : 0);
    }

    bool handle(const SDL_Event& event)
    {
        if (event.type == SDL_QUIT) {
            quitOnce();
            quit_ = true;
            return false;
        }
        if (event.type == SDL_WINDOWEVENT) {
            dirty_ = true;
            return true;
        }
        return view_->handle(event, nowSeconds());
    }

    // One turn: the game's frames and due timers up to now, then a redraw if anything changed.
    void step(bool input)
    {
        game_->scene().runUntil(std::max(engineNow(), services_.scheduler().now()));
        adverts_.update();
        const bool moving = view_->animate(nowSeconds());
        // Against the scene as the last turn left it (input since then draws anyway): one
        // digest of the tree per turn.
        const std::uint64_t digest = view_->fingerprint();
        const bool changed = digest != lastTurn_;
        lastTurn_ = digest;
        const bool blinkDue = view_->nextBlink(nowSeconds()) >= 0;
        if (changed || moving || input || dirty_ || blinkDue) draw();
        // Keep running frames while the game changes or the picture moves; otherwise sleep.
        busy_ = changed || moving || view_->moving();
        if (!busy_) view_->rest();
        dirty_ = false;
        // No frame due: pictures of what is hidden are painted ahead, a few milliseconds at a
        // time so that a tap is not kept waiting. (Never between moving frames: one picture
        // may take longer to paint than a frame has.)
        paintingAhead_ = !busy_ && view_->paintAhead(kPaintAheadSeconds);
    }

    void draw()
    {
        // Frames are paced from start to start: timed from a frame's end, every frame would
        // wait its own drawing time on top of the 1/60 s.
        lastFrameMs_ = SDL_GetTicks64();
        view_->draw(nowSeconds());
        SDL_RenderPresent(renderer_);
    }

    void quitOnce()
    {
        if (quitDone_) return;
        quitDone_ = true;
        game_->scene().quit();
    }

    // SDL calls this as events arrive, on phones from the system's own thread: the game
    // saves here because the system may give it no time once it is in the background.
    static int filter(void* self, SDL_Event* event)
    {
        auto* session = static_cast<Session*>(self);
        switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: {
            std::lock_guard lock(session->mutex_);
            if (!session->inBackground_) {
                session->inBackground_ = true;
                session->game_->scene().background();
            }
            break;
        }
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: session->inBackground_ = false; break;
        case SDL_APP_TERMINATING: {
            std::lock_guard lock(session->mutex_);
            session->quitOnce();
            break;
        }
        default: break;
        }
        return 1;
    }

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

    std::recursive_mutex mutex_; // the main loop and the event filter take turns with the game
    std::uint64_t startMs_ = 0, pausedMs_ = 0, lastFrameMs_ = 0;
    bool busy_ = true, paintingAhead_ = false, dirty_ = false, quit_ = false, quitDone_ = false, inBackground_ = false;
    std::uint64_t lastTurn_ = 0; // the scene's digest at the end of the last turn
};

} // namespace

std::string adsGameIdFrom(const std::filesystem::path& settingsFile, const engine::Log& log)
{
    if (const char* fromEnvironment = std::getenv("SKIRMBOX_ADS_GAME_ID"); fromEnvironment && *fromEnvironment) return fromEnvironment;
    // An unreadable settings file leaves the adverts without an id; nothing else depends on
    // it. It is said once, without quoting the file: the id is a secret of the deployment.
    const engine::FileText file = engine::readRegularFile(settingsFile.string(), 64 * 1024);
    if (file.missing) return {};
    std::string problem = file.problem;
    if (file.text) {
        engine::JsonError error;
        const auto settings = engine::parseJson(*file.text, 8, error);
        if (!settings) problem = "not valid JSON";
        else if (settings->is_object() && settings->contains("adsGameId") && (*settings)["adsGameId"].is_string())
            return (*settings)["adsGameId"].get<std::string>();
        else problem = "expected an object with the string \"adsGameId\"";
    }
    log.write("settings: settings.json: " + problem + "; the adverts go on without a game id");
    return {};
}

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
constexpr bool kXdgFolders = true;
#else
constexpr bool kXdgFolders = false;
#endif

// An XDG_DATA_HOME that is empty or relative is no folder to use (it would put the save
// at the file system's root or wherever the game was started): it counts as unset.
void ignoreInvalidDataHome()
{
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home && home[0] != '/') unsetenv("XDG_DATA_HOME");
}

} // namespace

int play(const ContentWait& waitForContent, int noContentStatus, const PlayOptions& options)
{
    // A content that cannot be read is the first thing to say, whatever else fails.
    const auto failed = [&](int status) { return waitForContent() ? status : noContentStatus; };
#if defined(__GLIBC__)
    // Painting a picture takes a few MiB for a moment. Left to itself, glibc raises its mmap
    // threshold after the first such block is freed and then keeps every later one in the
    // heap, so the memory of the window only grows (measured with the software renderer:
    // 77 MiB resident after a few openings, 45 MiB with this); a fixed threshold gives them
    // back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Skirmbox");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "skirmbox: no display to open the game's window on (" << SDL_GetError() << ")\n";
        return failed(1);
    }
    // With no display SDL may still start its off-screen driver: a window nobody can see.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") && !(asked && *asked)) {
        std::cerr << "skirmbox: no display to open the game's window on (set DISPLAY, or run it on a desktop)\n";
        SDL_Quit();
        return failed(1);
    }
    if (TTF_Init() != 0) {
        std::cerr << "skirmbox: fonts: " << TTF_GetError() << "\n";
        SDL_Quit();
        return failed(1);
    }
    int status = 0;
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    if (options.dataDir) {
        dataDir = *options.dataDir; // a folder for everything: the settings too, as for tests
    } else if (kXdgFolders) {
        if (const auto folders = engine::userFolders([](const char* name) { return std::getenv(name); })) {
            const engine::DataFolderChoice choice = engine::moveEarlierData(folders->data, skirmbox::JSONScript::kFileName);
            if (!choice.note.empty()) std::cerr << choice.note << "\n";
            dataDir = choice.folder;
            settingsFile = engine::settingsFile(folders->config, dataDir);
        } else {
            std::cerr << "skirmbox: no folder for the save file (HOME is not set); use --data-dir\n";
            status = 1;
        }
    } else if (char* pref = (ignoreInvalidDataHome(), SDL_GetPrefPath("skirmbox", "skirmbox"))) {
        dataDir = pref;
        SDL_free(pref);
    } else {
        std::cerr << "skirmbox: no folder for the save file (" << SDL_GetError() << "); use --data-dir\n";
        status = 1;
    }

    if (settingsFile.empty()) settingsFile = dataDir / "settings.json";

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (status == 0) {
        // A portrait window that fits the screen: 9:16, at most 1280 pixels high.
        SDL_Rect usable{0, 0, 720, 1280};
        SDL_GetDisplayUsableBounds(0, &usable);
        const int h = std::clamp(usable.h * 9 / 10, 480, 1280);
        window = SDL_CreateWindow("Skirmbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, h * 9 / 16, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window) {
            SDL_SetWindowMinimumSize(window, 270, 480);
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
            if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!window || !renderer) {
            std::cerr << "skirmbox: cannot open the game's window (" << SDL_GetError() << ")\n";
            status = 1;
        }
    }
    const Content* content = waitForContent();
    if (!content) status = noContentStatus;
    // One game per data folder: a second one says so and ends, before it writes anything.
    std::unique_ptr<engine::DataDir> held;
    if (status == 0) {
        try {
            held = std::make_unique<engine::DataDir>(dataDir);
        } catch (const engine::DataDirInUse& e) {
            std::cerr << "skirmbox: " << e.what() << "\n";
            status = 2;
        } catch (const std::exception& e) {
            std::cerr << "skirmbox: " << e.what() << "\n";
            status = 1;
        }
    }
    if (status == 0) {
        try {
            // Painted pictures are kept in the user's cache folder, whichever folder the data is in.
            std::unique_ptr<PictureStore> pictures;
            const std::string build = buildIdentity();
            if (const auto folders = engine::userFolders([](const char* name) { return std::getenv(name); }); folders && !folders->cache.empty() && kXdgFolders && !build.empty())
                pictures = std::make_unique<PictureStore>(folders->cache / "pictures", build + "\n" + options.contentIdentity);
            Session session(*content, *held, settingsFile, window, renderer, pictures.get());
            session.run(options.started);
        } catch (const std::exception& e) {
            std::cerr << "skirmbox: " << e.what() << "\n";
            status = 1;
        }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return status;
}

} // namespace skirmbox::sdl
