#pragma once
// The content document, loaded the one way that the command line, the script runner, the
// simulator, the tools and the tests share: its text (a file given with --content, or the
// copy built into the binary), parsed with its nesting bounded, then read and checked in
// two passes (scene/ContentReader.cpp, scene/ContentChecks.cpp). Every problem comes back
// as a "content: ..." line naming its place; content is given only when there is none.
#include "engine/JsonFwd.h"
#include "scene/Content.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skirmbox::headless {

// `text` parsed as a content document; `name` says where it came from ("built-in content",
// a file's name) in the problem.
std::optional<engine::Json> parseContentDocument(std::string_view text, const std::string& name, std::vector<std::string>& problems);
// The document in `file` (a regular file, read whole up to DataDir::kMaxReadBytes), or the
// built-in one when there is no file.
std::optional<engine::Json> loadContentDocument(const std::optional<std::string>& file, std::vector<std::string>& problems);
// Both passes over a parsed document.
std::optional<Content> readCheckedContent(const engine::Json& document, std::vector<std::string>& problems);
// All of it: the content of `file`, or the built-in content.
std::optional<Content> loadContent(const std::optional<std::string>& file, std::vector<std::string>& problems);

// The built-in document, parsed once; and read and checked once. Both raise
// std::runtime_error with the first problem when the build's copy is broken.
const engine::Json& builtInContentDocument();
const Content& builtInContent();

} // namespace skirmbox::headless
