#pragma once
// The content the command line names: the file given with --content, or the built-in
// document, loaded by frontend/headless/ContentLoader.h. Problems go to standard error, one
// "content: ..." line each, and nothing is given.
#include "engine/JsonFwd.h"
#include "scene/Content.h"

#include <optional>
#include <string>

namespace skirmbox::app {

// The document, checked but kept as a document (the script runner edits it before it reads).
std::optional<engine::Json> checkedContentDocument(const std::optional<std::string>& file);
// The content, read once and kept.
std::optional<Content> checkedContent(const std::optional<std::string>& file);

} // namespace skirmbox::app
