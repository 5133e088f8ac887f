#include "app/ContentSource.h"

#include "engine/Json.h"
#include "frontend/headless/ContentLoader.h"

#include <iostream>
#include <vector>

namespace skirmbox::app {
namespace {

void tell(const std::vector<std::string>& problems)
{
    for (const std::string& p : problems) std::cerr << p << "\n";
}

} // namespace

std::optional<engine::Json> checkedContentDocument(const std::optional<std::string>& file)
{
    std::vector<std::string> problems;
    auto document = headless::loadContentDocument(file, problems);
    if (document) headless::readCheckedContent(*document, problems);
    tell(problems);
    if (!problems.empty()) return std::nullopt;
    return document;
}

std::optional<Content> checkedContent(const std::optional<std::string>& file)
{
    std::vector<std::string> problems;
    auto content = headless::loadContent(file, problems);
    tell(problems);
    return content;
}

} // namespace skirmbox::app
