// Any bytes as the save file a game starts on: one the loader accepts must be loaded as it
// is (never kept aside as unreadable) and must play, with the built-in content, whatever
// its amounts, lists and flags say.
#include "GameTour.h"
#include "engine/DataDir.h"
#include "frontend/headless/ContentLoader.h"
#include "state/JSONScript.h"
#include "state/SaveCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const skirmbox::fuzz::ScratchDir scratch("save-tour");
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    if (!skirmbox::parseSave(text, problem)) return 0;
    const std::filesystem::path& dir = scratch.fresh();
    engine::DataDir(dir).replace(skirmbox::JSONScript::kFileName, text);
    skirmbox::fuzz::playTour(skirmbox::headless::builtInContent(), dir);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find("unreadable") != std::string::npos) {
            std::fprintf(stderr, "tour: a save the loader accepts was kept aside as %s\n", entry.path().filename().c_str());
            std::abort();
        }
    return 0;
}
