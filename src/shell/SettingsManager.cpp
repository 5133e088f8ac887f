#include "shell/SettingsManager.h"

#include "engine/Inspect.h"

namespace skirmbox {

SettingsManager::SettingsManager() : SoundSettings("SettingsManager")
{
    expose("PlayMusic", &SettingsManager::PlayMusic);
    expose("MusicSettings", &SettingsManager::MusicSettings);
}

void SettingsManager::showSwitch(bool on)
{
    if (on) {
        btnOn->show();
        btnOff->hide();
    } else {
        btnOn->hide();
        btnOff->show();
    }
}

void SettingsManager::PlayMusic()
{
    const bool on = jsonScript->saveSkirmerList.music;
    showSwitch(on);
    audioLis->setEnabled(on);
}

void SettingsManager::MusicSettings(const std::string& value)
{
    bool& music = jsonScript->saveSkirmerList.music;
    showSwitch(value == "on");
    music = value == "on";
    audioLis->setEnabled(music);
    jsonScript->Save();
}

void SettingsManager::inspect(engine::Fields& f)
{
    f.add("jsonScript", jsonScript).add("audioLis", audioLis).add("btnOn", btnOn).add("btnOff", btnOff);
}

} // namespace skirmbox
