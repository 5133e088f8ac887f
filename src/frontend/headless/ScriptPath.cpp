#include "frontend/headless/ScriptPath.h"

#include <cctype>

namespace skirmbox::headless {

std::optional<std::vector<PathStep>> splitPath(const std::string& text)
{
    std::vector<PathStep> steps;
    std::size_t i = 0;
    bool expectName = true;
    while (i < text.size()) {
        if (text[i] == '[') {
            const std::size_t close = text.find(']', i);
            if (close == std::string::npos || close == i + 1 || close - i > 10) return std::nullopt;
            std::size_t index = 0;
            for (std::size_t k = i + 1; k < close; ++k) {
                if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
                index = index * 10 + static_cast<std::size_t>(text[k] - '0');
            }
            if (steps.empty()) return std::nullopt;
            steps.emplace_back(index);
            i = close + 1;
            expectName = false;
            continue;
        }
        if (text[i] == '.') {
            if (expectName) return std::nullopt;
            ++i;
            expectName = true;
            continue;
        }
        if (!expectName) return std::nullopt;
        std::size_t end = i;
        while (end < text.size() && text[end] != '.' && text[end] != '[') ++end;
        steps.emplace_back(text.substr(i, end - i));
        i = end;
        expectName = false;
    }
    if (steps.empty() || expectName) return std::nullopt;
    return steps;
}

} // namespace skirmbox::headless
