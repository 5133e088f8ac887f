// Any bytes as a content document: reading and checking it names problems or accepts it,
// and never crashes or hangs.
#include "engine/Json.h"
#include "frontend/headless/ContentLoader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const auto document = skirmbox::headless::parseContentDocument(text, "fuzz input", problems);
    if (document) skirmbox::headless::readCheckedContent(*document, problems);
    return 0;
}
