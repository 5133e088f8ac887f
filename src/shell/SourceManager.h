#pragma once
// The named sounds: buttons play a sound by its name through one shared audio source, so
// a new sound replaces the one playing.
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "shell/Source.h"

#include <string>
#include <vector>

namespace skirmbox {

class SourceManager : public engine::Component {
public:
    SourceManager();

    std::vector<Source> sourcePlay;
    engine::Ref<engine::AudioSource> audioSource{"SourceManager.audioSource"};

    // Every entry with the name restarts the source with its clip: with several entries of
    // one name the last is the one heard. An unknown name does nothing.
    void PlaySource(const std::string& name);

    void inspect(engine::Fields& f) override { f.add("sourcePlay", sourcePlay).add("audioSource", audioSource); }
};

} // namespace skirmbox
