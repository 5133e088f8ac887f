// skirmbox: the command line. `skirmbox` (or `skirmbox play`) opens the game's window,
// `skirmbox script FILE` runs the game headless from a script, `skirmbox shot` draws the
// scene a script leaves into a PNG, `skirmbox content` prints the effective content document.
#include "app/ContentSource.h"
#include "engine/DataDir.h"
#include "engine/Json.h"
#include "frontend/headless/ScriptRunner.h"
#include "frontend/headless/SimulateCommand.h"
#include "frontend/headless/UserInput.h"
#include "frontend/sdl/GameWindow.h"
#include "frontend/sdl/Shot.h"
#include "scene/Content.h"
#include "scene/GameScene.h"

#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using skirmbox::headless::excerpt;

constexpr int kUsageError = 2;

const char* const kUsage =
    "usage:\n"
    "  skirmbox [play] [--data-dir DIR] [--content FILE]        open the game's window\n"
    "  skirmbox script FILE [--data-dir DIR] [--content FILE]   run a script ('-' reads standard input)\n"
    "  skirmbox shot SCRIPT OUT.png [--size WxH] [--data-dir DIR] [--content FILE]\n"
    "                                                          run a script, then draw the scene into a PNG\n"
    "  skirmbox content [--content FILE]                       print the effective content document\n"
    "  skirmbox simulate --box KIND --openings N [...]          the balance simulator (see simulate --help)\n"
    "  skirmbox licences                                       print the licences of the built-in fonts\n";

struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::string> content;
    std::optional<std::string> size;
    std::vector<std::string> positional;
};

bool parseOptions(int argc, char** argv, int first, Options& options)
{
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data-dir" || arg == "--content" || arg == "--size") {
            if (i + 1 >= argc) {
                std::cerr << "skirmbox: " << arg << " needs a value\n" << kUsage;
                return false;
            }
            (arg == "--data-dir" ? options.dataDir : arg == "--content" ? options.content : options.size) = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            std::cerr << "skirmbox: unknown option " << excerpt(arg) << "\n" << kUsage;
            return false;
        } else {
            options.positional.push_back(arg);
        }
    }
    return true;
}

int runContent(const Options& options)
{
    if (!options.positional.empty()) {
        std::cerr << "skirmbox content: unexpected argument " << excerpt(options.positional.front()) << "\n" << kUsage;
        return kUsageError;
    }
    const auto document = skirmbox::app::checkedContentDocument(options.content);
    if (!document) return kUsageError;
    std::cout << document->dump(2) << "\n";
    return 0;
}

// Runs a script; `afterwards` sees the runner (and its scene) before it goes, when every
// line ran. `out` gets the script's event lines.
int runScriptWith(const Options& options, std::ostream& out, const std::function<int(skirmbox::headless::ScriptRunner&)>& afterwards)
{
    auto document = skirmbox::app::checkedContentDocument(options.content);
    if (!document) return kUsageError;

    // A script file is read whole before anything runs: one that cannot be read, or is too
    // large, runs no line of itself, and a FIFO or a device named as the script is refused,
    // not waited on or read without end. Standard input runs line by line as it comes (a
    // program may drive the game through it), and ends the run at its limit.
    const std::string& scriptName = options.positional.front();
    constexpr std::size_t kMaxScript = skirmbox::headless::ScriptRunner::kMaxScriptBytes;
    std::string problem;
    std::optional<std::string> text;
    if (scriptName != "-") {
        text = skirmbox::headless::readInputFile(scriptName, kMaxScript, problem);
        if (!text) {
            std::cerr << "skirmbox script: " << excerpt(scriptName) << ": " << problem << "\n";
            return kUsageError;
        }
    }
    skirmbox::headless::BoundedInput standardInput(STDIN_FILENO, kMaxScript);
    std::istringstream fromFile(text ? *text : std::string());
    std::istream fromStandardInput(&standardInput);
    std::istream& script = text ? static_cast<std::istream&>(fromFile) : fromStandardInput;

    std::filesystem::path dataDir;
    bool temporary = false;
    if (options.dataDir) {
        dataDir = *options.dataDir;
    } else {
        // What runs killed before they could clean up left behind goes first.
        engine::DataDir::removeAbandoned(std::filesystem::temp_directory_path(), "skirmbox-");
        std::string pattern = (std::filesystem::temp_directory_path() / "skirmbox-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::cerr << "skirmbox script: cannot make a temporary data directory\n";
            return kUsageError;
        }
        dataDir = pattern;
        temporary = true;
    }
    int status = kUsageError;
    try {
        skirmbox::headless::ScriptRunner runner(out, std::cerr, dataDir, std::move(*document));
        status = runner.run(script);
        if (!standardInput.problem().empty()) {
            std::cerr << "skirmbox script: standard input: " << standardInput.problem() << "\n";
            status = kUsageError;
        }
        if (status == 0 && afterwards) status = afterwards(runner);
    } catch (const std::exception& e) {
        std::cerr << "skirmbox script: " << e.what() << "\n";
    }
    std::cout.flush();
    if (temporary) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    return status;
}

int runScript(const Options& options)
{
    if (options.positional.size() != 1) {
        std::cerr << "skirmbox script: expected one script FILE\n" << kUsage;
        return kUsageError;
    }
    return runScriptWith(options, std::cout, {});
}

int runShot(const Options& options)
{
    if (options.positional.size() != 2) {
        std::cerr << "skirmbox shot: expected a SCRIPT and an OUT.png\n" << kUsage;
        return kUsageError;
    }
    int width = 1080, height = 1920;
    if (options.size) {
        char x = 0;
        std::istringstream in(*options.size);
        if (!(in >> width >> x >> height) || x != 'x' || !in.eof() || width <= 0 || height <= 0 || width > 8192 || height > 8192) {
            std::cerr << "skirmbox shot: --size takes WIDTHxHEIGHT, each from 1 to 8192, not " << excerpt(*options.size) << "\n";
            return kUsageError;
        }
    }
    const std::string out = options.positional[1];
    Options script = options;
    script.positional.resize(1);
    // The script's own event lines are not the picture's business.
    std::ostringstream discarded;
    return runScriptWith(script, discarded, [&](skirmbox::headless::ScriptRunner& runner) {
        skirmbox::GameScene* game = runner.game();
        if (!game) {
            std::cerr << "skirmbox shot: the script never started the game (no start line)\n";
            return kUsageError;
        }
        std::string error;
        if (!skirmbox::sdl::writeShot(*game, out, width, height, error)) {
            std::cerr << "skirmbox shot: " << error << "\n";
            return 1;
        }
        return 0;
    });
}

int runPlay(const Options& options, std::chrono::steady_clock::time_point started)
{
    if (!options.positional.empty()) {
        std::cerr << "skirmbox play: unexpected argument " << excerpt(options.positional.front()) << "\n" << kUsage;
        return kUsageError;
    }
    auto reading = std::async(std::launch::async, [&options] { return skirmbox::app::checkedContent(options.content); });
    std::optional<skirmbox::Content> content;
    const skirmbox::sdl::ContentWait waitForContent = [&]() -> const skirmbox::Content* {
        try {
            if (reading.valid()) content = reading.get();
        } catch (const std::exception& e) {
            std::cerr << "skirmbox: the content could not be read: " << e.what() << "\n";
            return nullptr;
        }
        return content ? &*content : nullptr;
    };
    skirmbox::sdl::PlayOptions play;
    play.started = started;
    if (options.dataDir) play.dataDir = *options.dataDir;
    return skirmbox::sdl::play(waitForContent, kUsageError, play);
}

} // namespace

int main(int argc, char** argv)
{
    const auto started = std::chrono::steady_clock::now();
    const std::string command = argc < 2 ? "play" : argv[1];
    Options options;
    if (command == "--help" || command == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // The simulator reads its own options.
    if (command == "simulate") return skirmbox::headless::runSimulate(std::vector<std::string>(argv + 2, argv + argc));
    // Options alone (`skirmbox --data-dir DIR`) open the window too.
    const bool optionsOnly = command.size() > 1 && command[0] == '-';
    if (!parseOptions(argc, argv, optionsOnly || argc < 2 ? 1 : 2, options)) return kUsageError;
    if (command == "play" || optionsOnly) return runPlay(options, started);
    if (command == "script") return runScript(options);
    if (command == "shot") return runShot(options);
    if (command == "content") return runContent(options);
    if (command == "licences" || command == "licenses") {
        std::cout << skirmbox::sdl::fontLicenceText();
        return 0;
    }
    std::cerr << "skirmbox: unknown command " << excerpt(command) << "\n" << kUsage;
    return kUsageError;
}
