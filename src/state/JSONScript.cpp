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
    if (auto failure = platform().dataDir.tryReplace(kFileName, writeSave(saveSkirmerList))) {
        platform().log.error("save: " + *failure + "; the progress is kept and saved again at the next chance");
        return;
    }
    ++saves_;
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
    const std::string aside = dir.keepAside(kFileName, "unreadable");
    throw engine::RuntimeError(std::string("save: ") + kFileName + ": " + problem + "; kept aside as " + aside +
                               "; going on with the initial record");
}

void JSONScript::awake()
{
    engine::Preferences& preferences = platform().preferences;
    if (preferences.has(kMarker)) {
        Load();
        return;
    }
    preferences.set(kMarker, 1);
    // Without the marker the file should not exist; when it does (the preferences were
    // lost), it is kept aside rather than overwritten, so that no progress is lost.
    const engine::DataDir& dir = platform().dataDir;
    if (dir.exists(kFileName))
        platform().log.write(std::string("save: ") + kFileName + " found without the save marker; kept aside as " +
                             dir.keepAside(kFileName, "unmarked"));
    Save();
}

} // namespace skirmbox
