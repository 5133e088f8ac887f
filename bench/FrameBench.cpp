// Drawing one frame off-screen at 1080 x 1920 with the renderer `skirmbox shot` uses (SDL's
// software renderer on a picture in memory, sdl::OffScreen), beside an empty frame (clear
// and present) of the same renderer and size. Every screen the README's pictures show is
// drawn (docs/shots/*.skirm), and two that hold more: the collection with all 54 characters
// owned and the pass track with every tier reached. Each reports how many objects it shows
// (`shown`: active with all their parents, as the view walks them), how many of those lie
// inside the screen and their scroll view's window (`in_view`), and its time in empty frames
// (`x_empty`, when EmptyFrame ran in the same run). Every screen's frame, dialogs and the
// reveal's views included, is held to 4 empty frames, a ratio FrameBesideEmpty measures with
// the two taken in turns (this machine's speed drifts); `holds` says whether it does.
//
// A frame here is a steady frame, as the window draws them while something moves: the art
// and text were painted into textures by the first frame (that first frame of a screen is
// `FirstFrame`, for information) and the frame composes them.
#include "bench/TempDir.h"
#include "engine/Json.h"
#include "engine/SceneObject.h"
#include "engine/Style.h"
#include "frontend/headless/ScriptRunner.h"
#include "frontend/sdl/Art.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/OffScreen.h"
#include "frontend/sdl/SceneView.h"
#include "frontend/sdl/Sdl.h"
#include "frontend/headless/ContentLoader.h"
#include "scene/Content.h"
#include "scene/GameScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using skirmbox::headless::ScriptRunner;
namespace sdl = skirmbox::sdl;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr double kFrameSeconds = 1.0 / 60;
// Every screen's steady frame is held to this many empty frames.
constexpr double kHeldRatio = 4;

// The first lines of every picture script: past the policy and the name, on the main menu.
const char* const kPastFirstRun = "start\n"
                                  "call startPanelManager.AcceptPolitical\n"
                                  "type startPanelManager.textName \"Robin\"\n"
                                  "call startPanelManager.PastName\n";

std::string collectionAllOwned()
{
    std::string s = kPastFirstRun;
    s += "wait 3\n";
    for (int i = 0; i < 54; ++i) s += "set /saveSkirmers/" + std::to_string(i) + "/IGetSkirmer true\n";
    s += "quit\nrestart\nwait 3\ntap mainManager.CollectionButton\nwait 1\n";
    return s;
}

std::string passTrackAllReached()
{
    std::string s = kPastFirstRun;
    s += "wait 3\nset /gems 400\nset /SaveToken 100000\ntap mainManager.PassSummary\ntap skirmPassManager.PassOffer\n"
         "tap skirmPassManager.PassBuy\nhide skirmPassManager.PassPurchase\nwait 1\n";
    return s;
}

struct ScreenScript {
    std::string name, text;
};

std::vector<ScreenScript> screens()
{
    std::vector<ScreenScript> out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SKIRMBOX_SHOTS_DIR))
        if (entry.path().extension() == ".skirm") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        out.push_back({file.stem().string(), text.str()});
    }
    out.push_back({"collection-all-owned", collectionAllOwned()});
    out.push_back({"pass-track-all-reached", passTrackAllReached()});
    return out;
}

const engine::Json& contentDocument() { return skirmbox::headless::builtInContentDocument(); }

// Fonts need SDL_ttf for the whole run; the software renderer on a surface needs no video.
struct Ttf {
    Ttf()
    {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("fonts: ") + TTF_GetError());
    }
    ~Ttf() { TTF_Quit(); }
};

// The picture and renderer `skirmbox shot` draws with, at 1080 x 1920.
class OffScreen : public sdl::OffScreen {
public:
    OffScreen() : sdl::OffScreen(kWidth, kHeight)
    {
        if (!ok()) throw std::runtime_error(error());
    }
};

// A screen left by its script, with the objects it shows counted.
class Screen {
public:
    explicit Screen(const ScreenScript& script)
        : runner_(discarded_, errors_, dir_.path(), contentDocument())
    {
        std::istringstream in(script.text);
        if (runner_.run(in) != 0 || !runner_.game()) throw std::runtime_error(script.name + ": the script failed: " + errors_.str());
        count(runner_.game()->scene().root(), 0, 0, {0, 0, sdl::SceneView::kDesignWidth, sdl::SceneView::kDesignHeight});
    }
    skirmbox::GameScene& game() const { return *runner_.game(); }
    int shown() const { return shown_; }
    int inView() const { return inView_; }

private:
    // Design space, scroll views at their start (as a screen opens), transitions over.
    void count(const engine::SceneObject& o, float x, float y, const engine::Rect& clip)
    {
        if (!o.active()) return;
        const engine::Rect r{x + o.layout.x, y + o.layout.y, o.layout.w, o.layout.h};
        ++shown_;
        const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
        const float x1 = std::min(r.x + r.w, clip.x + clip.w), y1 = std::min(r.y + r.h, clip.y + clip.h);
        if (x1 > x0 && y1 > y0) ++inView_;
        engine::Rect inner = clip;
        if (o.style.scrollsX || o.style.scrollsY) inner = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        for (const auto& child : o.children()) count(*child, r.x, r.y, inner);
    }

    skirmbox::bench::TempDir dir_;
    std::ostringstream discarded_, errors_;
    ScriptRunner runner_;
    int shown_ = 0, inView_ = 0;
};

// The empty frame's time, measured by EmptyFrame (which runs first), for the frames' ratio.
double g_emptyFrameSeconds = 0;

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The baseline: clear and present.
void drawEmptyFrame(SDL_Renderer* renderer)
{
    SDL_SetRenderDrawColor(renderer, 0x0e, 0x08, 0x26, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

// A screen left by its script and the view drawing it off-screen, its first frame drawn (which
// paints its art and text once, as a screen's first frame does in the window).
class DrawnScreen {
public:
    explicit DrawnScreen(const ScreenScript& script)
        : shown_(script), art_(&shown_.game().content(), &fonts_), view_(shown_.game().scene(), picture_.renderer(), fonts_, art_)
    {
        view_.setTextureFormats(sdl::OffScreen::textureFormats());
        view_.setPictureDrawnInto(picture_.picture());
        drawNext();
    }
    SDL_Renderer* renderer() const { return picture_.renderer(); }
    const Screen& screen() const { return shown_; }
    // A steady frame, a sixtieth of a second after the one before.
    void drawNext()
    {
        view_.draw(now_);
        SDL_RenderPresent(picture_.renderer());
        now_ += kFrameSeconds;
    }

private:
    Ttf ttf_;
    OffScreen picture_;
    Screen shown_;
    sdl::Fonts fonts_;
    sdl::Art art_;
    sdl::SceneView view_;
    double now_ = 0;
};

void EmptyFrame(benchmark::State& state)
{
    Ttf ttf;
    OffScreen screen;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) drawEmptyFrame(screen.renderer());
    g_emptyFrameSeconds = secondsSince(start) / static_cast<double>(state.iterations());
}

void Frame(benchmark::State& state, const ScreenScript& script)
{
    DrawnScreen drawn(script);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) drawn.drawNext();
    // The frame's time in empty frames: the ratio held to 4 for the busiest screen.
    if (g_emptyFrameSeconds > 0) state.counters["x_empty"] = secondsSince(start) / static_cast<double>(state.iterations()) / g_emptyFrameSeconds;
    state.counters["shown"] = drawn.screen().shown();
    state.counters["in_view"] = drawn.screen().inView();
}

// The ratio itself, with the machine's drift left out: empty frames and frames of the screen
// taken in turns on the same picture, each timed. The iteration's time is the screen's frame.
void FrameBesideEmpty(benchmark::State& state, const ScreenScript& script)
{
    DrawnScreen drawn(script);
    double emptySeconds = 0, frameSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        drawEmptyFrame(drawn.renderer());
        emptySeconds += secondsSince(start);
        start = std::chrono::steady_clock::now();
        drawn.drawNext();
        const double frame = secondsSince(start);
        frameSeconds += frame;
        state.SetIterationTime(frame);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["empty_us"] = emptySeconds / n * 1e6;
    state.counters["x_empty"] = frameSeconds / emptySeconds;
    state.counters["holds"] = frameSeconds / emptySeconds <= kHeldRatio ? 1 : 0;
    state.counters["shown"] = drawn.screen().shown();
}

// For information: a screen's very first frame, which paints every picture and text it shows.
void FirstFrame(benchmark::State& state, const ScreenScript& script)
{
    Ttf ttf;
    OffScreen screen;
    Screen shown(script);
    sdl::Fonts fonts;
    sdl::Art art(&shown.game().content(), &fonts);
    for (auto _ : state) {
        sdl::SceneView view(shown.game().scene(), screen.renderer(), fonts, art);
        view.setTextureFormats(sdl::OffScreen::textureFormats());
        view.setPictureDrawnInto(screen.picture());
        view.draw(0);
        SDL_RenderPresent(screen.renderer());
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark("EmptyFrame", EmptyFrame)->Unit(benchmark::kMicrosecond);
    static const std::vector<ScreenScript> all = screens();
    for (const ScreenScript& s : all)
        benchmark::RegisterBenchmark(("Frame/" + s.name).c_str(), [&s](benchmark::State& state) { Frame(state, s); })
            ->Unit(benchmark::kMicrosecond);
    for (const ScreenScript& s : all)
        benchmark::RegisterBenchmark(("FrameBesideEmpty/" + s.name).c_str(), [&s](benchmark::State& state) { FrameBesideEmpty(state, s); })
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
    for (const ScreenScript& s : all)
        if (s.name == "collection-all-owned" || s.name == "main-menu" || s.name == "loading")
            benchmark::RegisterBenchmark(("FirstFrame/" + s.name).c_str(), [&s](benchmark::State& state) { FirstFrame(state, s); })
                ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
