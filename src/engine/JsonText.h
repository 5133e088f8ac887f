#pragma once
// Small pieces of JSON text written by hand where the exact bytes matter (the save file).
#include "engine/Utf8.h"

#include <string>
#include <string_view>

namespace engine {

// Appends `text` as a JSON string: quotes, backslashes and control characters escaped,
// other characters as UTF-8; bytes that are not valid UTF-8 become U+FFFD.
void appendJsonString(std::string& out, std::string_view text);

} // namespace engine
