// Kills a game that opens boxes and saves in a loop at random moments, hundreds of times:
// after every kill the save file must be a whole record the game wrote, never a torn or
// empty file, and the next start must load it. Each kill waits for the game to report how
// far it got, never for a fixed time, so that a slow or loaded machine moves the kills
// along with the game instead of before its first save.
#include "TestPlatform.h"
#include "frontend/headless/HeadlessGame.h"
#include "state/JSONScript.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <random>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace skirmbox {
namespace {

std::uint64_t fnv1a(std::string_view text)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

std::set<std::uint64_t> journalEntries(const std::filesystem::path& journal)
{
    std::set<std::uint64_t> hashes;
    std::ifstream in(journal);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) hashes.insert(std::stoull(line));
    return hashes;
}

std::string readAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One lane: a data directory of its own whose game is started and killed again and again.
struct Lane {
    std::filesystem::path dir, journal;
    pid_t child = -1;
    int saves = -1;     // the read end of the pipe the child signals each save on
    std::string before; // the file as the child found it
    int waited = 0;     // the saves begun before the kill
};

// Starts the lane's child with a pipe of its own (no other lane's end leaks into it).
::testing::AssertionResult spawn(Lane& lane, unsigned seed)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return ::testing::AssertionFailure() << "no pipe: " << std::strerror(errno);
    const pid_t child = fork();
    if (child == 0) {
        ::fcntl(ends[1], F_SETFD, 0); // the write end, and only it, survives the exec
        const std::string seedText = std::to_string(seed), fdText = std::to_string(ends[1]);
        execl(SKIRMBOX_CRASH_CHILD, SKIRMBOX_CRASH_CHILD, lane.dir.c_str(), lane.journal.c_str(), seedText.c_str(),
              fdText.c_str(), nullptr);
        _exit(127);
    }
    ::close(ends[1]); // so that the child's end is the last: its exit reads as the end of the pipe
    if (child < 0) {
        ::close(ends[0]);
        return ::testing::AssertionFailure() << "no child: " << std::strerror(errno);
    }
    lane.child = child;
    lane.saves = ends[0];
    return ::testing::AssertionSuccess();
}

// Kills the lane's child (when it still runs) and reaps it; its exit status.
int stop(Lane& lane)
{
    int status = 0;
    if (lane.child > 0) {
        ::kill(lane.child, SIGKILL);
        while (waitpid(lane.child, &status, 0) < 0 && errno == EINTR) {}
        lane.child = -1;
    }
    if (lane.saves >= 0) ::close(lane.saves);
    lane.saves = -1;
    return status;
}

std::string describe(int status)
{
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// Far more than any start-up and a few saves take, even under the sanitizers on a loaded
// machine: it only turns a game that never saves into a failure instead of a hang.
constexpr std::chrono::seconds kPatience{120};

// Waits until the lane's child has begun `count` saves of its record.
::testing::AssertionResult sawSaves(Lane& lane, int count)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int seen = 0;
    while (seen < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return ::testing::AssertionFailure() << "the game began " << seen << " of " << count << " saves in " << kPatience.count() << " s";
        pollfd ready{lane.saves, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue; // the deadline, or a signal
        char bytes[64];
        const ssize_t got = ::read(lane.saves, bytes, sizeof bytes);
        if (got > 0) seen += static_cast<int>(got);
        else if (got == 0) {
            const int status = stop(lane);
            return ::testing::AssertionFailure() << "the game ended by itself (" << describe(status) << ") after " << seen << " of "
                                               << count << " saves";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Crash, AKillAtAnyMomentLeavesAWholeRecordTheGameWrote)
{
    testing::TempDir temp;
    constexpr int kLanes = 4;
    constexpr int kKillsPerLane = 55;
    std::vector<Lane> lanes(kLanes);
    // No child outlives the test, whichever assertion ends it.
    struct Reaper {
        std::vector<Lane>& lanes;
        ~Reaper()
        {
            for (Lane& lane : lanes) stop(lane);
        }
    } reaper{lanes};
    for (int i = 0; i < kLanes; ++i) {
        Lane& lane = lanes[static_cast<std::size_t>(i)];
        const std::filesystem::path root = temp.path() / std::to_string(i);
        lane.dir = root / "data";
        lane.journal = root / "journal";
        std::filesystem::create_directories(root);
        // The first run writes the initial record; the children then load and replace it.
        headless::HeadlessGame firstRun(lane.dir);
        std::ofstream(lane.journal) << fnv1a(readAll(lane.dir / JSONScript::kFileName)) << "\n";
    }
    std::mt19937 pick(20261223); // the test's own schedule of kills, repeatable
    // How far each child gets: killed while it starts (0), while its first save is under
    // way (1), or after one save or more is whole on disk (2 and up). A random while more,
    // up to about two saves, puts the kill anywhere in its loop of openings and saves.
    std::uniform_int_distribution<int> savesBeforeKill(0, 4);
    std::uniform_int_distribution<int> thenMicroseconds(0, 4000);
    for (int round = 0; round < kKillsPerLane; ++round) {
        for (Lane& lane : lanes) {
            lane.before = readAll(lane.dir / JSONScript::kFileName);
            ASSERT_TRUE(spawn(lane, static_cast<unsigned>(round))) << lane.dir;
        }
        for (Lane& lane : lanes) {
            lane.waited = savesBeforeKill(pick);
            ASSERT_TRUE(sawSaves(lane, lane.waited)) << lane.dir << " round " << round;
            usleep(static_cast<useconds_t>(thenMicroseconds(pick)));
            ::kill(lane.child, SIGKILL);
        }
        for (Lane& lane : lanes) {
            const int status = stop(lane);
            // A child that ended by itself could not load what the previous one left.
            ASSERT_TRUE(WIFSIGNALED(status)) << lane.dir << " round " << round << ": the game ended with " << describe(status);
            const std::string text = readAll(lane.dir / JSONScript::kFileName);
            std::string problem;
            ASSERT_TRUE(parseSave(text, problem).has_value()) << lane.dir << " round " << round << ": " << problem;
            ASSERT_TRUE(journalEntries(lane.journal).count(fnv1a(text))) << lane.dir << " round " << round << ": a record the game never wrote";
            // The second save began only once the first had replaced the file, with an
            // opening more than the file it started on: the kill did not just find that
            // file again.
            if (lane.waited >= 2) {
                EXPECT_NE(text, lane.before) << lane.dir << " round " << round << ": no save reached the file";
            }
        }
    }
}

} // namespace
} // namespace skirmbox
