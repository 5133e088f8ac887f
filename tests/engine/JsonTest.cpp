/*
 * Checks how JSON text is read, tested and written back. parseJson takes a text and a nesting
 * limit and either yields a document or fills a JsonError. A JsonRead then draws typed values from
 * a document; a value that does not fit adds a line to its problems and yields a default, so one
 * pass can report several faults. Those tests build their input with the library's own parser and
 * do not depend on parseJson. The rest covers the way out to text: dumping, previews, float
 * digits, string escapes and UTF-8 checks.
 */
#include "engine/Json.h"
#include "engine/JsonRead.h"
#include "engine/JsonText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace skirmbox {
namespace {

using engine::Json;
using engine::JsonError;
using engine::JsonRead;
using engine::parseJson;

// Depth counts brackets, the empty innermost array included: 2 gives [[]].
std::string nestedArrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A depth of 2 gives {"a":{"a":0}}. The 0 in the middle is no container and adds no level, so both
// helpers nest exactly as deep as asked.
std::string nestedObjects(std::size_t depth)
{
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += R"({"a":)";
    text += "0";
    text += std::string(depth, '}');
    return text;
}

// Goes straight to the library, without parseJson's nesting limit or error object.
Json value(const char* text) { return Json::parse(text); }

TEST(ParseJson, NestingUpToTheLimitIsReadAndOneLevelMoreIsRefused)
{
    for (std::size_t limit : {1u, 3u, 16u}) {
        SCOPED_TRACE(limit);
        JsonError error;
        EXPECT_TRUE(parseJson(nestedArrays(limit), limit, error)) << error.message;
        EXPECT_TRUE(parseJson(nestedObjects(limit), limit, error)) << error.message;
        EXPECT_FALSE(parseJson(nestedArrays(limit + 1), limit, error));
        EXPECT_EQ(error.message, "nested deeper than " + std::to_string(limit) + " levels");
        // Both refusals carry the same message, so the first must be cleared or the second check
        // could pass on leftover text.
        error = {};
        EXPECT_FALSE(parseJson(nestedObjects(limit + 1), limit, error));
        EXPECT_EQ(error.message, "nested deeper than " + std::to_string(limit) + " levels");
    }
    JsonError error;
    // A bare number opens no level and passes even a limit of 0, while an empty array already
    // counts as one.
    EXPECT_TRUE(parseJson("7", 0, error));
    EXPECT_FALSE(parseJson("[]", 0, error));
}

// A hostile or corrupted file nested very deep must be refused, not crash the game on
// the way in or while the half-built document is taken apart.
TEST(ParseJson, VeryDeepInputIsRefusedWithoutExhaustingTheStack)
{
    // The last two texts are never closed, yet the nesting message is expected for them too: the
    // 17th bracket has to stop the reading long before the end of the text is found missing.
    for (const std::string& text : {nestedArrays(100000), nestedObjects(100000), std::string(100000, '['),
                                    std::string(50000, '[') + std::string(50000, '{')}) {
        JsonError error;
        EXPECT_FALSE(parseJson(text, 16, error));
        EXPECT_EQ(error.message, "nested deeper than 16 levels");
    }
}

TEST(ParseJson, OnlyOneWholeValueIsAccepted)
{
    struct Row {
        const char* what;
        std::string text;
    };
    const Row rows[] = {
        {"empty", ""},
        {"only white space", " \n\t "},
        {"garbage after the value", "{} x"},
        {"two values", "{}{}"},
        {"two numbers", "1 2"},
        {"cut short", R"({"a":)"},
        {"a trailing comma", "[1,]"},
        {"a comment", "{} // note"},
        {"single quotes", "{'a':1}"},
        {"a bare word", "{\"a\":yes}"},
        {"not UTF-8 inside a string", "\"\xFF\""},
        {"a raw line break inside a string", "\"a\nb\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        JsonError error;
        EXPECT_FALSE(parseJson(row.text, 16, error));
        // Only the presence of a message is required here, so its wording may change freely.
        EXPECT_FALSE(error.message.empty());
    }
    JsonError error;
    EXPECT_FALSE(parseJson("{\n\"a\":1,\n}", 16, error));
    EXPECT_NE(error.message.find("line 3"), std::string::npos) << error.message;
}

TEST(ParseJson, KeepsTheOrderOfKeysAsWritten)
{
    JsonError error;
    // The keys are deliberately out of alphabetical order: an object type that sorts its keys
    // would write a first and fail.
    const auto doc = parseJson(R"({"b":1,"a":2,"c":3})", 2, error);
    ASSERT_TRUE(doc) << error.message;
    EXPECT_EQ(engine::dumpJson(*doc), R"({"b":1,"a":2,"c":3})");
    // A repeated key keeps its first place and takes its last value, at any depth.
    const auto repeated = parseJson(R"({"b":1,"a":{"x":1,"y":2,"x":[3]},"b":4})", 4, error);
    ASSERT_TRUE(repeated) << error.message;
    // The repeat of x turns a number into an array, so the later value may be of another kind, and
    // x still stands before y.
    EXPECT_EQ(engine::dumpJson(*repeated), R"({"b":4,"a":{"x":[3],"y":2}})");
}

TEST(ParseJson, AnObjectOfManyKeysIsReadWhole)
{
    std::string text = "{";
    // The comma goes before every key but the first, giving {"k0":0,"k1":1 and so on. Looking for
    // repeats by scanning all earlier keys would take about 5 billion comparisons for this text.
    for (int i = 0; i < 100000; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    JsonError error;
    const auto doc = parseJson(text, 2, error);
    ASSERT_TRUE(doc) << error.message;
    ASSERT_EQ(doc->size(), 100000u);
    EXPECT_EQ(doc->begin().key(), "k0");
    EXPECT_EQ((*doc)["k99999"], 99999);
}

TEST(JsonFloat, WritesTheShortestDecimalOfAFloat)
{
    // Widened to a double, 0.95f is about 0.949999988, and a plain conversion would write those
    // digits. Infinity has no form in JSON and comes out as null.
    EXPECT_EQ(engine::dumpJson(engine::jsonFloat(0.95f)), "0.95");
    EXPECT_EQ(engine::dumpJson(engine::jsonFloat(0.1f)), "0.1");
    EXPECT_EQ(engine::dumpJson(engine::jsonFloat(1.0f / 3.0f)), "0.33333334");
    EXPECT_EQ(engine::dumpJson(engine::jsonFloat(std::numeric_limits<float>::infinity())), "null");
}

TEST(DumpJson, ReplacesInvalidUtf8InsteadOfFailing)
{
    // The literal is split because b is a hex digit and would otherwise be taken into the escape
    // before it.
    const std::string text = engine::dumpJson(Json(std::string("a\xFF" "b")));
    EXPECT_EQ(text, "\"a\xEF\xBF\xBD" "b\"");
}

// Every amount the game reads from outside is a 32-bit integer; the library alone would
// turn a fraction, a flag or a huge number into some integer without a word.
TEST(JsonRead, Int32TakesOnlyWholeNumbersThatFitIn32Bits)
{
    struct Accepted {
        const char* text;
        std::int32_t expected;
    };
    // The integer -0 is accepted as 0, while -0.0 below is refused: what counts is whether the
    // text is written as an integer.
    for (const Accepted& row : {Accepted{"0", 0}, {"-0", 0}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
                                {"-17", -17}}) {
        SCOPED_TRACE(row.text);
        JsonRead read;
        EXPECT_EQ(read.int32(value(row.text), "n"), row.expected);
        EXPECT_TRUE(read.ok());
    }
    // 1e3 and 5.0 are whole in value but are read as floating point. 4294967296 is 2 to the 32nd
    // and would turn into 0 if merely cut to 32 bits; 18446744073709551615 would turn into -1.
    for (const char* text : {"1.5", "1e3", "5.0", "-0.0", "2147483648", "3000000000", "-2147483649", "4294967296",
                             "18446744073709551615", "-9223372036854775808", "18446744073709551616", "true", "false",
                             "\"5\"", "null", "[5]", "{}"}) {
        SCOPED_TRACE(text);
        JsonRead read;
        // A refused value reads as 0, which is also a valid amount, so only the problems tell the
        // two apart.
        EXPECT_EQ(read.int32(value(text), "n"), 0);
        ASSERT_EQ(read.problems.size(), 1u);
        EXPECT_EQ(read.problems[0].rfind("n: expected a 32-bit integer, found ", 0), 0u) << read.problems[0];
    }
}

TEST(JsonRead, OtherKindsAreCheckedAndEachProblemNamesItsPlace)
{
    // One reader serves the whole test: problems pile up in the order of the calls, and the list
    // compared at the end relies on that order.
    JsonRead read;
    EXPECT_EQ(read.real(value("3"), "a"), 3.0f);
    EXPECT_EQ(read.real(value("0.25"), "a"), 0.25f);
    EXPECT_TRUE(read.boolean(value("true"), "b"));
    EXPECT_EQ(read.string(value(R"("x")"), "s"), "x");
    const engine::Color c = read.color(value("[1,0.5,0,1]"), "c");
    EXPECT_EQ(c.g, 0.5f);
    EXPECT_TRUE(read.ok());

    // A double holds 1e39, but the largest float is about 3.4e38, so the range check must be made
    // against float.
    read.real(value("1e39"), "beyond a float");
    read.real(value(R"("0.5")"), "quoted");
    read.boolean(value("1"), "one");
    read.string(value("7"), "seven");
    read.color(value("[1,0,0]"), "three parts");
    read.color(value("[2,0,0,1]"), "too bright");
    read.color(value(R"(["red",0,0,1])"), "named");
    EXPECT_EQ(read.problems, (std::vector<std::string>{
                                 "beyond a float: expected a number, found 1e+39",
                                 R"(quoted: expected a number, found "0.5")",
                                 "one: expected true or false, found 1",
                                 "seven: expected a string, found 7",
                                 "three parts: expected a colour [r,g,b,a], found [1,0,0]",
                                 "too bright: colour parts lie in 0..1, found [2,0,0,1]",
                                 R"(named[0]: expected a number, found "red")",
                             }));
}

TEST(JsonRead, MembersAreFoundByKeyAndAMissingOneIsNamed)
{
    const Json object = value(R"({"coins":5,"list":[{"id":1}]})");
    JsonRead read;
    // The last argument is the place of the object itself. When empty, the problem names the bare
    // key, as in gems; otherwise a dot joins them, as in mainMenu.flag.
    EXPECT_EQ(read.int32(object, "coins", ""), 5);
    EXPECT_EQ(read.int32(object, "gems", ""), 0);
    EXPECT_EQ(read.string(object["list"][0], "id", JsonRead::item("list", 0)), "");
    EXPECT_EQ(read.boolean(object, "flag", "mainMenu"), false);
    EXPECT_EQ(read.problems, (std::vector<std::string>{"gems: missing", "list[0].id: expected a string, found 1",
                                                       "mainMenu.flag: missing"}));
}

TEST(JsonRead, APreviewIsCutAfterFortyCharacters)
{
    // The dumped string has 102 characters with its quotes. The cut keeps the opening quote and 36
    // letters and adds three dots, 40 in all, so the dots count towards the limit.
    const std::string shown = engine::preview(Json(std::string(100, 'x')));
    EXPECT_EQ(shown.size(), 40u);
    EXPECT_EQ(shown, "\"" + std::string(36, 'x') + "...");
    EXPECT_EQ(engine::preview(value("[1,2]")), "[1,2]");
}

TEST(JsonText, Utf8IsValidatedByItsRules)
{
    for (const char* good : {"", "plain", "\xC3\xAB", "\xE9\xAC\xBC", "\xF0\x9F\x8E\xB2", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD"})
        EXPECT_TRUE(engine::validUtf8(good)) << good;
    // Refused are stray or missing continuation bytes, overlong forms, surrogates, code points
    // past U+10FFFF and sequences cut short. A check of lead bytes alone would let several of
    // these through.
    for (const char* bad : {"\xFF", "\x80", "\xC3", "\xC3(", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xED\xBF\xBF",
                            "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xF0\x9F\x8E"})
        EXPECT_FALSE(engine::validUtf8(bad)) << bad;
}

TEST(Utf8, APrintableLineKeepsTextAndEscapesWhatATerminalWouldObey)
{
    // Valid text passes unchanged, multi-byte characters included. ASCII controls and bytes that
    // are not UTF-8 are escaped one byte at a time, whereas a C1 control is valid UTF-8 and is
    // escaped as one code point.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain, Zo\xC3\xAB \xF0\x9F\x8E\xB2", "plain, Zo\xC3\xAB \xF0\x9F\x8E\xB2"},
        {"red \x1B[31mtext\x07", "red \\x1b[31mtext\\x07"},
        {"line\nbreak\ttab\x7F", "line\\x0abreak\\x09tab\\x7f"},
        {"C1 \xC2\x9B control", "C1 \\u009b control"},
        {"bad \xFF\xC3( and cut \xE2\x82", "bad \\xff\\xc3( and cut \\xe2\\x82"},
    };
    for (const auto& c : cases) {
        const std::string shown = engine::printableLine(c.in);
        EXPECT_EQ(shown, c.out);
        // Holds for the broken inputs as well, since their bad bytes leave as plain ASCII escapes.
        EXPECT_TRUE(engine::validUtf8(shown));
    }
}

TEST(JsonText, AStringIsEscapedSoThatTheLibraryReadsItBack)
{
    std::string every;
    // Covers all of ASCII, starting with the zero byte, which is why the text is built by pushing
    // characters rather than from a literal.
    for (int c = 0; c < 0x80; ++c) every.push_back(static_cast<char>(c));
    every += "\xC3\xAB\xF0\x9F\x8E\xB2";
    std::string text;
    engine::appendJsonString(text, every);
    EXPECT_EQ(Json::parse(text).get<std::string>(), every);

    std::string small;
    // Characters with a short escape use it, other controls get four hex digits, and the slash
    // stays as it is.
    engine::appendJsonString(small, "\"\\/\b\f\n\r\t\x01\x1f");
    EXPECT_EQ(small, R"("\"\\/\b\f\n\r\t\u0001\u001f")");
}

} // namespace
} // namespace skirmbox
