// Kills a game that opens boxes and saves in a loop at random moments, hundreds of times:
// after every kill the save file must be a whole record the game wrote, never a torn or
// empty file, and the next start must load it.
#include "TestPlatform.h"
#include "frontend/headless/HeadlessGame.h"
#include "state/JSONScript.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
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

// Starts the child and returns its process id.
pid_t spawn(const std::filesystem::path& dir, const std::filesystem::path& journal, unsigned seed)
{
    const pid_t child = fork();
    if (child == 0) {
        const std::string seedText = std::to_string(seed);
        execl(SKIRMBOX_CRASH_CHILD, SKIRMBOX_CRASH_CHILD, dir.c_str(), journal.c_str(), seedText.c_str(), nullptr);
        _exit(127);
    }
    return child;
}

// One lane: a data directory of its own whose game is started and killed again and again.
struct Lane {
    std::filesystem::path dir, journal, last;
    pid_t child = -1;
    int changed = 0;
};

TEST(Crash, AKillAtAnyMomentLeavesAWholeRecordTheGameWrote)
{
    testing::TempDir temp;
    constexpr int kLanes = 4;
    constexpr int kKillsPerLane = 55;
    std::vector<Lane> lanes(kLanes);
    for (int i = 0; i < kLanes; ++i) {
        Lane& lane = lanes[static_cast<std::size_t>(i)];
        const std::filesystem::path root = temp.path() / std::to_string(i);
        lane = {root / "data", root / "journal", root / "last"};
        std::filesystem::create_directories(root);
        // The first run writes the initial record; the children then load and replace it.
        headless::HeadlessGame firstRun(lane.dir);
        std::ofstream(lane.journal) << fnv1a(readAll(lane.dir / JSONScript::kFileName)) << "\n";
    }
    std::mt19937 pick(20261223); // the test's own schedule of kills, repeatable
    // Children start in about 0.1 s under the sanitizers; then each lives a random while
    // longer, so the kills fall anywhere in its loop of openings and saves.
    std::uniform_int_distribution<int> delayMs(0, 120);
    for (int round = 0; round < kKillsPerLane; ++round) {
        for (Lane& lane : lanes) {
            lane.child = spawn(lane.dir, lane.journal, static_cast<unsigned>(round));
            ASSERT_GT(lane.child, 0);
        }
        usleep(100'000);
        for (Lane& lane : lanes) {
            usleep(static_cast<useconds_t>(delayMs(pick) * 1000 / kLanes));
            ::kill(lane.child, SIGKILL);
        }
        for (Lane& lane : lanes) {
            int status = 0;
            ASSERT_EQ(waitpid(lane.child, &status, 0), lane.child);
            // A child that ended by itself could not load what the previous one left.
            ASSERT_TRUE(WIFSIGNALED(status)) << lane.dir << " round " << round << ": the game exited with " << WEXITSTATUS(status);
            const std::string text = readAll(lane.dir / JSONScript::kFileName);
            std::string problem;
            ASSERT_TRUE(parseSave(text, problem).has_value()) << lane.dir << " round " << round << ": " << problem;
            ASSERT_TRUE(journalEntries(lane.journal).count(fnv1a(text))) << lane.dir << " round " << round << ": a record the game never wrote";
            if (text != readAll(lane.last)) ++lane.changed;
            std::ofstream(lane.last) << text;
        }
    }
    // Most kills land after the game saved something new: the test did not just look at
    // the same file again and again.
    for (const Lane& lane : lanes) EXPECT_GT(lane.changed, kKillsPerLane / 2) << lane.dir;
}

} // namespace
} // namespace skirmbox
