/*
 * Checks the per-frame state of keys, mouse buttons and axes, and the lookup of key names. Events
 * queued through InputInjector take effect at the next Frame call, which also ends the one-frame
 * down and up flags of the frame before. The press and release rules run over a table of controls,
 * so that mouse and keyboard are held to the same behaviour.
 */
#include <functional>
#include "engine/core/Log.h"
#include "InputTestSupport.h"

using namespace engine;
using engine::testing::InputCase;

namespace {

// The same one-frame rules hold for mouse buttons and keys.
struct Control {
    // Printed through SCOPED_TRACE, so a failure tells which control it came from.
    const char* name;
    std::function<void(bool)> set;
    std::function<bool()> down, held, up;
};

std::vector<Control> Controls() {
    return {
        {"mouse", [](bool d) { InputInjector::MouseButton(2, d); }, [] { return Input::GetMouseButtonDown(2); },
         [] { return Input::GetMouseButton(2); }, [] { return Input::GetMouseButtonUp(2); }},
        {"key", [](bool d) { InputInjector::Key(KeyCode::Space, d); }, [] { return Input::GetKeyDown(KeyCode::Space); },
         [] { return Input::GetKey(KeyCode::Space); }, [] { return Input::GetKeyUp(KeyCode::Space); }},
    };
}

}  // namespace

using InputFrame = InputCase;

// Down and up are edges and held is the level between them: down comes together with held, and up
// comes on the first frame that is no longer held.
TEST_F(InputFrame, DownAndUpLastExactlyOneFrame) {
    for (const Control& c : Controls()) {
        SCOPED_TRACE(c.name);
        InputInjector::Reset();
        c.set(true);
        Frame();
        EXPECT_TRUE(c.down());
        EXPECT_TRUE(c.held());
        EXPECT_TRUE(Input::anyKeyDown());
        Frame();
        EXPECT_FALSE(c.down());
        EXPECT_TRUE(c.held());
        c.set(false);
        Frame();
        EXPECT_TRUE(c.up());
        EXPECT_FALSE(c.held());
        Frame();
        EXPECT_FALSE(c.up());
        EXPECT_FALSE(Input::anyKey());
    }
}

// A frame reports every edge it contains, so a click shorter than one frame isn't lost. Held tells
// only how things stood at the end.
TEST_F(InputFrame, PressAndReleaseInsideOneFrameReportBoth) {
    for (const Control& c : Controls()) {
        SCOPED_TRACE(c.name);
        InputInjector::Reset();
        c.set(true);
        c.set(false);
        Frame();
        EXPECT_TRUE(c.down());
        EXPECT_TRUE(c.up());
        EXPECT_FALSE(c.held());
        // Released and pressed again while held: both flags, still held.
        c.set(true);
        Frame();
        c.set(false);
        c.set(true);
        Frame();
        EXPECT_TRUE(c.down());
        EXPECT_TRUE(c.up());
        EXPECT_TRUE(c.held());
    }
}

// A press counts only when the key goes from up to down. Neither a repeat nor a second down
// changes a held key, and a repeat for a released key doesn't press it.
TEST_F(InputFrame, KeyRepeatsAreNotPresses) {
    InputInjector::Key(KeyCode::Escape, true);
    Frame();
    // Read through BackKey on purpose: it must name the same key as Escape.
    ASSERT_TRUE(Input::GetKeyDown(BackKey));
    InputInjector::Key(KeyCode::Escape, true, true);
    InputInjector::Key(KeyCode::Escape, true);  // a second down without release is no new press either
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    InputInjector::Key(KeyCode::Escape, false);
    Frame();
    InputInjector::Key(KeyCode::Escape, true, true);  // a stray repeat after release
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputFrame, RawAxesScalePointerAndWheel) {
    // The first frame sets the starting point, so the jump to (100, 100) isn't part of the
    // movement measured below.
    InputInjector::MouseMove(100, 100);
    Frame();
    InputInjector::MouseMove(120, 90);
    InputInjector::MouseMove(130, 80);
    InputInjector::Wheel(1);
    InputInjector::Wheel(1.5f);
    Frame();
    // Moves within a frame add up: from (100, 100) to (130, 80) is 30 and -20 pixels, times 0.1.
    // The two wheel events sum to 2.5 notches, which the axis scales to 0.25 and mouseScrollDelta
    // gives unscaled.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.25f);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2.5f);
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 80, 0));
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

// The same unknown axis is read twice but logged once, so code that polls it each frame doesn't
// flood the log.
TEST_F(InputFrame, UnknownAxisReadsZeroWithOneError) {
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(log.Count("Horizontal"), 1);
}

// Count is one past the last key, and 4 and -1 lie outside the mouse buttons. Such events are
// dropped, so anyKey isn't stuck on afterwards.
TEST_F(InputFrame, OutOfRangeButtonsAndKeysReadFalse) {
    InputInjector::MouseButton(4, true);
    InputInjector::Key(KeyCode::Count, true);
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(4));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_FALSE(Input::anyKey());
}

TEST(KeyCodeNames, RoundTripIgnoringCase) {
    // Going through every code also proves the names unique, because two codes sharing a name
    // could not both come back.
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        auto code = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(code)), code) << KeyCodeName(code);
    }
    EXPECT_EQ(KeyCodeFromName("escape"), KeyCode::Escape);
    EXPECT_EQ(KeyCodeFromName("f12"), KeyCode::F12);
    // Case is ignored, but short forms aren't accepted.
    EXPECT_EQ(KeyCodeFromName("Esc"), std::nullopt);
    EXPECT_EQ(KeyCodeName(KeyCode::Count), "None");
}
