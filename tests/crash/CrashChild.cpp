// A game that opens boxes and saves for ever, to be killed at random moments by the crash
// test. Before each save replaces the file, its text's hash goes to a journal, so that the
// test can tell that whatever the file holds after a kill is a record the game wrote.
// After each save's journal entry, one byte goes down the pipe SIGNAL_FD: the test kills
// on that evidence rather than after a guessed time, which a loaded machine outlasts.
// Exits 3 when its start could not load the save it found.
#include "frontend/headless/HeadlessGame.h"
#include "state/JSONScript.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

std::uint64_t fnv1a(std::string_view text)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: skirmbox_crash_child DATA_DIR JOURNAL SEED SIGNAL_FD\n");
        return 2;
    }
    const int journal = ::open(argv[2], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (journal < 0) return 2;
    const int savePipe = std::stoi(argv[4]);
    // A test that is slow to read must never hold the game up: a full pipe drops the byte,
    // since the test only needs to learn that at least so many saves happened.
    if (::fcntl(savePipe, F_SETFL, ::fcntl(savePipe, F_GETFL) | O_NONBLOCK) != 0) return 2;
    skirmbox::headless::HeadlessGame game(argv[1], std::stoull(argv[3]));
    for (const std::string& line : game.logLines())
        if (line.rfind("error:", 0) == 0) {
            std::fprintf(stderr, "%s\n", line.c_str());
            return 3;
        }
    game.dataDir().setReplaceHook([journal, savePipe](std::string_view name, std::string_view text) -> std::optional<std::string> {
        // The journal entry goes first, in one append, so that the file can never hold a
        // text the test has not been told of.
        const std::string entry = std::to_string(fnv1a(text)) + "\n";
        if (::write(journal, entry.data(), entry.size()) != static_cast<ssize_t>(entry.size())) _exit(4);
        // This save has not replaced the file yet, but the one before it has: the test
        // counts on that when it waits for a second byte.
        if (name == skirmbox::JSONScript::kFileName) (void)!::write(savePipe, "s", 1);
        return std::nullopt;
    });
    static const char* const kKinds[] = {"box", "bigBox", "megabox"};
    for (unsigned n = 0;; ++n) game.openBox(kKinds[n % 3]);
}
