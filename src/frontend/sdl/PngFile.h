#pragma once
// Writes pictures as PNG files: 8-bit RGBA, not interlaced, each row with the filter that
// makes it smallest by the usual guess (the least sum of the filtered bytes taken as signed).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace skirmbox::sdl {

// `rgba` holds `height` rows of `width` pixels, four bytes each (red, green, blue, alpha),
// with no gap between rows. Returns false with the reason, naming the file, in `error`.
bool writePng(const std::filesystem::path& path, std::span<const std::uint8_t> rgba, int width, int height, std::string& error);

} // namespace skirmbox::sdl
