/*
 * Gives a test a private run of the app and takes it down again. SetUp makes a temporary folder,
 * points the environment at it and starts the headless host; the step helpers then advance the
 * world by fixed frames. Finish undoes all this, and the root path tells it whether a run is open,
 * so it may be called at any time.
 */
#include "tests/support/AppFixture.h"
#include <stdlib.h>
#include <fstream>
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Ads.h"
#include "engine/device/Consent.h"
#include "engine/gfx/Graphics.h"

namespace engine::testing {

void AppFixture::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) World::Step(FrameStep);
}

// The added half rounds to the nearest frame. Half a second at 1/60 s is about 30 frames; should
// the division give 29.9999, plain truncation would run only 29.
void AppFixture::RunSeconds(float seconds) { StepFrames(static_cast<int>(seconds / FrameStep + 0.5f)); }

// The condition is tested before each step, so one that already holds returns 0 without a frame.
// The test after the loop catches a condition met by the last step.
float AppFixture::RunUntilDone(const std::function<bool()>& done, float maxSeconds) {
    const float start = Time::time;
    for (int i = 0, n = static_cast<int>(maxSeconds / FrameStep + 0.5f); i < n; ++i) {
        if (done()) return Time::time - start;
        StepFrames();
    }
    return done() ? Time::time - start : -1;
}

std::filesystem::path AppFixture::contentDir() const {
    const char* dir = ::getenv("ZORBEL_CONTENT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

void AppFixture::SetEnv(const char* name, const std::string& value) {
    const char* old = ::getenv(name);
    // The old value is copied before setenv, which may invalidate the pointer getenv gave. An
    // empty optional means the variable was not set, which differs from set but empty.
    _savedEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name, value.c_str(), 1);
}

void AppFixture::SetUp() {
    Finish();  // a test may start a second run in its body
    std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern holds the real folder name
    // afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    _data = _root / "data";
    std::filesystem::create_directories(_data);
    // The environment names the folders before any override does; a test's own folders win.
    SetEnv("ZORBEL_DATA_DIR", _data.string());
    if (_content == Content::Empty) {
        std::filesystem::create_directories(_root / "content");
        std::ofstream(_root / "content" / "catalog.json") << R"({"assets": []})";
        SetEnv("ZORBEL_CONTENT_DIR", (_root / "content").string());
    }
    Graphics::SetWindowTarget(nullptr);
    options.headless = true;
    options.dataDir = _data.string();
    _host.Start(options, {}, "");
    if (_panels == DevicePanels::Answered) {
        device::Consent::SetFormPresenter(nullptr);
        device::Ads::SetBannerPresenter(nullptr);
        device::Ads::SetFullscreenPresenter(nullptr);
        device::Ads::SetNativeViewPresenter(nullptr);
    }
}

void AppFixture::TearDown() { Finish(); }

void AppFixture::Finish() {
    if (_root.empty()) return;
    // The world goes first, while its data folder and environment are still in place.
    World::Reset();
    // What the host set around the run, undone as a host that ends would.
    Graphics::SetWindowTarget(nullptr);
    Time::simulatedClock = false;
    // Newest first, so a name set twice ends with its first saved value: saved as A, then B, it is
    // put back to B and then to A.
    for (auto it = _savedEnv.rbegin(); it != _savedEnv.rend(); ++it) {
        if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
        else ::unsetenv(it->first.c_str());
    }
    _savedEnv.clear();
    std::error_code ec;
    // With an error code remove_all reports a failure there instead of throwing during teardown.
    std::filesystem::remove_all(_root, ec);
    _root.clear();
}

}  // namespace engine::testing
