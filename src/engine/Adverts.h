#pragma once
// The advertising service as the game sees it. In the window a house-ad overlay plays
// it; in the script runner the script does.
#include <functional>
#include <string>

namespace engine {

enum class AdResult { Finished, Skipped, Failed };
enum class AdTestMode { Off, On };

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdReady(const std::string& placement) = 0;
    virtual void onAdError(const std::string& message) = 0;
    virtual void onAdStart(const std::string& placement) = 0;
    virtual void onAdFinish(const std::string& placement, AdResult result) = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void setListener(AdListener* listener) = 0;
    virtual void initialize(const std::string& gameId, AdTestMode mode) = 0;
    virtual bool isReady() const = 0;
    virtual void show(const std::string& placement) = 0;
};

// Where a stand-in advertising service shows its own adverts: a screen of the scene, over
// everything, that the player may close at any time.
class AdvertOverlay {
public:
    virtual ~AdvertOverlay() = default;
    // Shows the house's advert number `advert` (any number: they take turns) with
    // `secondsLeft` of it to go.
    virtual void present(int advert, int secondsLeft) = 0;
    virtual void dismiss() = 0;
    // Called when the player closes it.
    std::function<void()> onClose;
};

} // namespace engine
