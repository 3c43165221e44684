/*
 * Checks that the framework's log lines reach the engine log with their prefix only while an
 * installed source function returns true. Each test installs a source, opens a LogCapture, prints,
 * and reads the capture back. Lines sent straight to engine::Log do not consult the source.
 */
#include <gtest/gtest.h>
#include "app/framework/Log.h"
#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {
// The source is static and outlives a test, while some lambdas here capture locals by reference.
// Clearing it in a destructor also covers an early return from an ASSERT, so no later test calls
// into a dead stack frame.
struct LogSourceGuard {
    ~LogSourceGuard() { VazeDuzOzadiv::Log::SetShowLogSource({}); }
};
}  // namespace

TEST(FrameworkLog, PrefixAndShowLogSwitch) {
    LogSourceGuard guard;
    struct Case { const char* what; bool facade; bool showLog; bool written; };
    for (const Case& c : {Case{"no facade yet", false, true, false},
                          Case{"facade showing", true, true, true},
                          Case{"facade quiet", true, false, false}}) {
        SCOPED_TRACE(c.what);
        bool show = c.showLog;
        // nullptr becomes an empty source, the state with no facade; silence is expected there
        // although showLog is true.
        VazeDuzOzadiv::Log::SetShowLogSource(c.facade ? std::function<bool()>([&show] { return show; }) : nullptr);
        LogCapture log;
        VazeDuzOzadiv::Log::Print("hello");
        VazeDuzOzadiv::Log::PrintError("oops");
        engine::Log::Info("stack scene is : Scene1_HomeScreen");  // plain lines are never switched off
        EXPECT_EQ(log.Count("Plugin Manager: hello"), c.written ? 1 : 0);
        EXPECT_EQ(log.Count("Plugin Manager: oops"), c.written ? 1 : 0);
        // Counting the bare prefix also catches surplus lines: two calls give two lines or none.
        EXPECT_EQ(log.Count("Plugin Manager: "), c.written ? 2 : 0);
        EXPECT_TRUE(log.Contains("stack scene is : "));
    }
}

TEST(FrameworkLog, PrintErrorIsAnOrdinaryLine) {
    LogSourceGuard guard;
    VazeDuzOzadiv::Log::SetShowLogSource([] { return true; });
    LogCapture log;
    VazeDuzOzadiv::Log::PrintError("No asset found: x");
    // Fatal on failure, because the next line indexes element 0.
    ASSERT_EQ(log.Lines(LogLevel::Info).size(), 1u);
    EXPECT_EQ(log.Lines(LogLevel::Info)[0], "Plugin Manager: No asset found: x");
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

TEST(FrameworkLog, SwitchIsReadAtEachLine) {
    LogSourceGuard guard;
    bool show = true;
    VazeDuzOzadiv::Log::SetShowLogSource([&show] { return show; });
    LogCapture log;
    VazeDuzOzadiv::Log::Print("one");
    show = false;
    VazeDuzOzadiv::Log::Print("two");
    show = true;
    VazeDuzOzadiv::Log::Print("three");
    EXPECT_TRUE(log.Contains("Plugin Manager: one"));
    EXPECT_FALSE(log.Contains("two"));
    EXPECT_TRUE(log.Contains("Plugin Manager: three"));
}
