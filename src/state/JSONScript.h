#pragma once
// The save store: owns the one save record of the run, loads it when created (or writes
// the initial record on a first run), and writes it whole whenever another component asks
// and once more when the app goes to the background or quits. Other components reach the
// record through `saveSkirmerList` on every access; after creation the record object is
// never replaced, so a reference into it stays valid.
//
// A save file is never written over while it holds progress that was not read: one that
// cannot be read is kept aside first (renamed beside it), and when even that fails (a
// read-only folder), every save tries again first and writes nothing until it succeeds.
#include "engine/Component.h"
#include "engine/Inspect.h"
#include "state/SaveRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace skirmbox {

class JSONScript : public engine::Component {
public:
    static constexpr const char* kFileName = "currentBaseSkirmer.json";
    static constexpr const char* kMarker = "SaveDataSkirmer";

    explicit JSONScript(SaveSkirmerList initial);

    SaveSkirmerList saveSkirmerList;

    // Replaces the save file with the record. A failed write is logged as an error and the
    // caller goes on: the record keeps every change, and the next save that succeeds
    // writes them all. (Ending the caller there would leave a reveal stage half booked, to
    // be booked twice on the next tap.)
    void Save();
    // Saves written since creation, for measurements.
    std::uint64_t saveCount() const { return saves_; }
    // Reads the file into the record. A missing or unreadable file raises the run-time
    // error; an unreadable one is first kept aside, so no later save can overwrite it.
    void Load();
    // Whether the last save failed: progress is in memory only.
    bool savesFailing() const { return failing_; }
    // Called after every save with whether it failed, so that the screen can say so.
    std::function<void(bool failing)> onSaveOutcome;

    void awake() override;
    void onBackground() override { Save(); }
    void onQuit() override;
    void inspect(engine::Fields& f) override { f.add("saveSkirmerList", saveSkirmerList); }

private:
    // Keeps the save file aside when it must be; false when it still cannot be.
    bool keptAsideWhenDue();
    void reportOutcome(bool failing);

    std::uint64_t saves_ = 0;
    bool failing_ = false;
    bool quitting_ = false;
    std::optional<std::string> asideDue_; // why the file on disk must be kept aside before a save
};

} // namespace skirmbox
