/*
 * Covers the JSON tree itself: parsing, typed access, editing and dumping. Parse reports trouble
 * through its result, with ok false, an error text and a null value, instead of throwing. Access
 * to the wrong type gives a fallback or a null, so lookups can be chained without checking each
 * step. Members keep their order and integers stay distinct from doubles, and the comparisons
 * between a dumped and reparsed tree rely on both.
 */
#include "engine/storage/JsonValue.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using engine::JsonValue;
using Type = engine::JsonValue::Type;

namespace {

TEST(JsonValue, ParseKeepsTypesAndOrder) {
    auto r = JsonValue::Parse(R"({"z": 1, "a": 1.0, "m": "text", "b": true, "n": null,
                                  "list": [1, "two", [3]], "big": 9223372036854775807,
                                  "min": -9223372036854775808, "huge": 18446744073709551615})");
    ASSERT_TRUE(r.ok) << r.error;
    const JsonValue& v = r.value;
    std::vector<std::string> keys;
    for (const auto& [k, _] : v.members()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m", "b", "n", "list", "big", "min", "huge"}));
    EXPECT_EQ(v["z"].type(), Type::Int);
    EXPECT_EQ(v["a"].type(), Type::Double);
    // 1 and 1.0 are unequal because the number type takes part in the comparison.
    EXPECT_NE(v["z"], v["a"]);
    EXPECT_EQ(v["m"].AsString(), "text");
    EXPECT_TRUE(v["b"].AsBool());
    EXPECT_TRUE(v["n"].IsNull());
    EXPECT_EQ(v["list"].Size(), 3u);
    EXPECT_EQ(v["list"][2][0].AsInt(), 3);
    EXPECT_EQ(v["big"].AsInt(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(v["min"].AsInt(), std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(v["huge"].IsDouble());  // beyond int64 only an approximation is possible
}

TEST(JsonValue, AccessorsGiveFallbacksOnOtherTypes) {
    JsonValue s("x");
    EXPECT_EQ(s.AsInt(5), 5);
    EXPECT_EQ(s.AsDouble(1.5), 1.5);
    EXPECT_TRUE(s.AsBool(true));
    EXPECT_EQ(JsonValue(7).AsString("none"), "none");
    // An integer does widen to a double, while the line above shows that a number is not turned
    // into a string.
    EXPECT_EQ(JsonValue(7).AsDouble(), 7.0);
    // Indexing a string gives null, not one of its characters.
    EXPECT_TRUE(s[3].IsNull());
    EXPECT_TRUE(s["key"].IsNull());
    EXPECT_EQ(s.Find("key"), nullptr);
    // Push refuses a value that already has another type and returns null; the list in
    // BuildAndEdit shows that it does turn a null into an array.
    EXPECT_EQ(s.Push(1), nullptr);
    EXPECT_EQ(s, JsonValue("x"));  // unchanged
}

TEST(JsonValue, BuildAndEdit) {
    // Starts as null and becomes an object at the first Set, just as list below becomes an array
    // at its first Push.
    JsonValue o;
    o.Set("b", 1);
    o.Set("a", "x");
    o.Set("b", 2);  // in place, not moved to the end
    JsonValue list;
    list.Push(true);
    // Asks for an empty object outright, since a default JsonValue would be pushed as null.
    list.Push(JsonValue::Object());
    o.Set("list", list);
    EXPECT_EQ(o.Dump(), R"({"b":2,"a":"x","list":[true,{}]})");
    EXPECT_TRUE(o.Remove("a"));
    EXPECT_FALSE(o.Remove("a"));
    EXPECT_EQ(o.Dump(), R"({"b":2,"list":[true,{}]})");
    // Empty containers stay on one line even in pretty form, as the {} inside the list below shows
    // too.
    EXPECT_EQ(JsonValue::Object().Dump(true), "{}");
    EXPECT_EQ(o.Dump(true), "{\n  \"b\": 2,\n  \"list\": [\n    true,\n    {}\n  ]\n}");
}

TEST(JsonValue, RepeatedKeyLastWins) {
    auto r = JsonValue::Parse(R"({"k": 1, "k": 2})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value["k"].AsInt(), 2);
}

TEST(JsonValue, NumbersDumpExactly) {
    struct Case { JsonValue value; const char* text; };
    // The integer case is 2^53 + 1 negated, which a double cannot hold, so it proves that integers
    // are not dumped by way of one. NaN and infinity have no JSON form and become null.
    for (const Case& c : std::vector<Case>{
             {JsonValue(0.1), "0.1"},
             {JsonValue(0.1f), "0.1"},  // shortest float form, not 0.10000000149011612
             {JsonValue(2.0f), "2.0"},  // still reads back as a double
             {JsonValue(1e-7f), "1e-07"},
             {JsonValue(-0.0), "-0.0"},
             {JsonValue(int64_t{-9007199254740993}), "-9007199254740993"},
             {JsonValue(std::nan("")), "null"},
             {JsonValue(std::numeric_limits<double>::infinity()), "null"},
         }) {
        EXPECT_EQ(c.value.Dump(), c.text);
    }
}

TEST(JsonValue, StringsEscapeAndBadUtf8IsReplaced) {
    JsonValue s(std::string("a\"b\\c\n\x01 \xC3\xA9"));
    std::string text = s.Dump();
    EXPECT_EQ(text, "\"a\\\"b\\\\c\\n\\u0001 \xC3\xA9\"");
    auto back = JsonValue::Parse(text);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.value, s);
    // The byte FF cannot occur in UTF-8, so it is swapped for U+FFFD, whose bytes are EF BF BD.
    EXPECT_EQ(JsonValue(std::string("ok\xFF")).Dump(), "\"ok\xEF\xBF\xBD\"");
}

TEST(JsonValue, MalformedTextIsAnErrorNotAThrow) {
    // The list includes forms that laxer parsers accept: trailing commas, a leading zero, NaN,
    // single quotes and text after the root. Blank text is an error as well.
    for (const char* bad : {"", "   ", "{", "{\"a\":}", "[1,]", "{\"a\" 1}", "tru", "01", "\"unterminated",
                            "{} trailing", "[1] [2]", "{\"a\":1,}", "\"bad escape \\x\"", "NaN", "'single'"}) {
        auto r = JsonValue::Parse(bad);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.error.empty()) << bad;
        EXPECT_TRUE(r.value.IsNull()) << bad;
    }
    auto r = JsonValue::Parse("[1, 2, x]");
    // Columns count from 1, which puts the x in the eighth place.
    EXPECT_NE(r.error.find("column 8"), std::string::npos) << r.error;
}

TEST(JsonValue, NumbersBeyondADoubleReadAsNullAndTheRestStays) {
    struct Case { std::string text; JsonValue expect; };
    const std::string digits400 = "1" + std::string(400, '0');
    // The value decides, not the exponent alone: 0.001e312 is 1e309 and too large, while 1000e305
    // is 1e308 and fits. Numbers too small become 0, and a zero stays 0 even with an exponent too
    // long for a 64-bit integer.
    for (const Case& c : std::vector<Case>{
             {"1e400", JsonValue()},
             {"-1e400", JsonValue()},
             {"1.8e308", JsonValue()},
             {"0.001e312", JsonValue()},
             {digits400, JsonValue()},
             {"1.7976931348623157e308", JsonValue(std::numeric_limits<double>::max())},
             {"1000e305", JsonValue(1e308)},
             {"0.000001e310", JsonValue(1e304)},
             {"1e-400", JsonValue(0.0)},
             {"0e99999999999999999999", JsonValue(0.0)},
         }) {
        // Surrounds the number with things that must survive: an integer, a string that merely
        // looks like such a number, and a list holding one more of them.
        auto r = JsonValue::Parse(R"({"launches": 12, "v": )" + c.text + R"(, "s": "1e400", "list": [1e999, 2]})");
        ASSERT_TRUE(r.ok) << c.text << ": " << r.error;
        EXPECT_EQ(r.value["v"], c.expect) << c.text << " read as " << r.value["v"].Dump();
        EXPECT_EQ(r.value["launches"].AsInt(), 12) << c.text;
        EXPECT_EQ(r.value["s"].AsString(), "1e400") << c.text;
        EXPECT_EQ(r.value["list"], JsonValue::Parse("[null, 2]").value) << c.text;
    }
    // A real error after such a number is still reported where it is.
    auto r = JsonValue::Parse("[1e400, x]");
    EXPECT_FALSE(r.ok);
    // Column 9 is counted in the text as given. Had 1e400 been replaced by null before the count,
    // the x would stand at column 8.
    EXPECT_NE(r.error.find("column 9"), std::string::npos) << r.error;
}

TEST(JsonValue, DeepNestingIsRefused) {
    // Nesting of exactly MaxDepth is still accepted; the limit itself is allowed.
    std::string ok(JsonValue::MaxDepth, '[');
    ok += std::string(JsonValue::MaxDepth, ']');
    EXPECT_TRUE(JsonValue::Parse(ok).ok);
    std::string deep(100000, '[');  // would exhaust the stack of a recursive walk
    deep += std::string(100000, ']');
    auto r = JsonValue::Parse(deep);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("nested deeper"), std::string::npos) << r.error;
}

TEST(JsonValue, DumpThenParseIsTheSameTree) {
    auto r = JsonValue::Parse(R"({"a":[1,2.5,"s",null,false,{"x":{"y":[]}}],"b":-3,"c":1e300})");
    ASSERT_TRUE(r.ok);
    for (bool pretty : {false, true}) {
        auto again = JsonValue::Parse(r.value.Dump(pretty));
        ASSERT_TRUE(again.ok);
        // Since the number type counts in the comparison, 1e300 must come back as a double and -3
        // as an integer.
        EXPECT_EQ(again.value, r.value);
    }
}

// A save of a preferences file this size once took minutes; the speed itself is measured in
// tools/bench/StorageBench.cpp. Here: every member is written, in order, repeats included.
TEST(JsonValue, LargeObjectDumpsEveryMemberInOrder) {
    constexpr int Keys = 200'000;
    JsonValue o = JsonValue::Object();
    // Append adds a member at the end even when the key exists, unlike Set, which overwrites in
    // place.
    for (int i = 0; i < Keys; ++i) o.Append("ColoringPictureProgress_" + std::to_string(i), JsonValue(i));
    o.Append("ColoringPictureProgress_7", JsonValue("again"));  // a repeat is kept where it is
    for (bool pretty : {false, true}) {
        auto back = JsonValue::Parse(o.Dump(pretty));
        ASSERT_TRUE(back.ok) << back.error;
        // The size is 200,001, so the repeated key must survive both the dump and the parse.
        ASSERT_EQ(back.value.Size(), o.Size());
        EXPECT_EQ(back.value, o);
        // The lookup must find the repeat at the very end rather than the first holder of the key
        // at index 7.
        EXPECT_EQ(back.value["ColoringPictureProgress_7"], JsonValue("again"));
    }
}

}  // namespace
