// Any bytes as a content document: one the game accepts, read and checked as `--content`
// reads it, must also play. The load fuzzer stops at the checks; content faults show only
// once the scene is built from what they let through and the game runs on it.
#include "GameTour.h"
#include "app/ContentSource.h"
#include "engine/Json.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const skirmbox::fuzz::ScratchDir scratch("content-tour");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::JsonError error;
    const auto document = engine::parseJson(text, skirmbox::kContentMaxDepth, error);
    if (!document) return 0;
    std::vector<std::string> problems;
    const auto content = skirmbox::app::readCheckedContent(*document, problems);
    if (!content) return 0;
    skirmbox::fuzz::playTour(*content, scratch.fresh());
    return 0;
}
