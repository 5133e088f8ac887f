// Loaded into a program with LD_PRELOAD by bench/measure-frames.sh: writes the wall-clock
// time of every SDL_RenderPresent, once it has returned, to the file named by
// SKIRMBOX_PRESENT_LOG ("present NANOSECONDS" lines), so that a window's frames are timed
// from outside, beside the times the taps were sent.
#include <SDL.h>

#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long wallNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

std::FILE* presentLog()
{
    static std::FILE* out = [] {
        const char* path = std::getenv("SKIRMBOX_PRESENT_LOG");
        std::FILE* f = path ? std::fopen(path, "w") : nullptr;
        if (f) std::setvbuf(f, nullptr, _IOFBF, 1 << 20); // no write inside a frame
        return f;
    }();
    return out;
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    if (std::FILE* out = presentLog()) std::fprintf(out, "present %lld\n", wallNanoseconds());
}
