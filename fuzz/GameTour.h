#pragma once
// What the fuzz targets that play the game share: a scratch data directory, and a short
// tour of the whole game built from a content on that directory. Whatever a loader
// accepts must also play, so the tour goes where content and save values are used: every
// box kind opened through its screen and revealed tap by tap (or skipped), the main
// menu's box buttons, the trophy road, the pass, the collection and the exchange with
// their buttons tapped, and a quit. It aborts, naming the broken promise, when the game
// does something no content or save may make it do: an operation ending in a run-time
// error, a reveal the player cannot end, an opening that leaves its screen open, a save it
// cannot load again. Crashes, hangs and sanitizer reports the fuzzer finds by itself.
#include "scene/Content.h"

#include <filesystem>
#include <string>

namespace skirmbox::fuzz {

// An empty data directory of this process's own for each input, removed at exit. It lies
// in memory when the machine has a memory file system: every save the game makes is
// flushed to disk, and a disk's flush would cost more than all the rest of an input.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Removes whatever the previous input left and answers the (missing) directory.
    const std::filesystem::path& fresh() const;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Builds the scene from `content` on `dataDir` as the directory stands (empty for a first
// run, or holding a save to load), starts it, plays the tour and quits.
void playTour(const Content& content, const std::filesystem::path& dataDir);

} // namespace skirmbox::fuzz
