#include "frontend/sdl/GameWindow.h"

#include "engine/DataDir.h"
#include "engine/Json.h"
#include "engine/RegularFile.h"
#include "engine/UserFolders.h"
#include "frontend/sdl/BrowserLoop.h"
#include "frontend/sdl/GameSession.h"
#include "frontend/sdl/PictureStore.h"
#include "frontend/sdl/Sdl.h"
#include "state/JSONScript.h"

#include <algorithm>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <iostream>
#include <memory>
#include <string_view>

namespace skirmbox::sdl {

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
#if defined(__EMSCRIPTEN__)
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
const std::filesystem::path kBrowserDataFolder;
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
    } else if (kInBrowser) {
        dataDir = kBrowserDataFolder;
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
#if defined(__EMSCRIPTEN__)
        const SDL_Point size = browserCanvasSize(); // the page gives the game the whole screen
#else
        SDL_Rect usable{0, 0, 720, 1280};
        SDL_GetDisplayUsableBounds(0, &usable);
        const int h = std::clamp(usable.h * 9 / 10, 480, 1280);
        const SDL_Point size{h * 9 / 16, h};
#endif
        window = SDL_CreateWindow("Skirmbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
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
#if defined(__EMSCRIPTEN__)
            keepInBrowserStorage(*held);
#endif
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
#if defined(__EMSCRIPTEN__)
            // The page steps the game from now on: what it needs lives as long as the page.
            auto* session = new GameSession(*content, *held.release(), settingsFile, window, renderer, pictures.release());
            runInBrowser(*session, options.started);
            return 0;
#else
            GameSession session(*content, *held, settingsFile, window, renderer, pictures.get());
            session.run(options.started);
#endif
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
