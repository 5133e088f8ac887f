// Any bytes as a script: the runner runs it or stops at the line it cannot run, and never
// crashes. Scripts that would advance the virtual clock for long are left out, since they
// are slow by design, not wrong.
#include "GameTour.h"
#include "engine/Json.h"
#include "frontend/headless/ScriptRunner.h"
#include "frontend/headless/ContentLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr double kMostSeconds = 5;
constexpr std::size_t kMostLines = 64;

bool quickEnough(const std::string& text)
{
    std::istringstream lines(text);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (++count > kMostLines) return false;
        std::istringstream words(line);
        std::string command, amount;
        words >> command >> amount;
        if (command != "wait" && command != "frame") continue;
        const double value = std::strtod(amount.c_str(), nullptr);
        if (!(value <= (command == "wait" ? kMostSeconds : kMostSeconds * 60))) return false;
    }
    return true;
}

const engine::Json& content() { return skirmbox::headless::builtInContentDocument(); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!quickEnough(text)) return 0;
    static const skirmbox::fuzz::ScratchDir scratch("script");
    std::ostringstream out, err;
    std::istringstream script(text);
    skirmbox::headless::ScriptRunner runner(out, err, scratch.fresh(), content());
    const int status = runner.run(script);
    if (status < 0 || status > 2) std::abort();
    return 0;
}
