/*
 * Checks DeviceInfo on the headless host: the machine texts, the safe area, the screen-sleep hook,
 * vibration and the review prompt. The services keep static state, so within a test each step
 * builds on the values the steps before it set. DeviceTest::SetUp clears the safe area and the
 * hook before every test, and the expectations rely on that.
 */
#include "DeviceTest.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/device/DeviceInfo.h"

using namespace engine;
using namespace engine::device;

namespace {

class DeviceInfoTest : public DeviceTest {};

TEST_F(DeviceInfoTest, DescribesTheMachineInOneLineEach) {
    for (const std::string& text : {DeviceInfo::DeviceModel(), DeviceInfo::DeviceName(), DeviceInfo::SystemInfo()}) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        EXPECT_LE(text.size(), 400u);
    }
    EXPECT_EQ(DeviceInfo::SystemInfo().rfind("Linux", 0), 0u);
    EXPECT_EQ(DeviceInfo::AppVersion(), ZORBEL_VERSION);
}

TEST_F(DeviceInfoTest, SafeAreaIsTheWindowUnlessSet) {
    // The hosts keep Screen at the window's size, also on every resize.
    EXPECT_EQ(DeviceInfo::SafeArea(), Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
    // Written straight to Screen without a DeviceInfo call, so an unset safe area has to follow
    // Screen's current size at the time it is read.
    Screen::width = 1280;
    Screen::height = 720;
    EXPECT_EQ(DeviceInfo::SafeArea(), Rect(0, 0, 1280, 720));
    DeviceInfo::SetScreenSize(1024, 768);
    EXPECT_EQ(DeviceInfo::SafeArea(), Rect(0, 0, 1024, 768));
    EXPECT_EQ(Screen::width, 1024);
    DeviceInfo::SetSafeArea(Rect(0, 40, 1024, 700));
    // An area that was set survives a new screen size. The 800 x 600 shows only after nullopt
    // removes the set area.
    DeviceInfo::SetScreenSize(800, 600);
    EXPECT_EQ(DeviceInfo::SafeArea(), Rect(0, 40, 1024, 700));
    DeviceInfo::SetSafeArea(std::nullopt);
    EXPECT_EQ(DeviceInfo::SafeArea(), Rect(0, 0, 800, 600));
}

TEST_F(DeviceInfoTest, HooksAndPrompts) {
    std::vector<bool> hook;
    DeviceInfo::KeepScreenOn(true);  // no hook yet: only remembered
    EXPECT_TRUE(DeviceInfo::IsScreenKeptOn());
    DeviceInfo::SetScreenSleepHook([&](bool on) { hook.push_back(on); });
    DeviceInfo::KeepScreenOn(false);
    DeviceInfo::KeepScreenOn(true);
    // The first KeepScreenOn(true) is missing here: installing a hook does not replay the
    // remembered state.
    EXPECT_EQ(hook, (std::vector<bool>{false, true}));

    LogCapture log;
    DeviceInfo::Vibrate(40);
    EXPECT_TRUE(log.Contains("vibrate 40 ms"));
    bool reviewed = false;
    DeviceInfo::RequestReview([&] { reviewed = true; });
    // The answer waits in the main thread's queue until Drain runs it.
    EXPECT_FALSE(reviewed);
    MainThread::Drain();
    EXPECT_TRUE(reviewed);
    EXPECT_TRUE(log.Contains("review"));
}

}  // namespace
