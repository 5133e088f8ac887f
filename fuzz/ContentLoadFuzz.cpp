// Any bytes as a content document: reading and checking it names problems or accepts it,
// and never crashes or hangs.
#include "scene/Content.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::JsonError error;
    const auto document = engine::parseJson(text, skirmbox::kContentMaxDepth, error);
    if (!document) return 0;
    std::vector<std::string> problems;
    const skirmbox::Content content = skirmbox::readContent(*document, problems);
    if (problems.empty()) skirmbox::checkContent(content, problems);
    return 0;
}
