#include "shell/FanContent.h"

#include "engine/RuntimeError.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <cctype>

namespace skirmbox {

FanContent::FanContent() : engine::Component("FanContent")
{
    expose("OpenUrl", &FanContent::OpenUrl);
}

bool isWebAddress(const std::string& address)
{
    std::string scheme = address.substr(0, address.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return false;
    if (address.compare(scheme.size(), 3, "://") != 0 || address.size() <= scheme.size() + 3) return false;
    return std::none_of(address.begin(), address.end(), [](unsigned char c) { return c < 0x21 || c == 0x7F; });
}

void FanContent::start()
{
    auto* button = dynamic_cast<engine::Button*>(&object());
    if (!button) throw engine::RuntimeError("link " + object().name() + " has no button to open its address");
    button->bind(*this, "OpenUrl");
}

void FanContent::OpenUrl()
{
    if (!isWebAddress(url)) {
        platform().log.write("link refused: not an http or https address");
        return;
    }
    platform().browser.open(url);
}

} // namespace skirmbox
