#include "frontend/sdl/GameSession.h"

#include "frontend/sdl/GameWindow.h"
#include "frontend/sdl/PictureStore.h"
#include "frontend/sdl/SceneView.h"
#include "scene/GameScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace skirmbox::sdl {
namespace {

// The placements the game's adverts component asks for; announced ready with the service.
const std::vector<std::string> kPlacements = {"Rewarded_Android", "Interstitial_Android"};
constexpr std::uint64_t kFrameMs = 16; // a frame every 1/60 s while something moves
constexpr double kPaintAheadSeconds = 0.006;
constexpr std::uint64_t kLightFrameMs = 6; // a turn this short leaves room for a picture before the next

// The window's icon: the mega box, drawn like everything else.
void setIcon(SDL_Window* window, const Art& art)
{
    const Canvas icon = art.paint("reward/megabox", 128, 128);
    std::vector<std::uint8_t> pixels = icon.rgba();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 128, 128, 32, 128 * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

GameSession::GameSession(const Content& content, engine::DataDir& dataDir, const std::filesystem::path& settingsFile,
                         SDL_Window* window, SDL_Renderer* renderer, PictureStore* pictures)
    : content_(content), window_(window), renderer_(renderer),
      services_([](std::string_view line) {
          SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(line.size()), line.data());
      }, dataDir, SDL_GetPerformanceCounter()),
      audio_(&content, services_.log()), adverts_(services_.dispatcher(), [] { return SDL_GetTicks64(); }, kPlacements),
      browser_(services_.log()), platform_(services_.platform(audio_, adverts_, browser_, adsGameIdFrom(settingsFile, services_.log()))),
      art_(&content, &fonts_)
{
    startMs_ = SDL_GetTicks64();
    game_ = std::make_unique<GameScene>(platform_, content_);
    view_ = std::make_unique<SceneView>(game_->scene(), renderer_, fonts_, art_);
    view_->setWindow(window_);
    view_->setPictureStore(pictures);
    adverts_.setScreen(&game_->advertOverlay());
}

GameSession::~GameSession()
{
    SDL_SetEventFilter(nullptr, nullptr);
    adverts_.setScreen(nullptr);
    view_.reset();
    game_.reset();
}

void GameSession::run(std::chrono::steady_clock::time_point started)
{
    start(started);
    while (pass(Waiting::Sleep)) {
    }
    std::lock_guard lock(mutex_);
    quitOnce();
}

void GameSession::start(std::chrono::steady_clock::time_point started)
{
    SDL_SetEventFilter(&GameSession::filter, this);
    {
        std::lock_guard lock(mutex_);
        game_->start();
        draw();
    }
    const auto firstFrame = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    services_.log().write("first frame drawn " + std::to_string(firstFrame.count()) + " ms after start");
    setIcon(window_, art_);
    audio_.prepare(); // the loading screen is up; the music starts when it ends
    const SceneView::TextureFormats& formats = view_->textureFormats();
    warmUp_ = std::make_unique<DrawingWarmUp>(renderer_, formats.art, formats.text, formats.screen);
    lastPassMs_ = SDL_GetTicks64();
}

bool GameSession::step()
{
    if (!pass(Waiting::Poll)) {
        std::lock_guard lock(mutex_);
        quitOnce();
        return false;
    }
    return true;
}

bool GameSession::pass(Waiting waiting)
{
    if (quit_) return false;
    if (held_ && held_()) return true;
    const long long timeout = wait();
    const std::uint64_t sleptFrom = waiting == Waiting::Sleep ? SDL_GetTicks64() : lastPassMs_;
    SDL_Event event;
    bool got = false;
    if (waiting == Waiting::Sleep)
        got = timeout < 0 ? SDL_WaitEvent(&event) != 0
                          : SDL_WaitEventTimeout(&event, static_cast<int>(std::min<long long>(timeout, 1'000'000))) != 0;
    else
        got = SDL_PollEvent(&event) != 0;
    // While nothing at all was due the game's clock stands still: an idle hour is not an
    // hour of frames to catch up.
    lastPassMs_ = SDL_GetTicks64();
    if (timeout < 0) pausedMs_ += lastPassMs_ - sleptFrom;
    // Stepped at every animation frame, a turn waits for its time as a sleep would; a moving
    // picture takes every frame the page gives, which paces it.
    if (waiting == Waiting::Poll && !got && !busy_ && timeout != 0) return true;
    std::lock_guard lock(mutex_);
    bool input = false;
    if (got) {
        input |= handle(event);
        while (!quit_ && SDL_PollEvent(&event)) input |= handle(event);
    }
    if (quit_) return false;
    turn(input);
    return true;
}

double GameSession::nowSeconds() const { return static_cast<double>(SDL_GetTicks64() - startMs_) / 1000.0; }

engine::Ticks GameSession::engineNow() const
{
    return engine::secondsToTicks(static_cast<double>(SDL_GetTicks64() - startMs_ - pausedMs_) / 1000.0);
}

// Milliseconds to sleep before the next turn, or -1 to sleep until an event.
long long GameSession::wait() const
{
    const std::uint64_t now = SDL_GetTicks64();
    if (busy_) return static_cast<long long>(std::max<std::uint64_t>(lastFrameMs_ + kFrameMs, now) - now);
    if (workingAhead_) return 0;
    std::uint64_t due = std::numeric_limits<std::uint64_t>::max();
    const engine::Ticks next = services_.scheduler().nextDue();
    if (next != std::numeric_limits<engine::Ticks>::max()) {
        const double seconds = engine::ticksToSeconds(std::max<engine::Ticks>(next, 0));
        due = startMs_ + pausedMs_ + static_cast<std::uint64_t>(std::ceil(seconds * 1000.0));
    }
    if (const auto advert = adverts_.nextDueMs()) due = std::min(due, *advert);
    const double blink = view_->nextBlink(nowSeconds());
    if (blink >= 0) due = std::min(due, startMs_ + static_cast<std::uint64_t>(std::ceil(blink * 1000.0)));
    if (due == std::numeric_limits<std::uint64_t>::max()) return -1;
    return static_cast<long long>(due > now ? due - now : 0);
}

bool GameSession::handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT) {
        quitOnce();
        quit_ = true;
        return false;
    }
    if (event.type == SDL_WINDOWEVENT) {
        dirty_ = true;
        return true;
    }
    return view_->handle(event, nowSeconds());
}

// One turn: the game's frames and due timers up to now, then a redraw if anything changed.
void GameSession::turn(bool input)
{
    const std::uint64_t began = SDL_GetTicks64();
    game_->scene().runUntil(std::max(engineNow(), services_.scheduler().now()));
    adverts_.update();
    const bool moving = view_->animate(nowSeconds());
    // Against the scene as the last turn left it (input since then draws anyway): one
    // digest of the tree per turn.
    const std::uint64_t digest = view_->fingerprint();
    const bool changed = digest != lastTurn_;
    lastTurn_ = digest;
    const bool blinkDue = view_->nextBlink(nowSeconds()) >= 0;
    if (changed || moving || input || dirty_ || blinkDue) draw();
    // Keep running frames while the game changes or the picture moves; otherwise sleep.
    busy_ = changed || moving || view_->moving();
    dirty_ = false;
    // A kind of drawing warmed up at each turn, while the loading screen is up. No frame due:
    // pictures of what is hidden are painted ahead, a few milliseconds at a time so that a
    // tap is not kept waiting (never between moving frames: one picture may take longer to
    // paint than a frame has), and without threads the sounds are made here.
    const bool warming = warmUp_ && warmUp_->step();
    if (!warming) warmUp_.reset();
    workingAhead_ = warming || (!busy_ && (view_->paintAhead(kPaintAheadSeconds) || audio_.prepareOne()));
    // Between moving frames, a picture named since (a reveal's portrait) in a light frame's
    // spare time: one is painted in a few milliseconds.
    if (busy_ && !warming && SDL_GetTicks64() - began < kLightFrameMs) view_->paintNamedAhead();
}

void GameSession::draw()
{
    // Frames are paced from start to start: timed from a frame's end, every frame would
    // wait its own drawing time on top of the 1/60 s.
    lastFrameMs_ = SDL_GetTicks64();
    view_->draw(nowSeconds());
    SDL_RenderPresent(renderer_);
}

void GameSession::quitOnce()
{
    if (quitDone_) return;
    quitDone_ = true;
    game_->scene().quit();
}

void GameSession::toBackground()
{
    std::lock_guard lock(mutex_);
    if (inBackground_) return;
    inBackground_ = true;
    game_->scene().background();
}

void GameSession::toForeground() { inBackground_ = false; }

// SDL calls this as events arrive, on phones from the system's own thread: the game
// saves here because the system may give it no time once it is in the background.
int GameSession::filter(void* self, SDL_Event* event)
{
    auto* session = static_cast<GameSession*>(self);
    switch (event->type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: session->toBackground(); break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: session->toForeground(); break;
    case SDL_APP_TERMINATING: {
        std::lock_guard lock(session->mutex_);
        session->quitOnce();
        break;
    }
    default: break;
    }
    return 1;
}

} // namespace skirmbox::sdl
