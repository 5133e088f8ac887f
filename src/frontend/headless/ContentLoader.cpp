#include "frontend/headless/ContentLoader.h"

#include "engine/DataDir.h"
#include "engine/Json.h"
#include "frontend/headless/UserInput.h"

#include <stdexcept>

namespace skirmbox::headless {
namespace {

constexpr const char* kBuiltInName = "built-in content";

// The first problem of the built-in document, raised: the build's copy is broken.
[[noreturn]] void brokenBuiltIn(const std::vector<std::string>& problems)
{
    throw std::runtime_error("the built-in content is broken: " + (problems.empty() ? std::string("no content") : problems.front()));
}

} // namespace

std::optional<engine::Json> parseContentDocument(std::string_view text, const std::string& name, std::vector<std::string>& problems)
{
    engine::JsonError error;
    auto document = engine::parseJson(text, kContentMaxDepth, error);
    // The parser's message repeats what it last read, which may be a long string.
    if (!document) problems.push_back("content: " + name + ": " + excerpt(error.message));
    return document;
}

std::optional<engine::Json> loadContentDocument(const std::optional<std::string>& file, std::vector<std::string>& problems)
{
    if (!file) return parseContentDocument(builtInContentText(), kBuiltInName, problems);
    const std::string name = excerpt(*file);
    // Bounded before it is read: a huge file, a FIFO or a device is refused unread.
    std::string problem;
    const auto text = readInputFile(*file, engine::DataDir::kMaxReadBytes, problem);
    if (!text) {
        problems.push_back("content: " + name + ": " + problem);
        return std::nullopt;
    }
    return parseContentDocument(*text, name, problems);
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

std::optional<Content> loadContent(const std::optional<std::string>& file, std::vector<std::string>& problems)
{
    const auto document = loadContentDocument(file, problems);
    if (!document) return std::nullopt;
    return readCheckedContent(*document, problems);
}

const engine::Json& builtInContentDocument()
{
    static const engine::Json document = [] {
        std::vector<std::string> problems;
        auto parsed = loadContentDocument(std::nullopt, problems);
        if (!parsed) brokenBuiltIn(problems);
        return std::move(*parsed);
    }();
    return document;
}

const Content& builtInContent()
{
    static const Content content = [] {
        std::vector<std::string> problems;
        auto read = readCheckedContent(builtInContentDocument(), problems);
        if (!read) brokenBuiltIn(problems);
        return std::move(*read);
    }();
    return content;
}

} // namespace skirmbox::headless
