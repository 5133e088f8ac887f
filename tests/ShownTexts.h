#pragma once
// What a part of the scene says to the player: the texts of its shown labels, in the
// order they lie in the scene, and a text's lines.
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

#include <sstream>
#include <string>
#include <vector>

namespace skirmbox::testing {

inline std::vector<std::string> shownTexts(const engine::SceneObject& part)
{
    std::vector<std::string> texts;
    for (const auto& child : part.children()) {
        if (!child->shown()) continue;
        if (const auto* text = dynamic_cast<const engine::TextLabel*>(child.get()); text && !text->text.empty()) texts.push_back(text->text);
        for (std::string& inner : shownTexts(*child)) texts.push_back(std::move(inner));
    }
    return texts;
}

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace skirmbox::testing
