#pragma once
// Layout rectangle in the portrait design space (1080 x 1920), relative to the parent.
// Game code never reads it; the renderer does.
namespace engine {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

} // namespace engine
