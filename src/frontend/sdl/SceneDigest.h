#pragma once
// A cheap digest of what the shown scene looks like, to tell whether a frame changed it:
// every shown object's drawn state and what of the input shows (scrolling, a pressed
// button, the focus).
#include <cstdint>

namespace engine {
class InputRouter;
class SceneObject;
} // namespace engine

namespace skirmbox::sdl {

std::uint64_t digestOf(const engine::SceneObject& root, const engine::InputRouter& input);
// One object's own drawn state and style, not its children's nor where it is placed.
std::uint64_t digestOfLook(const engine::SceneObject& object);

} // namespace skirmbox::sdl
