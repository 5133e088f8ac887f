// skirmbox: the command line. `skirmbox script FILE` runs the game headless from a script,
// `skirmbox content` prints the effective content document.
#include "app/ContentSource.h"
#include "engine/Json.h"
#include "frontend/headless/ScriptRunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;

const char* const kUsage =
    "usage:\n"
    "  skirmbox script FILE [--data-dir DIR] [--content FILE]   run a script ('-' reads standard input)\n"
    "  skirmbox content [--content FILE]                       print the effective content document\n";

struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::string> content;
    std::vector<std::string> positional;
};

bool parseOptions(int argc, char** argv, int first, Options& options)
{
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data-dir" || arg == "--content") {
            if (i + 1 >= argc) {
                std::cerr << "skirmbox: " << arg << " needs a value\n" << kUsage;
                return false;
            }
            (arg == "--data-dir" ? options.dataDir : options.content) = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            std::cerr << "skirmbox: unknown option " << arg << "\n" << kUsage;
            return false;
        } else {
            options.positional.push_back(arg);
        }
    }
    return true;
}

// The content document, checked; prints the problems and returns nullopt when it is broken.
std::optional<engine::Json> checkedContent(const Options& options)
{
    std::vector<std::string> problems;
    auto document = skirmbox::app::loadContentDocument(options.content, problems);
    if (document) problems = skirmbox::app::validateContentDocument(*document);
    for (const std::string& p : problems) std::cerr << p << "\n";
    if (!problems.empty()) return std::nullopt;
    return document;
}

int runContent(const Options& options)
{
    if (!options.positional.empty()) {
        std::cerr << "skirmbox content: unexpected argument " << options.positional.front() << "\n" << kUsage;
        return kUsageError;
    }
    const auto document = checkedContent(options);
    if (!document) return kUsageError;
    std::cout << document->dump(2) << "\n";
    return 0;
}

int runScript(const Options& options)
{
    if (options.positional.size() != 1) {
        std::cerr << "skirmbox script: expected one script FILE\n" << kUsage;
        return kUsageError;
    }
    auto document = checkedContent(options);
    if (!document) return kUsageError;

    std::ifstream file;
    const std::string& scriptName = options.positional.front();
    if (scriptName != "-") {
        file.open(scriptName);
        if (!file) {
            std::cerr << "skirmbox script: cannot open " << scriptName << "\n";
            return kUsageError;
        }
    }
    std::istream& script = scriptName == "-" ? std::cin : file;

    std::filesystem::path dataDir;
    bool temporary = false;
    if (options.dataDir) {
        dataDir = *options.dataDir;
    } else {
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
        skirmbox::headless::ScriptRunner runner(std::cout, std::cerr, dataDir, std::move(*document));
        status = runner.run(script);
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << kUsage;
        return kUsageError;
    }
    const std::string command = argv[1];
    Options options;
    if (command == "--help" || command == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (!parseOptions(argc, argv, 2, options)) return kUsageError;
    if (command == "script") return runScript(options);
    if (command == "content") return runContent(options);
    std::cerr << "skirmbox: unknown command " << command << "\n" << kUsage;
    return kUsageError;
}
