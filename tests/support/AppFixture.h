// The one test fixture: a fresh run of the app on the headless host for every test.
//
// SetUp starts the headless host as the app starts (World::Reset, the seeded random source, the
// screen size, the modules installed through the host's own install path, the settings and the
// preferences read) with a private temporary data folder and, unless a test asks for an empty
// one, the shipped content folder. No scene is loaded: a test registers and loads what it needs.
// TearDown resets everything through World::Reset and removes the data folder. Frames step at
// the host's fixed 1/60 s.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include "engine/host/CommandLine.h"
#include "engine/host/HeadlessHost.h"

namespace engine::testing {

class AppFixture : public ::testing::Test {
public:
    /// Shipped: the baked content the build made (ZORBEL_CONTENT_DIR). Empty: a private folder
    /// with an empty catalog, so nothing shipped is found.
    enum class Content { Shipped, Empty };
    /// Shown: the device services show our panels (consent form, ads), as in the app. Answered:
    /// they answer by themselves from the settings, for tests of what asks them.
    enum class DevicePanels { Shown, Answered };

    // Named apart from the Dt, Step and RunFor many tests define for themselves, so a test's own
    // helper is never hidden by these.
    static constexpr float FrameStep = HeadlessHost::kStep;

    static void StepFrames(int frames = 1);
    static void RunSeconds(float seconds);
    /// Steps until the condition holds; the seconds it took, or -1 when it never did.
    static float RunUntilDone(const std::function<bool()>& done, float maxSeconds);

    const std::filesystem::path& dataDir() const { return _data; }
    std::filesystem::path contentDir() const;

protected:
    explicit AppFixture(Content content = Content::Shipped, DevicePanels panels = DevicePanels::Shown)
        : _content(content), _panels(panels) {}

    void SetUp() override;
    void TearDown() override;

    /// Sets an environment variable until TearDown, which puts back what was there.
    void SetEnv(const char* name, const std::string& value);

    HostOptions options;  // what SetUp starts the host with; a subclass may change it first

private:
    void Finish();

    HeadlessHost _host;
    Content _content;
    DevicePanels _panels;
    std::filesystem::path _root, _data;
    std::vector<std::pair<std::string, std::optional<std::string>>> _savedEnv;
};

}  // namespace engine::testing
