// Any bytes as a save file: the loader answers a record or a problem, never crashes, hangs
// or reads past its input; a record it accepts writes back as text it accepts again.
#include "state/SaveCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto record = skirmbox::parseSave(text, problem);
    if (!record) return 0;
    const std::string written = skirmbox::writeSave(*record);
    const auto again = skirmbox::parseSave(written, problem);
    if (!again || !(*again == *record) || skirmbox::writeSave(*again) != written) std::abort();
    return 0;
}
