// What the user hands the command line: quotes of it in messages stay short, one line and
// whole characters; files and standard input are refused, not waited on or read without
// end, when they are not what a script or a document can be.
#include "TestPlatform.h"
#include "engine/Utf8.h"
#include "frontend/headless/UserInput.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <utility>

namespace skirmbox::headless {
namespace {

TEST(Quote, ShortTextIsRepeatedWholeAndLongTextIsCutWithItsLength)
{
    EXPECT_EQ(quote("player._coins"), "\"player._coins\"");
    EXPECT_EQ(excerpt("player._coins"), "player._coins");
    const std::string exact(kQuoteBytes, 'a');
    EXPECT_EQ(quote(exact), "\"" + exact + "\"");

    const std::string huge(20u << 20, 'p');
    const std::string shown = quote(huge);
    EXPECT_EQ(shown, "\"" + huge.substr(0, kQuoteBytes) + "\"\u2026 (20971520 bytes)");
    EXPECT_EQ(excerpt(huge), huge.substr(0, kQuoteBytes) + "\u2026 (20971520 bytes)");
}

TEST(Quote, CutsBetweenCharactersAndEscapesWhatATerminalWouldObey)
{
    struct Case {
        std::string text;
        std::size_t most;
        std::string shown;
    };
    const Case cases[] = {
        // "é" is two bytes: a cut inside it leaves it out rather than split it.
        {"ab\xC3\xA9" "cd", 3, "ab\u2026 (6 bytes)"},
        {"ab\xC3\xA9" "cd", 4, "ab\xC3\xA9\u2026 (6 bytes)"},
        // A four-byte character is never split either.
        {"\xF0\x9F\x8E\x81\xF0\x9F\x8E\x81", 7, "\xF0\x9F\x8E\x81\u2026 (8 bytes)"},
        // A byte that is not UTF-8 counts as one character and is shown escaped.
        {"a\xFF" "bc", 2, "a\\xff\u2026 (4 bytes)"},
        // A line break or an escape sequence in an argument stays on the message's line.
        {"x\ny\x1B[2J", 100, "x\\x0ay\\x1b[2J"},
        {"next\xC2\x85line", 100, "next\\u0085line"},
    };
    for (const Case& c : cases) {
        const std::string shown = excerpt(c.text, c.most);
        EXPECT_EQ(shown, c.shown) << c.text;
        EXPECT_TRUE(engine::validUtf8(shown)) << c.text;
    }
}

class InputFiles : public ::testing::Test {
protected:
    std::filesystem::path file(const std::string& name, std::size_t size)
    {
        const auto path = temp.path() / name;
        std::ofstream(path, std::ios::binary) << std::string(size, '#');
        return path;
    }
    testing::TempDir temp;
};

TEST_F(InputFiles, OnlyARegularFileWithinTheLimitIsRead)
{
    const auto fifo = temp.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(temp.path() / "folder");
    struct Case {
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {(temp.path() / "none").string(), "cannot open: no such file"},
        {(temp.path() / "folder").string(), "a directory, not a regular file"},
        // Opened without blocking: no writer ever comes, and the answer comes at once.
        {fifo.string(), "a FIFO, not a regular file"},
        {"/dev/zero", "a character device, not a regular file"},
        {file("big", 101).string(), "101 bytes is larger than the 100 bytes it can be"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(readInputFile(c.path, 100, problem)) << c.path;
        EXPECT_EQ(problem, c.problem) << c.path;
    }
    std::string problem;
    EXPECT_EQ(readInputFile(file("exact", 100).string(), 100, problem), std::string(100, '#')) << problem;
}

// Everything the stream gave, and the problem that ended it early.
std::pair<std::string, std::string> drain(int fd, std::size_t maxBytes)
{
    BoundedInput input(fd, maxBytes);
    std::istream in(&input);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {text, input.problem()};
}

TEST_F(InputFiles, StandardInputIsReadAsItComesUpToOneBytePastTheLimit)
{
    for (const std::size_t size : {std::size_t{0}, std::size_t{100}, std::size_t{200000}}) {
        const int fd = ::open(file("in", size).c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(drain(fd, 200000), std::pair(std::string(size, '#'), std::string())) << size;
        ::close(fd);
    }
    // An input without end stops at the limit.
    const int zero = ::open("/dev/zero", O_RDONLY);
    ASSERT_GE(zero, 0);
    const auto [read, problem] = drain(zero, 70000);
    EXPECT_EQ(read.size(), 70000u);
    EXPECT_EQ(problem, "larger than the 70000 bytes it can be");
    ::close(zero);

    // A line is there as soon as it was written, before the input ends; no more than one
    // byte past the limit is taken from what was given.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "start\n", 6), 6);
    BoundedInput input(ends[0], 100);
    std::istream in(&input);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "start");
    ASSERT_EQ(::write(ends[1], std::string(300, 'x').data(), 300), 300);
    ::close(ends[1]);
    std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(rest.size(), 94u);
    EXPECT_EQ(input.problem(), "larger than the 100 bytes it can be");
    char left[400];
    EXPECT_EQ(::read(ends[0], left, sizeof left), 205);
    ::close(ends[0]);

    const int folder = ::open(temp.path().c_str(), O_RDONLY);
    ASSERT_GE(folder, 0);
    EXPECT_EQ(drain(folder, 100).second.rfind("cannot read: ", 0), 0u);
    ::close(folder);
}

} // namespace
} // namespace skirmbox::headless
