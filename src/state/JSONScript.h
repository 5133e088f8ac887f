#pragma once
// The save store: owns the one save record of the run, loads it when created (or writes
// the initial record on a first run), and writes it whole whenever another component asks
// and once more when the app goes to the background or quits. Other components reach the
// record through `saveSkirmerList` on every access; after creation the record object is
// never replaced, so a reference into it stays valid.
#include "engine/Component.h"
#include "state/SaveRecord.h"

#include <cstdint>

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

    void awake() override;
    void onBackground() override { Save(); }
    void onQuit() override { Save(); }
    void inspect(engine::Fields& f) override { f.add("saveSkirmerList", saveSkirmerList); }

private:
    std::uint64_t saves_ = 0;
};

} // namespace skirmbox
