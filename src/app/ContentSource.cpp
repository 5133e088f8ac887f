#include "app/ContentSource.h"

#include "engine/DataDir.h"
#include "engine/RuntimeError.h"
#include "scene/Content.h"

#include <fstream>
#include <sstream>

namespace skirmbox::app {

std::optional<engine::Json> loadContentDocument(const std::optional<std::string>& file, std::vector<std::string>& problems)
{
    std::string text;
    std::string name = "built-in content";
    if (file) {
        name = *file;
        std::ifstream in(*file, std::ios::binary);
        if (!in) {
            problems.push_back("content: " + *file + ": cannot open");
            return std::nullopt;
        }
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
        if (text.size() > engine::DataDir::kMaxReadBytes) {
            problems.push_back("content: " + *file + ": too large");
            return std::nullopt;
        }
    } else {
        text = std::string(builtInContentText());
    }
    engine::JsonError error;
    auto document = engine::parseJson(text, kContentMaxDepth, error);
    if (!document) problems.push_back("content: " + name + ": " + error.message);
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
