/*
 * Checks the analytics log by reading back analytics.jsonl from the data directory, one JSON
 * object per line. Initialize takes effect only when MainThread::Drain runs, so a test
 * initializes, drains and then logs; events logged before that are dropped, not queued.
 */
#include <cctype>
#include <sstream>
#include "DeviceTest.h"
#include "engine/core/MainThread.h"
#include "engine/device/Analytics.h"
#include "engine/storage/JsonValue.h"

using namespace engine;
using namespace engine::device;

namespace {

// "2024-06-01T12:30:05.042Z": d stands for a digit.
bool IsUtcTime(const std::string& text) {
    // Checks the form only, not the ranges: a month of 13 would pass.
    const std::string shape = "dddd-dd-ddTdd:dd:dd.dddZ";
    // Must come first, since the loop indexes text by positions in shape.
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    return true;
}

class AnalyticsTest : public DeviceTest {
protected:
    // Parses every line on its own, so a record broken over two lines fails here.
    std::vector<JsonValue> Lines() {
        std::vector<JsonValue> out;
        std::istringstream in(ReadText(DataDir() / "analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            JsonParseResult r = JsonValue::Parse(line);
            EXPECT_TRUE(r.ok) << line;
            out.push_back(r.value);
        }
        return out;
    }
};

TEST_F(AnalyticsTest, InitializesOnTheNextFrameAndDropsEarlierEvents) {
    Analytics::LogEvent("too_early");
    int calls = 0;
    Analytics::Initialize([&] { ++calls; });
    EXPECT_FALSE(Analytics::IsInitialized());
    Analytics::LogEvent("still_early");
    MainThread::Drain();
    EXPECT_TRUE(Analytics::IsInitialized());
    EXPECT_EQ(calls, 1);
    // Already initialized, yet the new callback is still called, once, at the next drain.
    Analytics::Initialize([&] { ++calls; });
    MainThread::Drain();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AnalyticsTest, EachEventIsOneJsonLine) {
    Analytics::Initialize(nullptr);
    MainThread::Drain();
    // The quotes and the line break in "name" must be escaped in the file; a raw line break would
    // make Lines() see two broken records.
    Analytics::LogEvent("level_start", {{"level", 3}, {"name", "say \"hi\"\n"}, {"sound", true}, {"ratio", 0.5}});
    Analytics::LogEvent("app_open");
    std::vector<JsonValue> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    const JsonValue& first = lines[0];
    EXPECT_EQ(first["event"].AsString(), "level_start");
    EXPECT_TRUE(IsUtcTime(first["time"].AsString())) << first["time"].AsString();
    EXPECT_EQ(first["params"]["level"], JsonValue(3));
    EXPECT_EQ(first["params"]["name"].AsString(), "say \"hi\"\n");
    EXPECT_EQ(first["params"]["sound"], JsonValue(true));
    EXPECT_EQ(first["params"]["ratio"], JsonValue(0.5));
    EXPECT_EQ(lines[1]["event"].AsString(), "app_open");
    // An event without parameters still carries an empty object, so a reader can rely on "params"
    // being there.
    EXPECT_TRUE(lines[1]["params"].IsObject());
    EXPECT_EQ(lines[1]["params"].Size(), 0u);
}

}  // namespace
