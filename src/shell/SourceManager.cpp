#include "shell/SourceManager.h"

namespace skirmbox {

SourceManager::SourceManager() : engine::Component("SourceManager")
{
    expose("PlaySource", &SourceManager::PlaySource);
}

void SourceManager::PlaySource(const std::string& name)
{
    for (const Source& entry : sourcePlay) {
        if (entry.nameSource != name) continue;
        audioSource->clip = entry.audioClip;
        audioSource->play();
    }
}

} // namespace skirmbox
