#pragma once
// Where the content document comes from: the built-in one, or a file given with
// --content. Problems come back as "content: ..." lines.
#include "engine/JsonFwd.h"
#include "scene/Content.h"

#include <optional>
#include <string>
#include <vector>

namespace skirmbox::app {

// The parsed document, or nullopt with the problems.
std::optional<engine::Json> loadContentDocument(const std::optional<std::string>& file, std::vector<std::string>& problems);

// Reads and checks the document; the problems, each as a "content: ..." line.
std::vector<std::string> validateContentDocument(const engine::Json& document);
// The same, keeping what was read: the content, or nullopt with the problems.
std::optional<Content> readCheckedContent(const engine::Json& document, std::vector<std::string>& problems);

} // namespace skirmbox::app
