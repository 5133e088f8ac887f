#pragma once
// Reading a whole file that comes from outside (the save, the preferences, a content
// document, a script) safely: it is opened without blocking, so that a FIFO or a device
// in its place can never hang the game, only a regular file is read, and no more than a
// limit is read, whatever the file claims or grows to.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

struct FileText {
    std::optional<std::string> text; // the whole file when it was read
    bool missing = false;             // there is no file of that name
    std::string problem;              // otherwise what is wrong, e.g. "a FIFO, not a regular file"
};

FileText readRegularFile(const std::string& path, std::size_t maxBytes);

} // namespace engine
