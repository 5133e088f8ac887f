#include "frontend/headless/ScriptPlatform.h"

namespace skirmbox::headless {

void ScriptAudio::play(const std::string& source, const std::string& clip, engine::PlayMode mode)
{
    emit_((mode == engine::PlayMode::FromStart ? "sound: " : "sound-once: ") + source + " " + clip);
}

void ScriptAdverts::initialize(const std::string& gameId, engine::AdTestMode)
{
    gameId_ = gameId;
}

} // namespace skirmbox::headless
