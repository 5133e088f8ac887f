#include "frontend/sdl/PngFile.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace skirmbox::sdl {
namespace {

constexpr std::size_t kPixelBytes = 4;

std::array<std::uint8_t, 4> bigEndian(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

bool put(std::FILE* out, std::span<const std::uint8_t> bytes)
{
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
}

// Length, type, data and the CRC of type and data.
bool putChunk(std::FILE* out, const char (&type)[5], std::span<const std::uint8_t> data)
{
    const std::span<const std::uint8_t> name(reinterpret_cast<const std::uint8_t*>(type), 4);
    uLong crc = crc32(0L, name.data(), 4);
    if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size())); // a null start would reset it
    return put(out, bigEndian(static_cast<std::uint32_t>(data.size()))) && put(out, name) && put(out, data) &&
           put(out, bigEndian(static_cast<std::uint32_t>(crc)));
}

std::uint8_t paeth(int left, int up, int upLeft)
{
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Row `row` with filter `type` (0 none, 1 left, 2 up, 3 average, 4 Paeth); `above` is the
// row above, all zeros for the first.
void filterRow(int type, std::span<const std::uint8_t> row, std::span<const std::uint8_t> above, std::span<std::uint8_t> out)
{
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int left = i >= kPixelBytes ? row[i - kPixelBytes] : 0;
        const int up = above[i];
        const int upLeft = i >= kPixelBytes ? above[i - kPixelBytes] : 0;
        int predicted = 0;
        switch (type) {
        case 1: predicted = left; break;
        case 2: predicted = up; break;
        case 3: predicted = (left + up) / 2; break;
        case 4: predicted = paeth(left, up, upLeft); break;
        default: break;
        }
        out[i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
}

// Every row after its filter's byte, as the IDAT stream holds them before compression.
std::vector<std::uint8_t> filtered(std::span<const std::uint8_t> rgba, std::size_t rowBytes, std::size_t rows)
{
    std::vector<std::uint8_t> out(rows * (1 + rowBytes));
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    std::vector<std::uint8_t> trial(rowBytes);
    for (std::size_t y = 0; y < rows; ++y) {
        const auto row = rgba.subspan(y * rowBytes, rowBytes);
        const auto above = y == 0 ? std::span<const std::uint8_t>(zeros) : rgba.subspan((y - 1) * rowBytes, rowBytes);
        std::uint8_t* const target = out.data() + y * (1 + rowBytes);
        unsigned long best = 0;
        for (int type = 0; type <= 4; ++type) {
            filterRow(type, row, above, trial);
            unsigned long cost = 0;
            for (std::uint8_t byte : trial) cost += byte < 128 ? byte : 256u - byte;
            if (type == 0 || cost < best) {
                best = cost;
                target[0] = static_cast<std::uint8_t>(type);
                std::memcpy(target + 1, trial.data(), rowBytes);
            }
        }
    }
    return out;
}

std::string reason() { return std::strerror(errno); }

} // namespace

bool writePng(const std::filesystem::path& path, std::span<const std::uint8_t> rgba, int width, int height, std::string& error)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kPixelBytes;
    if (width <= 0 || height <= 0 || rgba.size() != rowBytes * static_cast<std::size_t>(height)) {
        error = "cannot write " + path.string() + ": the pixels do not make a " + std::to_string(width) + "x" + std::to_string(height) + " picture";
        return false;
    }
    std::vector<std::uint8_t> packed;
    {
        const std::vector<std::uint8_t> rows = filtered(rgba, rowBytes, static_cast<std::size_t>(height));
        packed.resize(compressBound(static_cast<uLong>(rows.size())));
        uLongf packedSize = static_cast<uLongf>(packed.size());
        if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
            error = "cannot write " + path.string() + ": compression failed";
            return false;
        }
        packed.resize(packedSize);
    }
    const auto across = bigEndian(static_cast<std::uint32_t>(width)), down = bigEndian(static_cast<std::uint32_t>(height));
    // 8 bits a sample, RGBA, deflate, filtered rows, not interlaced.
    const std::array<std::uint8_t, 13> header = {across[0], across[1], across[2], across[3], down[0], down[1], down[2], down[3],
                                                 8,         6,         0,         0,         0};
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

    std::FILE* const out = std::fopen(path.c_str(), "wb");
    if (!out) {
        error = "cannot create " + path.string() + ": " + reason();
        return false;
    }
    const bool wrote = put(out, kSignature) && putChunk(out, "IHDR", header) && putChunk(out, "IDAT", packed) &&
                       putChunk(out, "IEND", {}) && std::fflush(out) == 0;
    if (!wrote) error = "cannot write " + path.string() + ": " + reason();
    if (std::fclose(out) != 0 && wrote) {
        error = "cannot write " + path.string() + ": " + reason();
        return false;
    }
    return wrote;
}

} // namespace skirmbox::sdl
