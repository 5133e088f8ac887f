#include "shell/FanContent.h"

#include "engine/RuntimeError.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace skirmbox {

FanContent::FanContent() : engine::Component("FanContent")
{
    expose("OpenUrl", &FanContent::OpenUrl);
}

namespace {

// Printable ASCII, space excluded. A control character, a space or any byte beyond ASCII
// (U+0085 and U+2028 among them, which some programs take for the end of a line) could cut
// the address short or split it in the program that opens it, or make one address look
// like another; a link of ours needs none of them (a foreign name goes percent-encoded).
bool printableAscii(unsigned char c) { return c > 0x20 && c < 0x7F; }

// What a host name may hold: letters, digits, "-._~", percent escapes and sub-delimiters.
bool hostNameCharacter(unsigned char c)
{
    return std::isalnum(c) || std::string_view("-._~%!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos;
}

bool allOf(std::string_view text, bool (*test)(unsigned char))
{
    return std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)); });
}

// The host of an address's authority (between "//" and the path), with its port if any.
bool validAuthority(std::string_view authority)
{
    // A user name or a password in a link only serves to make it look like another host's.
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    std::string_view port;
    if (host.starts_with('[')) { // an IPv6 literal
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos || close == 1) return false;
        const std::string_view after = host.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) return false;
        port = after.empty() ? after : after.substr(1);
        const std::string_view literal = host.substr(1, close - 1);
        if (!allOf(literal, [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; })) return false;
    } else {
        const std::size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
        }
        if (host.empty() || !allOf(host, hostNameCharacter)) return false;
    }
    return allOf(port, [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

bool isWebAddress(const std::string& address)
{
    if (!allOf(address, printableAscii)) return false;
    const std::size_t separator = address.find("://");
    if (separator == std::string::npos) return false;
    std::string scheme = address.substr(0, separator);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return false;
    // Without a host ("http:///etc/passwd") the opener is left to guess what is meant.
    const std::string_view rest = std::string_view(address).substr(separator + 3);
    return validAuthority(rest.substr(0, rest.find_first_of("/?#")));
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
