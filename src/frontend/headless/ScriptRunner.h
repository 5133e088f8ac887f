#pragma once
// Runs the game without a window or a sound device, on a virtual clock, driven by a
// script of one command per line (see the README). Output goes to `out`, one line per
// event; a failed expectation or a line that cannot run is reported on `err` with its line
// number, and ends the script with exit status 1 or 2.
#include "engine/JsonFwd.h"

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>

namespace skirmbox {
class GameScene;
}

namespace skirmbox::headless {

class ScriptRunner {
public:
    // The most a script file (or standard input) may hold: room for a whole content
    // document or save file in one line, escaped, and far more than any script needs.
    static constexpr std::size_t kMaxScriptBytes = 16u << 20;

    ScriptRunner(std::ostream& out, std::ostream& err, std::filesystem::path dataDir, engine::Json content);
    ~ScriptRunner();

    // Runs every line; returns the exit status.
    int run(std::istream& script);
    // The scene as the script left it (nullptr before `start`), e.g. to draw a picture of it.
    GameScene* game() const;

private:
    class Session;
    std::unique_ptr<Session> session_;
};

} // namespace skirmbox::headless
