#pragma once
// One named sound: a clip under the name that buttons play it by.
#include "engine/Inspect.h"
#include "engine/Sprite.h"

#include <string>

namespace skirmbox {

struct Source {
    engine::AudioClip audioClip;
    std::string nameSource;

    void inspect(engine::Fields& f) { f.add("audioClip", audioClip).add("nameSource", nameSource); }
};

} // namespace skirmbox
