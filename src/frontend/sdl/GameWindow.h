#pragma once
// The game in a window: it owns the platform services (log, dispatch point, clock and
// scheduler, random source, preferences, data directory, mixer, house adverts, browser),
// builds the scene from the content and drives it. The loop sleeps until the next input
// event or the next due timer and runs frames (the game's per-frame steps, then a redraw)
// only while something changes, moves or is due, so an idle screen costs almost nothing.
// Closing the window runs the quit step; going to the background runs the background
// step from SDL's event filter, as a phone may give no time afterwards.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Log;
}

namespace skirmbox {
struct Content;
}

namespace skirmbox::sdl {

struct PlayOptions {
    std::optional<std::filesystem::path> dataDir; // the per-user data folder when not given
    std::string contentIdentity;                  // what the pictures are painted from, besides the build
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Gives the game's content once it is read, or nullptr when it cannot be (having said why).
// It is read on another thread while SDL and the window start, which take about as long.
using ContentWait = std::function<const Content*()>;

// Runs the game until the window closes; returns the exit status: 1 when no window can
// open, 2 when another game holds the data folder, `noContentStatus` when `content` gives
// nothing.
int play(const ContentWait& content, int noContentStatus, const PlayOptions& options);

// The advertising game id: the environment's SKIRMBOX_ADS_GAME_ID, else "adsGameId" in the
// settings file (settings.json in the config folder, or in the folder given with
// --data-dir), else empty. Never logged; a settings file that cannot be read is said in one
// line of `log`, without quoting it.
std::string adsGameIdFrom(const std::filesystem::path& settingsFile, const engine::Log& log);

// The licence texts of the fonts built into the binary.
std::string_view fontLicenceText();

} // namespace skirmbox::sdl
