#pragma once
// Indexing that raises the engine's run-time error instead of reading out of range.
#include "engine/RuntimeError.h"

#include <cstddef>
#include <string>

namespace engine {

template <class Container>
auto& at(Container& items, long long index, const char* what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        throw RuntimeError(std::string("index ") + std::to_string(index) + " out of range for " + what +
                           " (size " + std::to_string(items.size()) + ")");
    return items[static_cast<std::size_t>(index)];
}

} // namespace engine
