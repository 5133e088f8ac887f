/*
 * Cuts the user's text down for messages and reads files and descriptors under a byte limit.
 * excerpt and quote share cutPoint, which runs on the raw text before it is made printable, so the
 * limit counts input bytes and not the escaped ones. BoundedInput refills one buffer through
 * underflow; once problem_ is set, further refills end at once.
 */
#include "frontend/headless/UserInput.h"

#include "engine/RegularFile.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace skirmbox::headless {
namespace {

// How many bytes of `text` fit in `maxBytes` without splitting a character; a byte that
// is not UTF-8 counts as one character (it is shown escaped).
std::size_t cutPoint(std::string_view text, std::size_t maxBytes)
{
    // With maxBytes 4, "abc" and a two-byte character stop at 3, because 3 + 2 would pass the
    // limit.
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = std::max<std::size_t>(1, engine::utf8SequenceLength(text.substr(at)));
        if (at + length > maxBytes) break;
        at += length;
    }
    return at;
}

std::string cutNote(std::size_t size) { return "\u2026 (" + std::to_string(size) + " bytes)"; }

std::string tooLarge(std::size_t maxBytes) { return "larger than the " + std::to_string(maxBytes) + " bytes it can be"; }

} // namespace

std::string excerpt(std::string_view text, std::size_t maxBytes)
{
    const std::size_t cut = cutPoint(text, maxBytes);
    std::string line = engine::printableLine(text.substr(0, cut));
    if (cut < text.size()) line += cutNote(text.size());
    return line;
}

std::string quote(std::string_view text, std::size_t maxBytes)
{
    const std::size_t cut = cutPoint(text, maxBytes);
    std::string line = "\"" + engine::printableLine(text.substr(0, cut)) + "\"";
    if (cut < text.size()) line += cutNote(text.size());
    return line;
}

std::optional<std::string> readInputFile(const std::string& path, std::size_t maxBytes, std::string& problem)
{
    engine::FileText file = engine::readRegularFile(path, maxBytes);
    if (file.text) return std::move(file.text);
    problem = file.missing ? "cannot open: no such file" : file.problem;
    return std::nullopt;
}

BoundedInput::int_type BoundedInput::underflow()
{
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!problem_.empty()) return traits_type::eof();
    // With the limit reached, one byte more tells an input of exactly the limit from a
    // longer one.
    const std::size_t want = left_ == 0 ? 1 : std::min(sizeof buffer_, left_);
    ssize_t got = 0;
    // A signal can break off the read before it gives a byte; that is no failure, so it is tried
    // again.
    do got = ::read(fd_, buffer_, want);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        problem_ = std::string("cannot read: ") + std::strerror(errno);
        return traits_type::eof();
    }
    if (got == 0) return traits_type::eof();
    // A byte came although none was left, so the input is too long. The byte is not handed on.
    if (left_ == 0) {
        problem_ = tooLarge(maxBytes_);
        return traits_type::eof();
    }
    // Cannot wrap below zero: got is at most `want`, which is at most left_ here.
    left_ -= static_cast<std::size_t>(got);
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(*gptr());
}

} // namespace skirmbox::headless
