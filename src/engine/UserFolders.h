#pragma once
// Where the game keeps its files for the user, after the XDG base directories: the save
// under $XDG_DATA_HOME/skirmbox (~/.local/share/skirmbox when unset), the settings under
// $XDG_CONFIG_HOME/skirmbox (~/.config/skirmbox), what can be made again (painted pictures)
// under $XDG_CACHE_HOME/skirmbox (~/.cache/skirmbox). A variable that is empty or not an
// absolute path counts as unset: it would put the files at the root or wherever the game
// was started.
//
// Earlier versions kept the save one folder deeper, in a folder "skirmbox" inside that one.
// It is moved up once, the first time the data folder has no save of its own.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct UserFolders {
    std::filesystem::path data;
    std::filesystem::path config;
    std::filesystem::path cache; // empty when neither its variable nor HOME names one
};

using Environment = std::function<const char*(const char* name)>;

// nullopt when neither the XDG variables nor HOME name an absolute folder.
std::optional<UserFolders> userFolders(const Environment& environment);

struct DataFolderChoice {
    std::filesystem::path folder; // where to play from
    std::string note;             // one line to tell the player, or empty
};

// Renames `from` to `to` without replacing anything at `to`: 0, or the errno of a failure.
// A seam for tests of a move that fails.
using Rename = std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)>;
int renameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves the earlier folder's files up into `data` when `data` has no `saveName` yet and
// answers `data`. Each file is renamed, the save last, so a move that stops half way is
// finished at the next start. When a rename fails, what was moved goes back, the game
// plays from the earlier folder and the note says so.
DataFolderChoice moveEarlierData(const std::filesystem::path& data, std::string_view saveName,
                                 const Rename& rename = renameFile);

// The settings file, settings.json in `config`. While there is none, one an earlier version
// kept in the data folder is copied there (private to the user); when it cannot be, that
// one is read where it is.
std::filesystem::path settingsFile(const std::filesystem::path& config, const std::filesystem::path& data);

} // namespace engine
