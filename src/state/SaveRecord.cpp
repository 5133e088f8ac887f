#include "state/SaveRecord.h"

#include "engine/Inspect.h"
#include "state/SaveFields.h"

namespace skirmbox {
namespace {

// Scripts see a record's fields under the file's keys.
template <class Record>
void inspectSaveFields(Record& r, engine::Fields& f)
{
    forEachSaveField<Record>([&](const auto& field) { f.add(field.key, r.*field.member); });
}

} // namespace

void SaveSkirmPass::inspect(engine::Fields& f) { inspectSaveFields(*this, f); }
void SaveSkirmer::inspect(engine::Fields& f) { inspectSaveFields(*this, f); }
void SaveTrophyRoad::inspect(engine::Fields& f) { inspectSaveFields(*this, f); }
void SaveSkirmerList::inspect(engine::Fields& f) { inspectSaveFields(*this, f); }

} // namespace skirmbox
