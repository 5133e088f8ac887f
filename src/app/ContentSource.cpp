#include "app/ContentSource.h"

#include "engine/DataDir.h"
#include "engine/Json.h"
#include "frontend/headless/UserInput.h"
#include "scene/Content.h"

namespace skirmbox::app {

std::optional<engine::Json> loadContentDocument(const std::optional<std::string>& file, std::vector<std::string>& problems)
{
    std::string text;
    std::string name = "built-in content";
    if (file) {
        name = headless::excerpt(*file);
        // Bounded before it is read: a huge file, a FIFO or a device is refused unread.
        std::string problem;
        auto read = headless::readInputFile(*file, engine::DataDir::kMaxReadBytes, problem);
        if (!read) {
            problems.push_back("content: " + name + ": " + problem);
            return std::nullopt;
        }
        text = std::move(*read);
    } else {
        text = std::string(builtInContentText());
    }
    engine::JsonError error;
    auto document = engine::parseJson(text, kContentMaxDepth, error);
    // The parser's message repeats what it last read, which may be a long string.
    if (!document) problems.push_back("content: " + name + ": " + headless::excerpt(error.message));
    return document;
}

std::optional<Content> readCheckedContent(const engine::Json& document, std::vector<std::string>& problems)
{
    std::vector<std::string> found;
    Content content = readContent(document, found);
    if (found.empty()) checkContent(content, found);
    for (std::string& p : found) problems.push_back("content: " + p);
    if (!found.empty()) return std::nullopt;
    return content;
}

std::vector<std::string> validateContentDocument(const engine::Json& document)
{
    std::vector<std::string> problems;
    readCheckedContent(document, problems);
    return problems;
}

} // namespace skirmbox::app
