#pragma once
// The advertising service in the window: a stand-in of ours behind the engine's interface,
// so that a real network's SDK could replace it. It is ready a moment after it is
// initialised; showing a placement covers the screen with one of our own house adverts for
// five seconds, on the scene's advert screen, with a countdown and a close control. Watched to the end it reports the
// advert finished; closed early, skipped. Every notification runs through the dispatch
// point. The game id it is given is kept but never written anywhere.
#include "engine/Adverts.h"
#include "engine/Dispatcher.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skirmbox::sdl {

class HouseAdverts : public engine::AdService {
public:
    using Clock = std::function<std::uint64_t()>; // milliseconds, never going back

    static constexpr std::uint64_t kReadyAfterMs = 800;
    static constexpr std::uint64_t kAdvertMs = 5000;

    // `placements` are announced ready once the service is; others are answered when shown.
    HouseAdverts(const engine::Dispatcher& dispatcher, Clock clock, std::vector<std::string> placements);

    void setListener(engine::AdListener* listener) override { listener_ = listener; }
    // The screen the adverts show on; its close control ends the advert.
    void setScreen(engine::AdvertOverlay* screen);
    void initialize(const std::string& gameId, engine::AdTestMode mode) override;
    bool isReady() const override;
    void show(const std::string& placement) override;

    // Sends what has become due (ready, the end of an advert); the window calls it each turn.
    void update();
    // When `update` next has something to do, or nullopt.
    std::optional<std::uint64_t> nextDueMs() const;

    struct Overlay {
        std::string placement;
        int secondsLeft = 0;
        int advert = 0; // which of our house adverts is showing
    };
    // The advert on screen, if any.
    std::optional<Overlay> overlay() const;
    // The player closed the advert: skipped if early, finished if it had run its time.
    void close();


private:
    void finish(engine::AdResult result);
    void notify(const char* what, const std::function<void(engine::AdListener&)>& call);
    // Brings the screen in line with the advert showing, if any.
    void refreshScreen();

    const engine::Dispatcher& dispatcher_;
    Clock clock_;
    std::vector<std::string> placements_;
    engine::AdListener* listener_ = nullptr;
    engine::AdvertOverlay* screen_ = nullptr;
    int presentedSeconds_ = -1; // what the screen shows, -1 for nothing
    bool initialized_ = false;
    std::string gameId_; // a deployment setting: never logged
    std::uint64_t readyAt_ = 0;
    bool announced_ = false;
    std::optional<std::string> showing_;
    std::uint64_t shownAt_ = 0;
    int shownCount_ = 0;
};

} // namespace skirmbox::sdl
