#pragma once
// The game in a browser page: the page's animation frames step it, the data folder is a copy
// of the page's own store (IndexedDB) that every change is sent back to, and the page's
// back gesture, visibility and unloading reach the game as the desktop's keys and events do.
#if defined(__EMSCRIPTEN__)
#include "engine/DataDir.h"
#include "frontend/sdl/Sdl.h"

#include <chrono>
#include <filesystem>

namespace skirmbox::sdl {

class GameSession;

// Where the page's store is loaded before the game starts (web/storage.js mounts it).
inline const std::filesystem::path kBrowserDataFolder = "/data";

// The size the page gives the game's canvas, in the page's pixels.
SDL_Point browserCanvasSize();

// Sends every change of `dataDir` to the page's store.
void keepInBrowserStorage(engine::DataDir& dataDir);

// Draws the first frame and hands `session`, which lives as long as the page, to the page's
// animation frames; returns at once.
void runInBrowser(GameSession& session, std::chrono::steady_clock::time_point started);

} // namespace skirmbox::sdl
#endif
