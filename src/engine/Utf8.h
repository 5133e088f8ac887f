#pragma once
// UTF-8 at the byte level, for text that comes from outside (files, typing, pasting).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Length of the valid UTF-8 sequence at the start of `text` (1 to 4), or 0 when the text is
// empty or does not start with one (a stray byte, an overlong form, a surrogate).
std::size_t utf8SequenceLength(std::string_view text);

// True when the text is valid UTF-8.
bool validUtf8(std::string_view text);

// The text as one line that any terminal shows as text: control characters (C0, DEL, C1)
// become \xNN or \u00NN and bytes that are not UTF-8 become \xNN; the rest is kept.
std::string printableLine(std::string_view text);

// Takes the last character (code point) off the end of the text, however many bytes it has.
void popCodePoint(std::string& text);

} // namespace engine
