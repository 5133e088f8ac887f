// Lines a script runner cannot run: they end the script with status 2 and a message that
// says why without repeating a huge argument whole, and never run on as something else
// (a wait too long for the clock once wrapped round to nothing; a longer one hung).
#include "TestPlatform.h"
#include "engine/Json.h"
#include "frontend/headless/ScriptRunner.h"
#include "frontend/headless/ContentLoader.h"
#include "scene/Content.h"

#include <gtest/gtest.h>

#include <sstream>

namespace skirmbox::headless {
namespace {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

Ran runScript(const std::string& text)
{
    testing::TempDir temp;
    engine::Json content = builtInContentDocument();
    std::ostringstream out, err;
    Ran ran;
    {
        ScriptRunner runner(out, err, temp.path(), std::move(content));
        std::istringstream script(text);
        ran.status = runner.run(script);
    }
    ran.out = out.str();
    ran.err = err.str();
    return ran;
}

TEST(ScriptRunner, AWaitOrFramesBeyondADayCannotRun)
{
    struct Case {
        std::string line;
        std::string message;
    };
    const Case cases[] = {
        {"wait 1e15", "line 2: wait takes at most 86400 seconds (a day), found \"1e15\""},
        {"wait 1e12", "wait takes at most 86400 seconds (a day), found \"1e12\""},
        {"wait 86400.5", "wait takes at most 86400 seconds (a day)"},
        {"wait 1e400", "expected a number, found \"1e400\""},
        {"wait -1", "cannot wait a negative time"},
        {"frame 5184001", "expected an integer from 0 to 5184000, found \"5184001\""},
        {"frame 99999999999999999999", "expected an integer from 0 to 5184000"},
    };
    for (const Case& c : cases) {
        const Ran ran = runScript("start\n" + c.line + "\nprint clock\n");
        EXPECT_EQ(ran.status, 2) << c.line;
        EXPECT_NE(ran.err.find(c.message), std::string::npos) << c.line << "\n" << ran.err;
        EXPECT_EQ(ran.out.find("clock ="), std::string::npos) << c.line << ": the script stops at the line";
    }
    const Ran allowed = runScript("start\nwait 2.5\nframe 30\nprint clock\n");
    EXPECT_EQ(allowed.status, 0) << allowed.err;
    EXPECT_NE(allowed.out.find("clock = 3.0"), std::string::npos) << allowed.out;
}

TEST(ScriptRunner, AHugeArgumentIsQuotedShortInItsMessage)
{
    const std::string huge(20u << 20, 'q');
    const std::string note = "\u2026 (20971"; // the size of the line's argument, give or take its quotes
    struct Case {
        std::string line;
        std::string message;
    };
    const Case cases[] = {
        {"print player." + huge, "unknown path \"player.qqqq"},
        {"print " + huge + "[", "malformed path \"qqqq"},
        {huge, "unknown command \"qqqq"},
        {"ads event error \"" + huge, "malformed JSON argument: "},
        {"call trophyManager.CountMoney 1" + huge, "expected an integer from "},
        {"set " + huge + " 1", "bad pointer \"qqqq"},
        {"expect player._coins.text \"" + huge + "\"", "player._coins.text: expected \"qqqq"},
    };
    for (const Case& c : cases) {
        const Ran ran = runScript("start\n" + c.line + "\n");
        const std::string shown = c.line.substr(0, 40);
        EXPECT_NE(ran.status, 0) << shown;
        EXPECT_NE(ran.err.find(c.message), std::string::npos) << shown << "\n" << ran.err.substr(0, 2000);
        EXPECT_NE(ran.err.find(note), std::string::npos) << shown << "\n" << ran.err.substr(0, 2000);
        EXPECT_LT(ran.err.size(), 2500u) << shown;
    }
}

} // namespace
} // namespace skirmbox::headless
