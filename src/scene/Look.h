#pragma once
// The game's look in one place. After the builders have made the scene, it gives every
// screen its background, every kind of object its style by name and role, and adds the
// purely decorative pieces (titles, captions, counter icons, price tags) that no
// component reads or changes. It never touches what the game plays with: active flags,
// texts the game writes, sprites, bindings. See Build.h for the conventions it follows.
#include "engine/Widgets.h"

namespace skirmbox {

struct Content;

void applyLook(engine::Panel& root, const Content& content);

} // namespace skirmbox
