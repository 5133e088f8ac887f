#include "engine/DataDir.h"

#include "engine/RegularFile.h"
#include "engine/RuntimeError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string reason() { return std::strerror(errno); }

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closing can report a failed write-back; it counts.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string timestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// A temporary file's name: the file's own name, then this, then six characters of
// mkstemp's. What is left of one after a crash is removed when the directory is taken.
constexpr std::string_view kTemporaryMark = ".tmp-";

bool isTemporaryName(std::string_view name)
{
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark != std::string_view::npos && mark > 0 && name.size() == mark + kTemporaryMark.size() + 6) return true;
    return name.size() > 4 && name.ends_with(".tmp"); // the fixed name of earlier versions
}

} // namespace

DataDir::DataDir(std::filesystem::path path) : path_(std::move(path))
{
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        std::filesystem::create_directories(path_, ec);
        if (ec) throw RuntimeError("data directory " + path_.string() + ": " + ec.message());
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec); // private to the user
    }
    lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) throw RuntimeError("data directory " + path_.string() + ": " + reason());
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        const std::string why = reason();
        ::close(lock_);
        if (held)
            throw DataDirInUse("data directory " + path_.string() +
                               " is in use by another game of skirmbox; close that one first, or give this one another folder");
        throw RuntimeError("data directory " + path_.string() + ": cannot hold it: " + why);
    }
    removeLeftovers();
}

DataDir::~DataDir()
{
    if (lock_ >= 0) ::close(lock_); // closing lets the lock go
}

void DataDir::removeLeftovers() const
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) {
        const std::string name = entry.path().filename().string();
        if (!isTemporaryName(name)) continue;
        std::error_code kind;
        if (entry.is_directory(kind)) continue; // not ours: the game makes only files
        ::unlink(entry.path().c_str());          // a link is removed, never followed
    }
}

bool DataDir::exists(std::string_view name) const
{
    std::error_code ec;
    return std::filesystem::exists(pathOf(name), ec);
}

std::optional<std::string> DataDir::read(std::string_view name) const
{
    FileText file = readRegularFile(pathOf(name).string(), kMaxReadBytes);
    if (file.missing) return std::nullopt;
    if (!file.text) throw RuntimeError(std::string(name) + ": " + file.problem);
    return std::move(file.text);
}

void DataDir::replace(std::string_view name, std::string_view text) const
{
    if (auto failure = tryReplace(name, text)) throw RuntimeError(*failure);
}

std::optional<std::string> DataDir::tryReplace(std::string_view name, std::string_view text) const
{
    if (replaceHook_)
        if (auto injected = replaceHook_(name, text)) return std::string(name) + ": could not write: " + *injected;
    if (writes_ == Writes::Discarded) return std::nullopt;
    const std::string target = pathOf(name).string();
    // A name of its own, created exclusively (mkstemp: O_CREAT | O_EXCL, mode 0600): a file
    // or a link already there is never opened, and no two writers share a temporary file.
    std::string temporary = target + std::string(kTemporaryMark) + "XXXXXX";
    Fd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    const bool created = fd.get() >= 0;
    const auto fail = [&](const char* step) {
        const std::string why = reason();
        if (created) ::unlink(temporary.c_str());
        return std::string(name) + ": could not " + step + ": " + why;
    };
    if (!created) return fail("create a temporary file");
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd.get(), text.data() + done, text.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return fail("write");
        }
        if (wrote == 0) {
            errno = ENOSPC; // a write that makes no progress is a full disk
            return fail("write");
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(fd.get()) != 0) return fail("flush to disk");
    if (!fd.close()) return fail("close");
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("replace the old file");
    Fd dir(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get()); // the rename itself reaches the disk
    ++replaces_;
    if (auto failure = changed(name)) return std::string(name) + ": could not keep it: " + *failure;
    return std::nullopt;
}

std::optional<std::string> DataDir::changed(std::string_view name) const
{
    return changeHook_ ? changeHook_(name) : std::nullopt;
}

void DataDir::remove(std::string_view name) const
{
    std::error_code ec;
    const bool removed = std::filesystem::remove(pathOf(name), ec);
    if (ec) throw RuntimeError(std::string(name) + ": cannot remove: " + ec.message());
    if (removed) changed(name);
}

std::string DataDir::keepAside(std::string_view name, std::string_view why) const
{
    const std::string base = std::string(name) + "." + std::string(why) + "-" + timestamp();
    std::string aside = base;
    for (int n = 2; exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(pathOf(name).c_str(), pathOf(aside).c_str()) != 0)
        throw RuntimeError(std::string(name) + ": cannot keep it aside as " + aside + ": " + reason());
    changed(aside);
    changed(name);
    return aside;
}

void DataDir::removeAbandoned(const std::filesystem::path& parent, std::string_view prefix)
{
    const std::time_t now = std::time(nullptr);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(parent, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) continue;
        if (now - info.st_mtime < 10 * 60) continue; // may be a run that has not taken it yet
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (free) std::filesystem::remove_all(entry.path(), ec); // while held, so no game can take it meanwhile
        ::close(fd);
    }
}

std::vector<std::string> DataDir::list() const
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine
