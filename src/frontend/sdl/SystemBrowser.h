#pragma once
// Links open in the system browser through SDL's own call, never through a shell.
#include "engine/Browser.h"
#include "engine/Log.h"

namespace skirmbox::sdl {

class SystemBrowser : public engine::Browser {
public:
    explicit SystemBrowser(const engine::Log& log) : log_(log) {}
    void open(const std::string& address) override;

private:
    [[maybe_unused]] const engine::Log& log_; // (a browser tab says nothing back)
};

} // namespace skirmbox::sdl
