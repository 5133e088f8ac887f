#pragma once
// A platform for unit tests: a temporary data directory, a log that keeps its lines, and
// services that record what was asked of them.
#include "engine/PlatformServices.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace skirmbox::testing {

class NullAudio : public engine::AudioOutput {
public:
    std::vector<std::string> played;
    void play(const std::string& source, const std::string& clip, engine::PlayMode) override { played.push_back(source + " " + clip); }
    void stop(const std::string&) override {}
    void setListenerEnabled(bool) override {}
    double clipSeconds(const std::string&) const override { return 1.0; }
};

class NullAdverts : public engine::AdService {
public:
    void setListener(engine::AdListener*) override {}
    void initialize(const std::string&, engine::AdTestMode) override {}
    bool isReady() const override { return true; }
    void show(const std::string&) override {}
};

class NullBrowser : public engine::Browser {
public:
    void open(const std::string&) override {}
};

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "skirmbox-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct TestPlatform {
    TempDir temp;
    std::vector<std::string> lines;
    engine::DataDir dataDir{temp.path()};
    engine::PlatformServices services{[this](std::string_view line) { lines.emplace_back(line); }, dataDir};
    NullAudio audio;
    NullAdverts adverts;
    NullBrowser browser;
    engine::Platform platform = services.platform(audio, adverts, browser);
    const engine::Dispatcher& dispatcher = services.dispatcher();
    engine::Scheduler& scheduler = services.scheduler();
};

} // namespace skirmbox::testing
