#pragma once
// The app's persistent data directory. Files are read whole and replaced whole and
// durably: the text goes to a temporary file of a name of its own, created in the same
// directory (exclusively, so that no link placed there is followed), is flushed to disk
// and renamed over the old file, and the directory is flushed, so a crash at any moment
// leaves the old file or the new one, never a torn one. Files are private to the user.
// Failures raise the engine's run-time error with the file's name and the system's reason.
//
// One game at a time: the directory is held with an advisory lock for as long as this
// object lives, and a second one on the same directory, in this process or another, is
// refused with DataDirInUse. Temporary files a crash left behind are removed when the
// directory is taken.
#include "engine/RuntimeError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Another game holds the data directory.
class DataDirInUse : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

class DataDir {
public:
    // Files larger than this are not read: nothing the game keeps comes near it.
    static constexpr std::size_t kMaxReadBytes = 8u << 20;

    // Creates the directory when missing (private to the user) and takes it; raises
    // DataDirInUse when another game holds it.
    explicit DataDir(std::filesystem::path path);
    ~DataDir();
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path pathOf(std::string_view name) const { return path_ / std::filesystem::path(name); }

    bool exists(std::string_view name) const;
    // The whole file, or nullopt when there is none. Raises when it cannot be read.
    std::optional<std::string> read(std::string_view name) const;
    void replace(std::string_view name, std::string_view text) const;
    // The same, answering the reason instead of raising when the file cannot be replaced.
    std::optional<std::string> tryReplace(std::string_view name, std::string_view text) const;
    void remove(std::string_view name) const;
    // Renames the file to "NAME.REASON-YYYYMMDD-HHMMSS" (with a counter when taken) and
    // returns the new name.
    std::string keepAside(std::string_view name, std::string_view reason) const;
    std::vector<std::string> list() const;

    // A seam for tests of crashes and disk faults: called with each file's name and text
    // before it replaces the file; a reason it answers makes the replace fail with it, as a
    // full or broken disk would.
    using ReplaceHook = std::function<std::optional<std::string>(std::string_view name, std::string_view text)>;
    void setReplaceHook(ReplaceHook hook) { replaceHook_ = std::move(hook); }

    // Called with a file's name each time the file was replaced, removed or renamed (with
    // both names), once the change is in the folder. Where the folder is only a copy of a
    // store kept elsewhere (a browser's), this sends the change on; a reason it answers, the
    // store's failure to keep an earlier change, fails the replace as a disk fault would.
    using ChangeHook = std::function<std::optional<std::string>(std::string_view name)>;
    void setChangeHook(ChangeHook hook) { changeHook_ = std::move(hook); }

    // Replaces that succeed without touching the disk, for runs that must not write: the
    // soak test, the balance simulator.
    enum class Writes { ToDisk, Discarded };
    void setWrites(Writes writes) { writes_ = writes; }

    // Removes the data directories that runs without a folder of their own made in `parent`
    // (named `prefix` and six characters) and left behind when they were killed: only
    // directories of this user, untouched for ten minutes, that no game holds.
    static void removeAbandoned(const std::filesystem::path& parent, std::string_view prefix);

    // Files replaced so far, for measurements.
    std::uint64_t replaceCount() const { return replaces_; }

private:
    void removeLeftovers() const;
    std::optional<std::string> changed(std::string_view name) const;

    std::filesystem::path path_;
    int lock_ = -1; // the directory, opened and locked
    ReplaceHook replaceHook_;
    ChangeHook changeHook_;
    Writes writes_ = Writes::ToDisk;
    mutable std::uint64_t replaces_ = 0;
};

} // namespace engine
