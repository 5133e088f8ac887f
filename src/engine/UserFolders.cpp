#include "engine/UserFolders.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> absoluteFrom(const Environment& environment, const char* name)
{
    const char* value = environment(name);
    if (!value || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

std::optional<fs::path> baseFolder(const Environment& environment, const char* variable, const char* underHome)
{
    if (auto folder = absoluteFrom(environment, variable)) return folder;
    if (auto home = absoluteFrom(environment, "HOME")) return *home / underHome;
    return std::nullopt;
}

bool isRealDirectory(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

bool isThere(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

} // namespace

std::optional<UserFolders> userFolders(const Environment& environment)
{
    const auto data = baseFolder(environment, "XDG_DATA_HOME", ".local/share");
    const auto config = baseFolder(environment, "XDG_CONFIG_HOME", ".config");
    const auto cache = baseFolder(environment, "XDG_CACHE_HOME", ".cache");
    if (!data || !config) return std::nullopt;
    return UserFolders{*data / "skirmbox", *config / "skirmbox", cache ? *cache / "skirmbox" : std::filesystem::path()};
}

int renameFile(const fs::path& from, const fs::path& to)
{
    if (isThere(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

DataFolderChoice moveEarlierData(const fs::path& data, std::string_view saveName, const Rename& rename)
{
    const fs::path earlier = data / "skirmbox";
    if (!isRealDirectory(earlier) || isThere(data / saveName)) return {data, {}};
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(earlier, ec)) {
        const std::string name = entry.path().filename().string();
        if (name != saveName && !isThere(data / name)) names.push_back(name);
    }
    if (isThere(earlier / saveName)) names.emplace_back(saveName);
    std::vector<std::string> moved;
    for (const std::string& name : names) {
        if (const int failure = rename(earlier / name, data / name); failure != 0) {
            for (auto back = moved.rbegin(); back != moved.rend(); ++back) rename(data / *back, earlier / *back);
            return {earlier, "skirmbox: could not move the save from " + earlier.string() + " to " + data.string() + " (" +
                                 std::strerror(failure) + "); playing from where it is"};
        }
        moved.push_back(name);
    }
    fs::remove(earlier, ec); // only when empty: a file the data folder had already stays
    if (moved.empty()) return {data, {}};
    return {data, "skirmbox: moved the save from " + earlier.string() + " to " + data.string()};
}

fs::path settingsFile(const fs::path& config, const fs::path& data)
{
    const fs::path file = config / "settings.json";
    const fs::path earlier = data / "settings.json";
    if (isThere(file) || !isThere(earlier)) return file;
    std::error_code ec;
    fs::create_directories(config, ec);
    if (!ec) fs::copy_file(earlier, file, ec);
    if (ec) return earlier;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ec);
    return file;
}

} // namespace engine
