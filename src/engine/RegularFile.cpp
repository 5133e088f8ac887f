#include "engine/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

const char* kindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "not a plain file";
}

std::string tooLarge(std::size_t maxBytes)
{
    return "larger than the " + std::to_string(maxBytes) + " bytes it can be";
}

} // namespace

FileText readRegularFile(const std::string& path, std::size_t maxBytes)
{
    FileText out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) out.missing = true;
        else out.problem = std::string("cannot open: ") + std::strerror(errno);
        return out;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        out.problem = std::string("cannot read: ") + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        out.problem = std::string(kindOf(info.st_mode)) + ", not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        out.problem = std::to_string(info.st_size) + " bytes is " + tooLarge(maxBytes);
    } else {
        std::string text;
        char buffer[1 << 16];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) continue;
                out.problem = std::string("cannot read: ") + std::strerror(errno);
                break;
            }
            if (got == 0) {
                out.text = std::move(text);
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
            if (text.size() > maxBytes) { // it grew while being read
                out.problem = tooLarge(maxBytes);
                break;
            }
        }
    }
    ::close(fd);
    return out;
}

} // namespace engine
