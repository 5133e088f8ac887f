#include "frontend/sdl/PictureStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace skirmbox::sdl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "skirmbox picture 1\n";
constexpr std::size_t kLongestHeader = 4096;

std::uint64_t fnv(std::string_view bytes, std::uint64_t h = 1469598103934665603ull)
{
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

PictureStore::PictureStore(fs::path folder, std::string identity) : folder_(std::move(folder)), identity_(std::move(identity))
{
    writer_ = std::thread([this] { serve(); });
}

PictureStore::~PictureStore()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

std::string PictureStore::headerOf(std::string_view key, int w, int h) const
{
    std::string header(kMagic);
    header += identity_;
    header += '\n';
    header += key;
    header += '\n';
    header += std::to_string(w) + "x" + std::to_string(h) + "\n";
    return header;
}

fs::path PictureStore::fileOf(std::string_view key, int w, int h) const
{
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.picture", static_cast<unsigned long long>(fnv(headerOf(key, w, h))));
    return folder_ / name;
}

bool PictureStore::loadInto(std::string_view key, int w, int h, std::uint8_t* to, int pitch, std::string& note) const
{
    if (w <= 0 || h <= 0 || pitch < w * 4) return false;
    const std::string header = headerOf(key, w, h);
    if (header.size() > kLongestHeader) return false;
    const std::size_t row = static_cast<std::size_t>(w) * 4, size = row * static_cast<std::size_t>(h);
    const int fd = ::open(fileOf(key, w, h).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    // A regular file whose header is this picture's (two names may meet in the file's name),
    // then its note's line, then exactly its pixels, read row by row into place.
    bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > header.size() + size &&
                static_cast<std::size_t>(st.st_size) <= header.size() + kLongestHeader + size;
    std::string start;
    if (read) {
        start.resize(static_cast<std::size_t>(st.st_size) - size);
        read = ::read(fd, start.data(), start.size()) == static_cast<ssize_t>(start.size()) && start.starts_with(header) && start.back() == '\n';
    }
    for (int y = 0; read && y < h;) {
        std::vector<iovec> rows;
        for (; y < h && rows.size() < 512; ++y) rows.push_back({to + static_cast<std::ptrdiff_t>(y) * pitch, row});
        read = ::readv(fd, rows.data(), static_cast<int>(rows.size())) == static_cast<ssize_t>(rows.size() * row);
    }
    ::close(fd);
    if (read) note = start.substr(header.size(), start.size() - header.size() - 1);
    return read;
}

PictureStore::Kept PictureStore::load(std::string_view key, int w, int h) const
{
    if (w <= 0 || h <= 0) return {};
    Kept kept;
    kept.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (!loadInto(key, w, h, kept.pixels.data(), w * 4, kept.note)) return {};
    return kept;
}

void PictureStore::save(std::string_view key, int w, int h, Kept picture)
{
    if (w <= 0 || h <= 0 || picture.pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 ||
        picture.note.find('\n') != std::string::npos || picture.note.size() > kLongestHeader / 2)
        return;
    {
        // What waits to be written is memory held: past a few pictures' worth, one is left to
        // be painted and kept another time.
        std::lock_guard lock(mutex_);
        if (!pending_.empty() && pendingBytes_ + picture.pixels.size() > kMostPendingBytes) return;
        pendingBytes_ += picture.pixels.size();
        pending_.push_back({std::string(key), w, h, std::move(picture)});
    }
    wake_.notify_all();
}

void PictureStore::flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void PictureStore::serve()
{
    std::unique_lock lock(mutex_);
    bool pruned = false;
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return; // stopping, with nothing left to write
        Pending next = std::move(pending_.front());
        pending_.pop_front();
        pendingBytes_ -= next.picture.pixels.size();
        writing_ = true;
        lock.unlock();
        write(next);
        if (!pruned) prune(); // once a run, before the folder grows by this run's pictures
        pruned = true;
        lock.lock();
        writing_ = false;
        if (pending_.empty()) idle_.notify_all();
    }
}

void PictureStore::write(const Pending& picture)
{
    std::error_code ec;
    fs::create_directories(folder_, ec);
    ::chmod(folder_.c_str(), 0700);
    std::string temporary = (folder_ / "picture.tmp-XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return;
    const std::string header = headerOf(picture.key, picture.w, picture.h) + picture.picture.note + "\n";
    const bool written = writeAll(fd, header.data(), header.size()) && writeAll(fd, picture.picture.pixels.data(), picture.picture.pixels.size());
    ::close(fd);
    // A whole picture or none: renamed into place once written (it may be lost in a crash,
    // and is then painted again).
    if (!written || std::rename(temporary.c_str(), fileOf(picture.key, picture.w, picture.h).c_str()) != 0) ::unlink(temporary.c_str());
}

void PictureStore::prune()
{
    struct Found {
        fs::path path;
        fs::file_time_type written;
        std::uintmax_t size;
    };
    std::vector<Found> found;
    std::uintmax_t total = 0;
    std::error_code ec;
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        // What a game that stopped while writing left behind.
        if (entry.path().filename().string().starts_with("picture.tmp-") && entry.last_write_time(ec) < anHourAgo) {
            fs::remove(entry.path(), ec);
            continue;
        }
        const std::uintmax_t size = entry.file_size(ec);
        found.push_back({entry.path(), entry.last_write_time(ec), size});
        total += size;
    }
    if (total <= kMostBytes) return;
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.written < b.written; });
    for (const Found& f : found) {
        if (total <= kMostBytes / 2) break;
        if (fs::remove(f.path, ec)) total -= f.size;
    }
}

std::string buildIdentity()
{
    struct stat st {};
    if (::stat("/proc/self/exe", &st) != 0) return {};
    return std::to_string(st.st_size) + "/" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

} // namespace skirmbox::sdl
