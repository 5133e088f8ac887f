#pragma once
// The sound switch. The save record's `music` flag says whether sound is on; while it is
// off the app's one listener is disabled, which mutes everything, not only the music.
#include "engine/Widgets.h"
#include "state/JSONScript.h"
#include "state/SoundSettings.h"

#include <string>

namespace skirmbox {

class SettingsManager : public SoundSettings {
public:
    SettingsManager();

    engine::Ref<JSONScript> jsonScript{"SettingsManager.jsonScript"};
    engine::Ref<engine::AudioListener> audioLis{"SettingsManager.audioLis"};
    engine::Ref<engine::SceneObject> btnOn{"SettingsManager.btnOn"};
    engine::Ref<engine::SceneObject> btnOff{"SettingsManager.btnOff"};

    // Applies the saved switch without changing it.
    void PlayMusic() override;
    // "on" switches sound on; any other text switches it off. Saves.
    void MusicSettings(const std::string& value);

    void inspect(engine::Fields& f) override;

private:
    void showSwitch(bool on);
};

} // namespace skirmbox
