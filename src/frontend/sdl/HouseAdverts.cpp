#include "frontend/sdl/HouseAdverts.h"

namespace skirmbox::sdl {

HouseAdverts::HouseAdverts(const engine::Dispatcher& dispatcher, Clock clock, std::vector<std::string> placements)
    : dispatcher_(dispatcher), clock_(std::move(clock)), placements_(std::move(placements))
{
}

void HouseAdverts::setScreen(engine::AdvertOverlay* screen)
{
    if (screen_) screen_->onClose = {};
    screen_ = screen;
    presentedSeconds_ = -1;
    if (screen_) screen_->onClose = [this] { close(); };
}

void HouseAdverts::refreshScreen()
{
    if (!screen_) return;
    const auto shown = overlay();
    const int seconds = shown ? shown->secondsLeft : -1;
    if (seconds == presentedSeconds_) return;
    presentedSeconds_ = seconds;
    dispatcher_.run("advert screen", [&] {
        if (shown) screen_->present(shown->advert, shown->secondsLeft);
        else screen_->dismiss();
    });
}

void HouseAdverts::initialize(const std::string& gameId, engine::AdTestMode)
{
    gameId_ = gameId;
    initialized_ = true;
    announced_ = false;
    readyAt_ = clock_() + kReadyAfterMs;
}

bool HouseAdverts::isReady() const { return initialized_ && !showing_ && clock_() >= readyAt_; }

void HouseAdverts::notify(const char* what, const std::function<void(engine::AdListener&)>& call)
{
    if (engine::AdListener* listener = listener_) dispatcher_.run(std::string("advert ") + what, [&] { call(*listener); });
}

void HouseAdverts::show(const std::string& placement)
{
    if (!isReady()) {
        notify("error", [](engine::AdListener& l) { l.onAdError("no advert is ready yet"); });
        return;
    }
    showing_ = placement;
    shownAt_ = clock_();
    ++shownCount_;
    refreshScreen();
    notify("start", [&](engine::AdListener& l) { l.onAdStart(placement); });
}

void HouseAdverts::update()
{
    const std::uint64_t now = clock_();
    if (showing_ && now >= shownAt_ + kAdvertMs) finish(engine::AdResult::Finished);
    if (initialized_ && !announced_ && !showing_ && now >= readyAt_) {
        announced_ = true;
        for (const std::string& placement : placements_) notify("ready", [&](engine::AdListener& l) { l.onAdReady(placement); });
    }
    refreshScreen();
}

std::optional<std::uint64_t> HouseAdverts::nextDueMs() const
{
    if (showing_) {
        // Each second of the countdown, and its end.
        const std::uint64_t elapsed = clock_() - shownAt_;
        return shownAt_ + std::min(kAdvertMs, (elapsed / 1000 + 1) * 1000);
    }
    if (initialized_ && !announced_) return readyAt_;
    return std::nullopt;
}

std::optional<HouseAdverts::Overlay> HouseAdverts::overlay() const
{
    if (!showing_) return std::nullopt;
    const std::uint64_t elapsed = clock_() - shownAt_;
    const std::uint64_t left = elapsed >= kAdvertMs ? 0 : kAdvertMs - elapsed;
    return Overlay{*showing_, static_cast<int>((left + 999) / 1000), (shownCount_ - 1) % 3};
}

void HouseAdverts::close()
{
    if (!showing_) return;
    finish(clock_() >= shownAt_ + kAdvertMs ? engine::AdResult::Finished : engine::AdResult::Skipped);
}

void HouseAdverts::finish(engine::AdResult result)
{
    const std::string placement = *showing_;
    showing_.reset();
    // The next advert loads a moment later, and is announced again.
    readyAt_ = clock_() + kReadyAfterMs;
    announced_ = false;
    refreshScreen();
    notify("finish", [&](engine::AdListener& l) { l.onAdFinish(placement, result); });
}

} // namespace skirmbox::sdl
