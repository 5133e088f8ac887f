#pragma once
// What a user hands the command line and the script runner: files, read whole but never
// more than a limit (nothing runs on a part of them), standard input, read as it comes
// but never past a limit, and the quotes of them that error messages make. A message names what was wrong without echoing a
// huge argument whole or letting its control characters reach the terminal.
#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

namespace skirmbox::headless {

// The most bytes of the user's text that a message repeats.
constexpr std::size_t kQuoteBytes = 200;

// `text` as one printable line (engine::printableLine), cut after at most `maxBytes` of it,
// between two characters, with "… (N bytes)" after a cut: "abc… (20971520 bytes)".
std::string excerpt(std::string_view text, std::size_t maxBytes = kQuoteBytes);
// The same in double quotes, the note after them: "abc"… (20971520 bytes).
std::string quote(std::string_view text, std::size_t maxBytes = kQuoteBytes);

// The whole of the file at `path` (through engine::readRegularFile: a FIFO, a device or a
// directory is refused, never waited on or read), or nullopt with the problem in words:
// "cannot open: no such file", "a directory, not a regular file", "... larger than ...".
std::optional<std::string> readInputFile(const std::string& path, std::size_t maxBytes, std::string& problem);

// What an open descriptor such as standard input gives, as a stream read as it comes (a
// program driving the game may write one line and wait for what it prints), but never past
// `maxBytes`: one byte more ends the stream, and exceeded() says so.
class BoundedInput : public std::streambuf {
public:
    BoundedInput(int fd, std::size_t maxBytes) : fd_(fd), left_(maxBytes), maxBytes_(maxBytes) {}
    // The problem that ended the stream early, or "" at its own end.
    const std::string& problem() const { return problem_; }

protected:
    int_type underflow() override;

private:
    int fd_;
    std::size_t left_, maxBytes_;
    std::string problem_;
    char buffer_[1 << 12];
};

} // namespace skirmbox::headless
