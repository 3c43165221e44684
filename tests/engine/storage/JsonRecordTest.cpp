/*
 * Round-trips structs through JSON text by way of their Fields templates, which hand each member
 * and its JSON name to a visitor. Reading starts from a default-constructed value, so a field that
 * is absent or has the wrong type keeps its initialiser. Such a field does not fail the load; the
 * wrong-typed ones are named together on one log line. Text that is malformed or whose root is not
 * an object fails as a whole and returns the defaults.
 */
#include "engine/storage/JsonRecord.h"
#include <gtest/gtest.h>
#include <bit>
#include <cstring>
#include "engine/core/Log.h"

using engine::JsonRecord::FromJson;
using engine::JsonRecord::ToJson;

namespace {

// The values differ from the positions in the list, and one is negative, so writing a position
// instead of the value would be noticed.
enum class Mood { Calm = 0, Happy = 2, Sleepy = -1 };

// The nested record, used both as a single member and as a list element. Its default id is not
// empty, so a kept default can be told from a cleared string.
struct Sticker {
    std::string id = "none";
    engine::Vector2 position;
    // One template serves both writing and reading, which is why it takes any visitor and passes
    // the members themselves. The order of the calls is the order in the text.
    template <class V> void Fields(V& v) { v("id", id); v("position", position); }
    bool operator==(const Sticker&) const = default;
};

// Holds the member kinds the converter must handle, several with non-zero defaults so that a kept
// default differs from a zeroed field. A new member belongs in Fields and, with a non-default
// value, in FullPage; without the latter the round trip would not notice that Fields lacks it.
struct Page {
    std::string name = "page";
    int count = 7;
    int64_t stamp = 0;
    float zoom = 1.0f;
    double seconds = 0;
    bool done = false;
    Mood mood = Mood::Calm;
    // Often an alias of a character type, yet it must travel as a number from 0 to 255.
    uint8_t level = 0;
    std::vector<int> items;
    std::vector<std::string> tags;
    // This vector hands out proxy objects instead of bool references, so its elements cannot be
    // filled in the way those of the other lists can.
    std::vector<bool> flags;
    std::vector<Sticker> stickers;
    Sticker cover;
    engine::Vector3 pivot;
    engine::Vector4 bounds;
    engine::Color tint = engine::Color::white();
    template <class V> void Fields(V& v) {
        v("name", name); v("count", count); v("stamp", stamp); v("zoom", zoom); v("seconds", seconds);
        v("done", done); v("mood", mood); v("level", level); v("items", items); v("tags", tags);
        v("flags", flags); v("stickers", stickers); v("cover", cover); v("pivot", pivot);
        v("bounds", bounds); v("tint", tint);
    }
    bool operator==(const Page&) const = default;
};

// Has no equality operator because its users compare bit patterns, which tell -0.0 from 0.0.
struct Single {
    float f = 0;
    template <class V> void Fields(V& v) { v("f", f); }
};

// Gives the fields values unlike their defaults, so one lost on the way makes the comparison fail.
// Limits, quotes, non-ASCII letters, an empty string and a tiny float are mixed in.
Page FullPage() {
    Page p;
    p.name = "Ünïcode \"page\"";
    // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
    // applied.
    p.count = -2147483647 - 1;
    p.stamp = std::numeric_limits<int64_t>::min();
    p.zoom = 0.3f;
    p.seconds = 1.0 / 3.0;
    p.done = true;
    p.mood = Mood::Sleepy;
    p.level = 255;
    p.items = {1, -2, 3};
    p.tags = {"a", ""};
    p.flags = {true, false, true};
    p.stickers = {{"star", {1.5f, -2}}, {"moon", {0, 1e-20f}}};
    p.cover = {"cover", {3, 4}};
    p.pivot = {0.1f, 0.2f, 0.3f};
    p.bounds = {1, 2, 3, 4};
    p.tint = {1, 0.5f, 0.25f, 0.75f};
    return p;
}

TEST(JsonRecord, RoundTripKeepsEveryField) {
    Page p = FullPage();
    for (bool pretty : {false, true}) {
        auto back = FromJson<Page>(ToJson(p, pretty));
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_FALSE(back.empty);
        EXPECT_TRUE(back.value == p);
    }
    p.stamp = std::numeric_limits<int64_t>::max();
    // A detour through double would show here, since the nearest double to this value is one
    // higher.
    EXPECT_EQ(FromJson<Page>(ToJson(p)).value.stamp, std::numeric_limits<int64_t>::max());
}

TEST(JsonRecord, WritesFieldsInDeclarationOrderAndShape) {
    Sticker s{"star", {0.1f, 2}};
    // The whole number 2 is written as 2.0, and 0.1f in its shortest form rather than as the
    // digits of the nearest double.
    EXPECT_EQ(ToJson(s), R"({"id":"star","position":{"x":0.1,"y":2.0}})");
    Page p;
    p.mood = Mood::Happy;
    std::string text = ToJson(p);
    // Index 1 is straight after the opening brace, so name is the first field written.
    EXPECT_EQ(text.find("\"name\""), 1u);
    EXPECT_NE(text.find(R"("mood":2)"), std::string::npos);
    EXPECT_NE(text.find(R"("tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0})"), std::string::npos);
    EXPECT_NE(text.find(R"("pivot":{"x":0.0,"y":0.0,"z":0.0})"), std::string::npos);
    EXPECT_LT(text.find("\"count\""), text.find("\"tint\""));
}

TEST(JsonRecord, EveryFloatReadsBackExactly) {
    // A stride through every bit pattern: all exponents, both signs, subnormals included.
    int mismatches = 0;
    // The counter is 64 bits wide because a 32-bit one could never exceed the limit and the loop
    // would not end. The stride gives about 214,600 patterns.
    for (uint64_t b = 0; b <= 0xFFFFFFFFu; b += 20011) {
        uint32_t bits = static_cast<uint32_t>(b);
        Single s{std::bit_cast<float>(bits)};
        // JSON has no number for infinity or NaN, so those patterns cannot round-trip.
        if (!std::isfinite(s.f)) continue;
        auto back = FromJson<Single>(ToJson(s));
        if (!back.ok || std::bit_cast<uint32_t>(back.value.f) != bits) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
    // Names the edge values outright, as the stride need not land on them. 16777217 has no float
    // of its own and is already rounded to 16777216 in the literal.
    for (float f : {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                    std::numeric_limits<float>::min(), -0.0f, 16777217.0f, 0.1f}) {
        EXPECT_EQ(std::bit_cast<uint32_t>(FromJson<Single>(ToJson(Single{f})).value.f), std::bit_cast<uint32_t>(f)) << f;
    }
}

TEST(JsonRecord, MissingFieldsKeepDefaultsUnknownAreIgnored) {
    auto r = FromJson<Page>(R"({"count": 3, "future": {"a": [1, 2]}, "cover": {"id": "c"}, "tint": {"g": 0}})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value.count, 3);
    EXPECT_EQ(r.value.name, "page");
    EXPECT_EQ(r.value.zoom, 1.0f);
    EXPECT_EQ(r.value.cover.id, "c");
    EXPECT_EQ(r.value.tint, engine::Color(1, 0, 1, 1));  // one channel given, the others kept
}

TEST(JsonRecord, WrongTypedFieldsKeepDefaultsAndLogOneLine) {
    // The field is the path the log line must contain, with dots for nested records and an index
    // in brackets for list elements.
    struct Case { const char* json; const char* field; };
    // An int field refuses 3.0 although the value is whole, and 3000000000 because it exceeds
    // 2147483647. 1e300 is a valid double but too large for the float zoom. One bad element in
    // items drops the whole list, not just that element.
    for (const Case& c : std::vector<Case>{
             {R"({"count": "3"})", "count"},
             {R"({"count": 3.0})", "count"},
             {R"({"count": 3000000000})", "count"},
             {R"({"level": 256})", "level"},
             {R"({"level": -1})", "level"},
             {R"({"mood": "Happy"})", "mood"},
             {R"({"name": 5})", "name"},
             {R"({"name": null})", "name"},
             {R"({"done": 1})", "done"},
             {R"({"zoom": "big"})", "zoom"},
             {R"({"zoom": 1e300})", "zoom"},
             {R"({"items": 1})", "items"},
             {R"({"items": [1, "2", 3]})", "items"},
             {R"({"cover": [1]})", "cover"},
             {R"({"cover": {"position": {"x": "left"}}})", "cover.position.x"},
             {R"({"stickers": [{"id": 1}]})", "stickers[0].id"},
             {R"({"tint": "red"})", "tint"},
         }) {
        engine::LogCapture log;
        auto r = FromJson<Page>(c.json);
        ASSERT_TRUE(r.ok) << c.json;
        // The case inside a list of records is let off, since the list it leaves need not be empty
        // like the default one.
        EXPECT_TRUE(r.value == Page{} || std::string(c.field) == "stickers[0].id") << c.json;
        ASSERT_EQ(log.Lines().size(), 1u) << c.json;
        EXPECT_NE(log.Lines()[0].find(c.field), std::string::npos) << log.Lines()[0];
    }
    // Good fields beside a bad one still load; every bad one is named on the one line.
    engine::LogCapture log;
    auto r = FromJson<Page>(R"({"count": 4, "name": 1, "zoom": [], "done": true})");
    EXPECT_EQ(r.value.count, 4);
    EXPECT_TRUE(r.value.done);
    EXPECT_EQ(r.value.name, "page");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("name, zoom"), std::string::npos) << log.Lines()[0];
}

TEST(JsonRecord, FloatFieldTakesAnInteger) {
    // Integers widen to float fields, while the reverse was refused above for count.
    auto r = FromJson<Page>(R"({"zoom": 3, "seconds": -2, "tint": {"r": 0}})");
    EXPECT_EQ(r.value.zoom, 3.0f);
    EXPECT_EQ(r.value.seconds, -2.0);
    EXPECT_EQ(r.value.tint.r, 0.0f);
}

TEST(JsonRecord, EmptyAndMalformedTextAreResultsNotThrows) {
    // Blank text is not ok either, but the empty flag sets it apart from malformed text.
    for (const char* blank : {"", "  \n\t"}) {
        auto r = FromJson<Page>(blank);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.empty);
        EXPECT_TRUE(r.value == Page{});
    }
    // Some of these are valid JSON, but only an object can fill a record. The first and last hold
    // a readable count of 3, yet the result must still have the default 7.
    for (const char* bad : {"{\"count\": 3", "[1, 2]", "null", "42", "\"text\"", "{\"count\": 3}}"}) {
        engine::LogCapture log;
        auto r = FromJson<Page>(bad);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.empty) << bad;
        EXPECT_FALSE(r.error.empty()) << bad;
        EXPECT_TRUE(r.value == Page{}) << bad;  // nothing half-read leaks out
        EXPECT_EQ(log.Lines().size(), 1u) << bad;
    }
}

}  // namespace
