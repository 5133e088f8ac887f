#pragma once
// Places each marker over the end of its bar's fill, centred on the bar (the trophy road's
// count of trophies where the road's fill stops), every frame while they are shown. Layout
// only: it moves where the markers are drawn and reads nothing else of the scene.
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <utility>
#include <vector>

namespace skirmbox {

class MarkersOnBars : public engine::Component {
public:
    MarkersOnBars() : engine::Component("MarkersOnBars") {}

    // A marker and the slider it stands on, both children of the same panel.
    std::vector<std::pair<engine::SceneObject*, const engine::Slider*>> markers;

    void onShown() override { update(); }
    void update() override
    {
        for (auto [marker, bar] : markers) {
            const float span = bar->max() - bar->min();
            const float filled = span > 0 ? (bar->value() - bar->min()) / span : 1.0f;
            marker->layout.x = bar->layout.x + bar->layout.w * filled - marker->layout.w / 2;
            marker->layout.y = bar->layout.y + bar->layout.h / 2 - marker->layout.h / 2;
        }
    }
};

} // namespace skirmbox
