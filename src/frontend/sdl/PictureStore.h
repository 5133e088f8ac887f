#pragma once
// Painted pictures kept on disk from one run to the next, in the user's cache folder.
// Painting a screen's pictures is most of the time of its first frame, and of the game's
// start; reading them back is a fraction of a millisecond. A picture is found by what it was
// painted from: its name and size, the build of the game and the content it was painted
// with (`identity`), so that a new build or other content paints afresh.
//
// A picture is written once, when it is first painted, straight from its texture's rows (a
// few milliseconds beside the painting's tens). Nothing here is needed for the game to work:
// a picture that cannot be read or written is painted.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace skirmbox::sdl {

class PictureStore {
public:
    PictureStore(std::filesystem::path folder, std::string identity);

    // A picture as it was kept: w * h * 4 bytes, and a line said about it.
    struct Kept {
        std::vector<std::uint8_t> pixels;
        std::string note;
    };
    // The picture kept under this key and size; no pixels when there is none.
    Kept load(std::string_view key, int w, int h) const;
    // The same, read straight into `to` (rows `pitch` bytes apart); false when there is none,
    // and then `to` may hold part of it.
    bool loadInto(std::string_view key, int w, int h, std::uint8_t* to, int pitch, std::string& note) const;
    // Keeps a picture of w * 4 bytes a row, rows `pitch` bytes apart; the note is one line.
    void save(std::string_view key, int w, int h, const std::uint8_t* rows, int pitch, const std::string& note);
    void save(std::string_view key, int w, int h, const Kept& picture);

    // The folder's files beyond this many bytes go, the least recently written first.
    static constexpr std::uintmax_t kMostBytes = 192u << 20;

private:
    std::filesystem::path fileOf(std::string_view key, int w, int h) const;
    std::string headerOf(std::string_view key, int w, int h) const;
    void prune();

    std::filesystem::path folder_;
    std::string identity_;
    bool pruned_ = false; // once a run, before the folder grows by this run's pictures
};

// What identifies this build of the game: its program file's size and time; empty when not
// known, and then no picture may be kept.
std::string buildIdentity();

} // namespace skirmbox::sdl
