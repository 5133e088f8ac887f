// Any bytes as a content document: one the game accepts, read and checked as `--content`
// reads it, must also play. The load fuzzer stops at the checks; content faults show only
// once the scene is built from what they let through and the game runs on it.
#include "GameTour.h"
#include "engine/Json.h"
#include "frontend/headless/ContentLoader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const skirmbox::fuzz::ScratchDir scratch("content-tour");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const auto document = skirmbox::headless::parseContentDocument(text, "fuzz input", problems);
    if (!document) return 0;
    const auto content = skirmbox::headless::readCheckedContent(*document, problems);
    if (!content) return 0;
    skirmbox::fuzz::playTour(*content, scratch.fresh());
    return 0;
}
