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

PictureStore::PictureStore(fs::path folder, std::string identity) : folder_(std::move(folder)), identity_(std::move(identity)) {}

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

void PictureStore::save(std::string_view key, int w, int h, const Kept& picture)
{
    if (picture.pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return;
    save(key, w, h, picture.pixels.data(), w * 4, picture.note);
}

void PictureStore::save(std::string_view key, int w, int h, const std::uint8_t* rows, int pitch, const std::string& note)
{
    if (w <= 0 || h <= 0 || pitch < w * 4 || note.find('\n') != std::string::npos || note.size() > kLongestHeader / 2) return;
    if (!pruned_) prune();
    pruned_ = true;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    ::chmod(folder_.c_str(), 0700);
    std::string temporary = (folder_ / "picture.tmp-XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return;
    const std::string header = headerOf(key, w, h) + note + "\n";
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    bool written = writeAll(fd, header.data(), header.size());
    for (int y = 0; written && y < h;) {
        std::vector<iovec> parts;
        std::size_t size = 0;
        for (; y < h && parts.size() < 512; ++y, size += row)
            parts.push_back({const_cast<std::uint8_t*>(rows + static_cast<std::ptrdiff_t>(y) * pitch), row});
        written = ::writev(fd, parts.data(), static_cast<int>(parts.size())) == static_cast<ssize_t>(size);
    }
    ::close(fd);
    // A whole picture or none: renamed into place once written (it may be lost in a crash,
    // and is then painted again).
    if (!written || std::rename(temporary.c_str(), fileOf(key, w, h).c_str()) != 0) ::unlink(temporary.c_str());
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
