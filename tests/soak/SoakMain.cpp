// A long soak: 100,000 box openings with every save discarded instead of written. It must
// end with no leak (LeakSanitizer checks at exit) and with a resident memory that does not
// grow after the first thousand openings. AddressSanitizer's quarantine of freed memory
// would look like growth, so this program runs with it off.
#include "frontend/headless/HeadlessGame.h"
#include "state/JSONScript.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0:detect_leaks=1"; }

namespace {

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

int main(int argc, char** argv)
{
    const long openings = argc > 1 ? std::atol(argv[1]) : 100000;
    constexpr long kWarmUp = 1000;
    constexpr long kAllowedGrowthKiB = 2048; // allocator noise, not a trend
    std::string pattern = (std::filesystem::temp_directory_path() / "skirmbox-soak-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    long grown = 0;
    {
        skirmbox::headless::HeadlessGame game(dir);
        game.dataDir().setWrites(engine::DataDir::Writes::Discarded);
        static const char* const kKinds[] = {"box", "bigBox", "megabox"};
        long afterWarmUp = 0;
        for (long n = 0; n < openings; ++n) {
            game.openBox(kKinds[n % 3]);
            if (n + 1 == kWarmUp) afterWarmUp = residentKiB();
        }
        grown = residentKiB() - afterWarmUp;
        std::printf("%ld openings, %llu saves discarded, resident memory %ld KiB, grown by %ld KiB after %ld openings\n",
                    openings, static_cast<unsigned long long>(game.store().saveCount()), residentKiB(), grown, kWarmUp);
        for (const std::string& line : game.logLines())
            if (line.rfind("error:", 0) == 0) {
                std::printf("unexpected: %s\n", line.c_str());
                return 1;
            }
    }
    std::filesystem::remove_all(dir);
    if (openings > kWarmUp && grown > kAllowedGrowthKiB) {
        std::printf("resident memory grew by %ld KiB\n", grown);
        return 1;
    }
    return 0;
}
