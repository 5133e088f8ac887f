#pragma once
// The marks that say where each reward of the trophy road and the pass stands, alike on both
// tracks: a padlock while it is out of reach (too few trophies or pass tokens, or a bought
// reward before the pass is bought), a green check once claimed, and neither while it waits
// to be claimed. Read from the save record at every frame while the track is shown. (The
// road's check and the padlock of the pass not yet bought are the game's own marks; these
// stand beside them, in the same place.)
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"

#include <cstdint>
#include <string>
#include <vector>

namespace skirmbox {

class ClaimMarks : public engine::Component {
public:
    ClaimMarks() : engine::Component("ClaimMarks") {}

    enum class Track { Road, PassFree, PassBought };
    struct Mark {
        Track track = Track::Road;
        std::string id;            // the road slot's or pass tier's
        std::int32_t reachedAt = 0; // trophies or pass tokens
        engine::SceneObject* lock = nullptr;
        engine::SceneObject* check = nullptr; // none where the game shows its own
    };

    engine::Ref<JSONScript> jsonScript{"ClaimMarks.jsonScript"};
    std::vector<Mark> marks;

    void onShown() override { update(); } // up to date from the first picture
    void update() override;
};

} // namespace skirmbox
