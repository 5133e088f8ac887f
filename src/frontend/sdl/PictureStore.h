#pragma once
// Painted pictures kept on disk from one run to the next, in the user's cache folder.
// Painting a screen's pictures is most of the time of its first frame, and of the game's
// start; reading them back is a fraction of a millisecond. A picture is found by what it was
// painted from: its name and size, the build of the game and the content it was painted
// with (`identity`), so that a new build or other content paints afresh.
//
// Writing is left to a thread of its own, so that a frame never waits on the disk. Nothing
// here is needed for the game to work: a picture that cannot be read or written is painted.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace skirmbox::sdl {

class PictureStore {
public:
    PictureStore(std::filesystem::path folder, std::string identity);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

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
    // Keeps it (later, on the writing thread). The note is one line.
    void save(std::string_view key, int w, int h, Kept picture);
    // Waits until every picture given to save() is written (or given up).
    void flush();

    // The folder's files beyond this many bytes go, the least recently written first.
    static constexpr std::uintmax_t kMostBytes = 192u << 20;
    // The most bytes waiting to be written (at least one picture may wait).
    static constexpr std::size_t kMostPendingBytes = 4u << 20;

private:
    struct Pending {
        std::string key;
        int w, h;
        Kept picture;
    };
    std::filesystem::path fileOf(std::string_view key, int w, int h) const;
    std::string headerOf(std::string_view key, int w, int h) const;
    void write(const Pending& picture);
    void prune();
    void serve();

    std::filesystem::path folder_;
    std::string identity_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Pending> pending_;
    std::size_t pendingBytes_ = 0;
    bool writing_ = false, stopping_ = false;
    std::thread writer_;
};

// What identifies this build of the game: its program file's size and time; empty when not
// known, and then no picture may be kept.
std::string buildIdentity();

} // namespace skirmbox::sdl
