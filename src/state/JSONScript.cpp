#include "state/JSONScript.h"

#include "engine/RuntimeError.h"
#include "state/SaveCodec.h"

namespace skirmbox {

JSONScript::JSONScript(SaveSkirmerList initial) : engine::Component("JSONScript"), saveSkirmerList(std::move(initial))
{
    expose("Save", &JSONScript::Save);
}

void JSONScript::Save()
{
    if (!keptAsideWhenDue()) {
        reportOutcome(true);
        return;
    }
    if (auto failure = platform().dataDir.tryReplace(kFileName, writeSave(saveSkirmerList))) {
        platform().log.error("save: " + *failure +
                             (quitting_ ? "; the game is closing, so the progress since the last save is lost"
                                        : "; the progress is kept and saved again at the next chance"));
        reportOutcome(true);
        return;
    }
    ++saves_;
    reportOutcome(false);
}

void JSONScript::onQuit()
{
    quitting_ = true;
    Save();
}

void JSONScript::reportOutcome(bool failing)
{
    failing_ = failing;
    if (onSaveOutcome) onSaveOutcome(failing);
}

bool JSONScript::keptAsideWhenDue()
{
    if (!asideDue_) return true;
    const engine::DataDir& dir = platform().dataDir;
    try {
        if (dir.exists(kFileName))
            platform().log.write(std::string("save: ") + kFileName + " kept aside as " + dir.keepAside(kFileName, *asideDue_));
        asideDue_.reset();
        return true;
    } catch (const engine::RuntimeError& e) {
        platform().log.error(std::string("save: not saved: ") + kFileName + " must be kept aside before it is written over, and " +
                             e.what() + "; tried again at the next save");
        return false;
    }
}

void JSONScript::Load()
{
    const engine::DataDir& dir = platform().dataDir;
    std::string problem;
    std::optional<SaveSkirmerList> loaded;
    try {
        const std::optional<std::string> text = dir.read(kFileName);
        if (!text) throw engine::RuntimeError(std::string("save: ") + kFileName + " is missing; going on with the initial record");
        loaded = parseSave(*text, problem);
    } catch (const engine::RuntimeError& e) {
        if (!dir.exists(kFileName)) throw;
        problem = e.what();
    }
    if (loaded) {
        saveSkirmerList = std::move(*loaded);
        return;
    }
    std::string aside;
    try {
        aside = "kept aside as " + dir.keepAside(kFileName, "unreadable");
    } catch (const engine::RuntimeError& e) {
        // Not written over until it has been kept aside: every save tries that first.
        asideDue_ = "unreadable";
        aside = std::string("it cannot be kept aside yet (") + e.what() + ") and is not written over until it is";
    }
    throw engine::RuntimeError(std::string("save: ") + kFileName + ": " + problem + "; " + aside + "; going on with the initial record");
}

void JSONScript::awake()
{
    engine::Preferences& preferences = platform().preferences;
    const bool marked = preferences.has(kMarker);
    // A save file there without the marker (the preferences were lost or broken) was still
    // written by the game: one that reads is the player's progress, and is loaded.
    if (marked || platform().dataDir.exists(kFileName)) {
        Load();
        if (!marked) {
            platform().log.write(std::string("save: ") + kFileName + " found without the save marker; loaded, and the marker written again");
            preferences.set(kMarker, 1);
        }
        return;
    }
    preferences.set(kMarker, 1);
    Save();
}

} // namespace skirmbox
