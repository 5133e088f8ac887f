// Which addresses a link button may hand the system browser: an http or https address
// with a host, in printable ASCII. Anything else could name a local file or program, or
// be cut or split by whatever opens it.
#include "shell/FanContent.h"

#include <gtest/gtest.h>

namespace skirmbox {
namespace {

TEST(WebAddress, OnlyHttpOrHttpsWithAHostInPrintableAsciiIsOpened)
{
    const char* const opened[] = {
        "https://skirmbox.example/privacy",
        "http://skirmbox.example",
        "HTTPS://Skirmbox.Example/Community?tab=2#top",
        "https://skirmbox.example:8443/a%20b",
        "http://192.0.2.7/",
        "http://[2001:db8::1]:8080/x",
        "https://xn--skrmbox-9ya.example/",
    };
    for (const char* address : opened) EXPECT_TRUE(isWebAddress(address)) << address;

    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@skirmbox.example",
        "ftp://skirmbox.example/",
        "https:skirmbox.example",
        // No host: what is meant is left to the opener to guess.
        "http:///etc/passwd",
        "https://",
        "https://?q=1",
        "https://:443/",
        "http://[]/",
        "http://[2001:db8::1/",
        "https://skirmbox.example:44x/",
        "https://someone:secret@skirmbox.example/",
        "https://skirmbox.example@elsewhere.example/",
        "http://\\\\host\\share",
        // Spaces, controls and anything beyond ASCII, wherever they are.
        "https://skirmbox.example/a b",
        "https://skirmbox.example/a\tb",
        "https://skirmbox.example/\x7F",
        "https://skirmbox.example/next\xC2\x85line",       // U+0085
        "https://skirmbox.example/\xE2\x80\xA8" "more",    // U+2028
        "https://skirmb\xC3\xB6x.example/",
        "https://skirmbox.example/\xFF",
        std::string("https://skirmbox.example/") + '\0' + "../x",
        " https://skirmbox.example/",
        "https://skirmbox.example/\n",
    };
    for (const std::string& address : refused) EXPECT_FALSE(isWebAddress(address)) << address;
}

} // namespace
} // namespace skirmbox
