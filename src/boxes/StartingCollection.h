#pragma once
// The characters as the player profile holds them when the scene starts, made without a
// scene from the content's character records and a save record. It owns one record per
// character; every character the save marks as owned moves, in the save's order, from the
// list of all characters (its slot left null) to the owned list, exactly as the profile
// does. The balance simulator starts its copies from it, as the odds screen starts from the
// profile itself. Not copyable: the lists point into the records.
#include "state/SaveRecord.h"
#include "state/Skirmer.h"

#include <memory>
#include <vector>

namespace skirmbox {

class StartingCollection {
public:
    StartingCollection(const std::vector<Skirmer>& authored, const SaveSkirmerList& save);
    StartingCollection(const StartingCollection&) = delete;
    StartingCollection& operator=(const StartingCollection&) = delete;

    const std::vector<Skirmer*>& all() const { return all_; }
    const std::vector<Skirmer*>& owned() const { return owned_; }
    const SaveSkirmerList& save() const { return save_; }
    std::size_t characterCount() const { return records_.size(); }

private:
    std::vector<std::unique_ptr<Skirmer>> records_;
    std::vector<Skirmer*> all_;
    std::vector<Skirmer*> owned_;
    SaveSkirmerList save_;
};

} // namespace skirmbox
