#pragma once
// A link button: at scene start it registers a handler on the button of its own object
// that opens `url` in the system browser. Only http and https addresses are opened;
// anything else is refused with a log line, since a content file could name a local
// program or file.
#include "engine/Component.h"
#include "engine/Inspect.h"

#include <string>

namespace skirmbox {

class FanContent : public engine::Component {
public:
    FanContent();

    std::string url;

    void start() override;
    void OpenUrl();

    void inspect(engine::Fields& f) override { f.add("url", url); }
};

// True for an address the system browser may be asked to open: an http or https address
// with a host (and no user name), in printable ASCII without spaces.
bool isWebAddress(const std::string& address);

} // namespace skirmbox
