#pragma once
// A float as the shortest text that reads back as the same float (38.3, 1e+06, 0.001),
// chosen between the fixed and the scientific forms as std::to_chars does: the shorter,
// the fixed one when they tie. Standard libraries without a float std::to_chars (the
// browser build's) get the same text from the C library's conversions.
#include <string>

namespace engine {

std::string shortestFloatText(float value);

// The C library's way, whatever the standard library has; for the tests to weigh it.
std::string shortestFloatTextPortable(float value);

} // namespace engine
