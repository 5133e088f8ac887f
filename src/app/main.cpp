// skirmbox: the command line. `skirmbox` (or `skirmbox play`) opens the game's window,
// `skirmbox script FILE` runs the game headless from a script, `skirmbox shot` draws the
// scene a script leaves into a PNG, `skirmbox content` prints the effective content document,
// `skirmbox simulate` runs the balance simulator and `skirmbox licences` prints the licences
// built in. Options may stand before or after the command.
#include "app/ContentSource.h"
#include "app/Licences.h"
#include "engine/DataDir.h"
#include "engine/Json.h"
#include "engine/Threads.h"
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
    "  skirmbox licences                                       print the licences of the game and of what is built into it\n"
    "\n"
    "Options may come before or after the command. 'skirmbox COMMAND --help' describes a\n"
    "command; 'skirmbox --version' prints the version.\n";

const char* const kDataDirOption =
    "  --data-dir DIR    keep the save in DIR instead of the game's data folder\n";
const char* const kContentOption =
    "  --content FILE    use this content document instead of the built-in one\n";
const char* const kHelpOption = "  -h, --help        print this help\n";

// Each command's usage and options, printed by `skirmbox COMMAND --help`.
std::string commandHelp(const std::string& command)
{
    std::string text;
    if (command == "play") {
        text = "usage: skirmbox [play] [--data-dir DIR] [--content FILE]\n\n"
               "Opens the game's window. The save lives in the game's data folder unless --data-dir\n"
               "names another; only one game at a time plays on one folder.\n\n";
        text += kDataDirOption;
        text += kContentOption;
    } else if (command == "script") {
        text = "usage: skirmbox script FILE [--data-dir DIR] [--content FILE]\n\n"
               "Runs the game without a window from a script, one command a line, and prints the\n"
               "script's event lines. FILE '-' reads standard input line by line as it comes.\n"
               "Without --data-dir the save lives in a temporary folder removed afterwards.\n\n";
        text += kDataDirOption;
        text += kContentOption;
    } else if (command == "shot") {
        text = "usage: skirmbox shot SCRIPT OUT.png [--size WxH] [--data-dir DIR] [--content FILE]\n\n"
               "Runs a script as 'skirmbox script' does, then draws the scene it leaves into a PNG.\n\n"
               "  --size WxH        the picture's size in pixels, each from 1 to 8192 (default 1080x1920)\n";
        text += kDataDirOption;
        text += kContentOption;
    } else if (command == "content") {
        text = "usage: skirmbox content [--content FILE]\n\n"
               "Prints the effective content document: the built-in one, or FILE once checked.\n\n";
        text += kContentOption;
    } else if (command == "licences" || command == "licenses") {
        text = "usage: skirmbox licences\n\n"
               "Prints the game's licence and the licences of the fonts and libraries built into it.\n\n";
    }
    return text + kHelpOption;
}

bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

bool takesValue(const std::string& arg) { return arg == "--data-dir" || arg == "--content" || arg == "--size"; }

struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::string> content;
    std::optional<std::string> size;
    std::vector<std::string> positional;
};

// Reads the options and the positional arguments of every word but the command's, which
// sits at `commandAt` (-1 when none was given).
bool parseOptions(int argc, char** argv, int commandAt, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        if (i == commandAt) continue;
        const std::string arg = argv[i];
        if (takesValue(arg)) {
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

// Where the command word is: the first word that is neither an option nor an option's
// value, or -1.
int findCommand(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (takesValue(arg)) {
            ++i;
        } else if (arg.size() <= 1 || arg[0] != '-') {
            return i;
        }
    }
    return -1;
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

// What the content is, for the pictures kept from an earlier run: the built-in one is part
// of the build; a file is known by where it is, its size and its time.
std::string contentIdentity(const std::optional<std::string>& file)
{
    if (!file) return "built-in content";
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(*file, ec);
    const auto size = std::filesystem::file_size(path, ec);
    const auto time = static_cast<long long>(std::filesystem::last_write_time(path, ec).time_since_epoch().count());
    return "content file " + path.string() + " " + std::to_string(size) + " " + std::to_string(time);
}

int runPlay(const Options& options, std::chrono::steady_clock::time_point started)
{
    if (!options.positional.empty()) {
        std::cerr << "skirmbox play: unexpected argument " << excerpt(options.positional.front()) << "\n" << kUsage;
        return kUsageError;
    }
    // Read while the window opens, where there are threads.
    auto reading = std::async(engine::kHasThreads ? std::launch::async : std::launch::deferred,
                              [&options] { return skirmbox::app::checkedContent(options.content); });
    // In a browser the game goes on after this returns, stepped by the page's frames.
    static std::optional<skirmbox::Content> content;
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
    play.contentIdentity = contentIdentity(options.content);
    if (options.dataDir) play.dataDir = *options.dataDir;
    return skirmbox::sdl::play(waitForContent, kUsageError, play);
}

} // namespace

int main(int argc, char** argv)
{
    const auto started = std::chrono::steady_clock::now();
#if defined(__EMSCRIPTEN__)
    // A page has no command line: it plays, and the script runner and the tools stay out of
    // what the page downloads.
    (void)argc;
    (void)argv;
    return runPlay(Options{}, started);
#endif
    const int commandAt = findCommand(argc, argv);
    const std::string command = commandAt < 0 ? "play" : argv[commandAt];
    // The simulator reads its own options, wherever they stand.
    if (command == "simulate") {
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i) {
            if (i != commandAt) args.emplace_back(argv[i]);
        }
        return skirmbox::headless::runSimulate(args);
    }
    const bool known = command == "play" || command == "script" || command == "shot" || command == "content" ||
                       command == "licences" || command == "licenses";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (isHelp(arg)) {
            std::cout << (commandAt < 0 || !known ? std::string(kUsage) : commandHelp(command));
            return 0;
        }
        if (arg == "--version") {
            std::cout << "skirmbox " << SKIRMBOX_VERSION << "\n";
            return 0;
        }
        if (takesValue(arg)) ++i;
    }
    if (!known) {
        std::cerr << "skirmbox: unknown command " << excerpt(command) << "\n" << kUsage;
        return kUsageError;
    }
    Options options;
    if (!parseOptions(argc, argv, commandAt, options)) return kUsageError;
    if (command == "play") return runPlay(options, started);
    if (command == "script") return runScript(options);
    if (command == "shot") return runShot(options);
    if (command == "content") return runContent(options);
    std::cout << skirmbox::app::gameLicenceText() << skirmbox::sdl::fontLicenceText() << skirmbox::app::libraryLicenceText();
    return 0;
}
