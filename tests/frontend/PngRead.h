/*
 * Decodes a PNG held whole in memory. The chunks are walked and checked first, with their
 * compressed pixel data gathered on the way; that is then inflated in one go and the row filters
 * are undone. Failures come back in `problem` and not as exceptions, so a caller looks there
 * before using the size or the pixels.
 */
#pragma once
// For the tests: reads back a PNG file as the game writes them (8-bit RGBA, not interlaced,
// any row filter), checking its signature, every chunk's CRC and the chunks' order. On a
// file that is not such a PNG, `problem` says why.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace skirmbox::testing {

struct PngPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // rows of red, green, blue, alpha
    std::string problem;            // empty when the file was read whole
};

inline PngPicture readPng(const std::filesystem::path& path)
{
    PngPicture picture;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives no bytes, and so ends as a missing signature.
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reads four bytes, highest first: 0, 0, 1, 0 is 256. It checks no bounds, so the caller makes
    // sure they are there.
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | file[at + i];
        return value;
    };
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < 8 || !std::equal(signature.begin(), signature.end(), file.begin())) {
        picture.problem = "no PNG signature";
        return picture;
    }
    std::vector<std::uint8_t> packed;
    std::vector<std::string> types;
    for (std::size_t at = 8; at < file.size();) {
        // Length, type and CRC take 12 bytes around the data. Testing for them first keeps
        // `number` inside the file and the subtraction from wrapping; with 20 bytes left, a chunk
        // may hold at most 8.
        if (file.size() - at < 12 || file.size() - at - 12 < number(at)) {
            picture.problem = "a chunk runs past the end";
            return picture;
        }
        const std::size_t size = number(at);
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4), file.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // The CRC covers the type and the data, not the length before them.
        const uLong crc = crc32(0L, file.data() + at + 4, static_cast<uInt>(size + 4));
        if (crc != number(at + 8 + size)) {
            picture.problem = "bad CRC in " + type;
            return picture;
        }
        const std::uint8_t* data = file.data() + at + 8;
        if (type == "IHDR" && size == 13) {
            picture.width = static_cast<int>(number(at + 8));
            picture.height = static_cast<int>(number(at + 12));
            if (data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0) picture.problem = "not 8-bit RGBA";
        }
        // The IDAT chunks are pieces of a single zlib stream, so they are joined before inflating.
        if (type == "IDAT") packed.insert(packed.end(), data, data + size);
        types.push_back(type);
        at += 12 + size;
    }
    if (types.size() < 3 || types.front() != "IHDR" || types.back() != "IEND" || packed.empty()) picture.problem = "chunks missing or out of order";
    if (!picture.problem.empty()) return picture;

    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4, rows = static_cast<std::size_t>(picture.height);
    // Each row has its filter number in front: a 37 by 23 picture inflates to 23 * (148 + 1) =
    // 3427 bytes.
    std::vector<std::uint8_t> raw(rows * (rowBytes + 1));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK || rawSize != raw.size()) {
        picture.problem = "the pixel data does not inflate to the picture's size";
        return picture;
    }
    picture.rgba.resize(rows * rowBytes);
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t filter = raw[y * (rowBytes + 1)];
        const std::uint8_t* filtered = raw.data() + y * (rowBytes + 1) + 1;
        std::uint8_t* row = picture.rgba.data() + y * rowBytes;
        const std::uint8_t* above = y > 0 ? row - rowBytes : nullptr;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // Left, above and above-left, one pixel being four bytes; outside the picture they
            // count as 0. They are bytes already restored, which is why rows go downwards and
            // bytes left to right.
            const int a = i >= 4 ? row[i - 4] : 0, b = above ? above[i] : 0, c = above && i >= 4 ? above[i - 4] : 0;
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            // Filter 4 takes the neighbour nearest to p, ties going to a, then b: a = 10, b = 20,
            // c = 12 give p = 18, so b.
            const int predicted = filter == 1 ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? (pa <= pb && pa <= pc ? a : pb <= pc ? b : c)
                                                : 0;
            if (filter > 4) picture.problem = "unknown row filter";
            // The sum wraps at 256, as the filters require: 250 + 10 becomes 4.
            row[i] = static_cast<std::uint8_t>(filtered[i] + predicted);
        }
    }
    return picture;
}

} // namespace skirmbox::testing
