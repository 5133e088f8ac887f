#pragma once
// The platform services as the script runner plays them: sounds, adverts and the browser
// are recorded as output lines; the script answers for the advertising service.
#include "engine/Adverts.h"
#include "engine/AudioOutput.h"
#include "engine/Browser.h"

#include <functional>
#include <string>

namespace skirmbox::headless {

using Emit = std::function<void(const std::string&)>;

class ScriptAudio : public engine::AudioOutput {
public:
    static constexpr double kClipSeconds = 1.0; // every clip lasts a second without a mixer

    explicit ScriptAudio(Emit emit) : emit_(std::move(emit)) {}
    void play(const std::string& source, const std::string& clip, engine::PlayMode mode) override;
    void stop(const std::string&) override {}
    void setListenerEnabled(bool) override {}
    double clipSeconds(const std::string&) const override { return kClipSeconds; }

private:
    Emit emit_;
};

class ScriptAdverts : public engine::AdService {
public:
    explicit ScriptAdverts(Emit emit) : emit_(std::move(emit)) {}
    void setListener(engine::AdListener* listener) override { listener_ = listener; }
    void initialize(const std::string& gameId, engine::AdTestMode mode) override;
    bool isReady() const override { return ready_; }
    void show(const std::string& placement) override { emit_("ad: show " + placement); }

    void setReady(bool ready) { ready_ = ready; }
    engine::AdListener* listener() const { return listener_; }
    const std::string& gameId() const { return gameId_; }

private:
    Emit emit_;
    engine::AdListener* listener_ = nullptr;
    std::string gameId_;
    bool ready_ = true;
};

class ScriptBrowser : public engine::Browser {
public:
    explicit ScriptBrowser(Emit emit) : emit_(std::move(emit)) {}
    void open(const std::string& address) override { emit_("url: " + address); }

private:
    Emit emit_;
};

} // namespace skirmbox::headless
