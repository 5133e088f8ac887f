#pragma once
// Opening an address in the system browser.
#include <string>

namespace engine {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& address) = 0;
};

} // namespace engine
