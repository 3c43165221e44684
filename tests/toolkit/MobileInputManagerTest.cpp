/*
 * Plays scripted finger operations frame by frame and compares the touch and pinch events that
 * listeners receive with an expected line of text. Play injects a frame's operations, steps the
 * world once and joins the words that the Recorder listeners wrote into the shared list. The
 * manager has to exist before a listener's first frame, because that is when the listener looks
 * for it. The later tests cover how listeners bind and unbind as they are enabled, disabled and
 * destroyed.
 */
#include "toolkit/inputs/MobileInputManager.h"

#include <cstdio>
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/inputs/MobileInputs.h"

namespace Tervane::Inputs::Mobile {
namespace {

using engine::InputInjector;

/// Writes every event it hears as one word: "tap0", "held1", "pinch+1.2/1", "pinchEnd+0.0/-1".
class Recorder : public MobileInputs {
public:
    // Points at the fixture's list and is not owned. It has to be set before the first event,
    // since the handlers use it without a check; Listen does so as soon as the component exists.
    std::vector<std::string>* out = nullptr;
    void OnTapped(TouchData t) override { Touch("tap", t); }
    void OnTapMove(TouchData t) override { Touch("move", t); }
    void OnTapStay(TouchData t) override { Touch("held", t); }
    void OnTapEnd(TouchData t) override { Touch("end", t); }
    void OnPinchBegin(PinchData p) override { Pinch("pinchStart", p); }
    void OnPinchMove(PinchData p) override { Pinch("pinch", p); }
    void OnPinchEnd(PinchData p) override { Pinch("pinchEnd", p); }

private:
    void Touch(const char* what, TouchData t) { out->push_back(what + std::to_string(t.TouchIndex)); }
    void Pinch(const char* what, PinchData p) {
        char text[48];
        // The sign is printed even for zero and the distance is rounded to one decimal, so a
        // change of about 1.2 pixels reads "+1.2" whatever the float error.
        std::snprintf(text, sizeof text, "%s%+.1f/%d", what, p.PinchDistance, p.NormalizedDirection);
        out->push_back(text);
    }
};

// One finger operation: B(egin), M(ove), E(nd), C(ancel).
struct Op { char kind; int finger; float x = 0, y = 0; };
using Frame = std::vector<Op>;

class MobileInputManagerTest : public toolkit_test::CameraRig {
public:
    MobileInputManager* manager = nullptr;
    std::vector<std::string> heard;

    // Without an entity given, the listener gets one of its own, so a test can destroy it without
    // touching the manager. All recorders write to the same list, which is why two listeners show
    // up as doubled words.
    Recorder* Listen(engine::Entity* on = nullptr) {
        auto* r = (on ? on : engine::Entity::Create("Listener"))->AddComponent<Recorder>();
        r->out = &heard;
        return r;
    }
    void Start(bool multiTouch = false) {
        // The manager comes first and gets its multi-touch setting before a frame runs; the frame
        // at the end gives the listener its chance to find the manager and bind.
        manager = engine::Entity::Create("Input")->AddComponent<MobileInputManager>();
        manager->supportMultiTouch = multiTouch;
        Listen();
        Frames(1);
    }
    /// Plays the frames; returns what was heard, one frame's words after another, frames split by "|".
    std::string Play(const std::vector<Frame>& frames) {
        std::string all;
        // A flag is needed here because the text may still be empty after a silent first frame.
        // Two silent frames must give " |", not an empty string.
        bool first = true;
        for (const Frame& f : frames) {
            for (const Op& op : f) {
                switch (op.kind) {
                    case 'B': InputInjector::TouchBegin(op.finger, op.x, op.y); break;
                    case 'M': InputInjector::TouchMove(op.finger, op.x, op.y); break;
                    case 'E': InputInjector::TouchEnd(op.finger, op.x, op.y); break;
                    case 'C': InputInjector::TouchCancel(op.finger); break;
                }
            }
            // Drops what was heard outside Play, such as in a Frames call made by the test itself,
            // so the words belong to this frame.
            heard.clear();
            Frames(1);
            if (!first) all += " |";
            first = false;
            for (const std::string& w : heard) all += " " + w;
        }
        return all;
    }
};

// Two fingers 100 pixels apart, for the pinch cases.
const Frame TwoDown = {{'B', 0, 100, 100}, {'B', 1, 200, 100}};

// The pinch works on the change from a stored distance. With fingers 100 apart, 100.6 is too small
// a change and stays unreported, and the stored 100 is kept; at 101.2 the change of 1.2 is
// reported and 101.2 becomes the new base. A lift hands over what was left unreported, as in the
// end of +0.8.
TEST_F(MobileInputManagerTest, TouchAndPinchRules) {
    // The frames are a list of lists: an inner list holds the operations injected before one step,
    // and an empty one is a frame in which the fingers rest.
    struct Case { const char* rule; bool multiTouch; std::vector<Frame> frames; const char* heard; };
    // In the three-finger cases the stored distance outlives the pause. After a pinch at 100, two
    // fingers 121 apart report +21. When three fingers landed together nothing was stored, so two
    // fingers 101 apart report the whole +101. The direction is 1 for a growing distance and -1
    // for a shrinking one, and an end with no change left also carries -1.
    const std::vector<Case> cases = {
        {"a resting finger taps once, then is held in every still frame", false,
         {{{'B', 0, 10, 10}}, {}, {}, {}, {}, {}}, " tap0 | held0 | held0 | held0 | held0 | held0"},
        {"moving and lifting", false, {{{'B', 0, 10, 10}}, {{'M', 0, 30, 10}}, {{'E', 0, 30, 10}}},
         " tap0 | move0 | end0"},
        {"a cancelled touch ends what it began", false, {{{'B', 0, 10, 10}}, {{'C', 0}}}, " tap0 | end0"},
        {"multi-touch off: only touch 0 reports, the pinch still runs", false, {TwoDown, {{'M', 1, 210, 100}}},
         " tap0 pinchStart+0.0/0 | held0 pinch+10.0/1"},
        {"multi-touch on: every touch reports; two begins start one pinch", true, {TwoDown},
         " tap0 tap1 pinchStart+0.0/0"},
        {"a second finger while the first moves starts a pinch and reports no change", false,
         {{{'B', 0, 100, 100}}, {{'M', 0, 105, 100}, {'B', 1, 205, 100}}}, " tap0 | move0 pinchStart+0.0/0"},
        {"0.6 pixels a frame reports about 1.2 every second frame", false,
         {TwoDown, {{'M', 1, 200.6f, 100}}, {{'M', 1, 201.2f, 100}}, {{'M', 1, 201.8f, 100}},
          {{'M', 1, 202.4f, 100}}},
         " tap0 pinchStart+0.0/0 | held0 | held0 pinch+1.2/1 | held0 | held0 pinch+1.2/1"},
        {"closing the fingers reports a negative change", false, {TwoDown, {{'M', 1, 190, 100}}},
         " tap0 pinchStart+0.0/0 | held0 pinch-10.0/-1"},
        {"a lift after a small move ends the pinch with the remainder", false,
         {TwoDown, {{'M', 1, 200.5f, 100}}, {{'E', 0, 100, 100}, {'M', 1, 200.8f, 100}}},
         " tap0 pinchStart+0.0/0 | held0 | end0 pinchEnd+0.8/1"},
        {"a lift without any move ends the pinch", false, {TwoDown, {{'E', 1, 200, 100}}},
         " tap0 pinchStart+0.0/0 | held0 pinchEnd+0.0/-1"},
        {"a lift after a reported move: the change first, then an end of 0", false,
         {TwoDown, {{'E', 0, 100, 100}, {'M', 1, 203, 100}}},
         " tap0 pinchStart+0.0/0 | end0 pinch+3.0/1 pinchEnd+0.0/-1"},
        {"a cancelled finger ends the pinch", false, {TwoDown, {{'C', 1}}},
         " tap0 pinchStart+0.0/0 | held0 pinchEnd+0.0/-1"},
        {"both fingers lifted together end the pinch once", false,
         {TwoDown, {{'E', 0, 100, 100}, {'E', 1, 200, 100}}, {}}, " tap0 pinchStart+0.0/0 | end0 pinchEnd+0.0/-1 |"},
        {"three fingers: no pinch; with two again it resumes from the stored distance", false,
         {TwoDown, {{'B', 2, 300, 300}}, {{'M', 1, 220, 100}}, {{'E', 2, 300, 300}}, {{'M', 1, 221, 100}}},
         " tap0 pinchStart+0.0/0 | held0 | held0 | held0 | held0 pinch+21.0/1"},
        {"three fingers down at once begin no pinch, so two of them lifting end none", false,
         {{{'B', 0, 100, 100}, {'B', 1, 200, 100}, {'B', 2, 300, 100}}, {{'E', 2, 300, 100}}, {{'E', 1, 200, 100}}},
         " tap0 | held0 | held0"},
        {"a pinch resumed after three fingers ends when a finger lifts", false,
         {{{'B', 0, 100, 100}, {'B', 1, 200, 100}, {'B', 2, 300, 100}}, {{'E', 2, 300, 100}},
          {{'M', 1, 201, 100}}, {{'E', 1, 201, 100}}},
         " tap0 | held0 | held0 pinch+101.0/1 | held0 pinchEnd+0.0/-1"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        SCOPED_TRACE(c.rule);
        // Has to follow SetUp, which resets the world and with it the manager and listener of the
        // case before.
        Start(c.multiTouch);
        EXPECT_EQ(Play(c.frames), c.heard);
    }
}

TEST_F(MobileInputManagerTest, ListenersHearOnlyWhileTheyAreEnabled) {
    Start();
    Recorder* second = Listen();
    // The second listener binds in this frame. The finger that goes down next stays down until the
    // end of the test, so the still frames between report it as held.
    Frames(1);
    EXPECT_EQ(Play({{{'B', 0, 10, 10}}}), " tap0 tap0") << "both listeners bound once";

    second->SetEnabled(false);
    EXPECT_EQ(Play({{}}), " held0") << "a disabled listener is not called";
    // Switching on, off and on again with no frame between would leave two bindings if enabling
    // added one without disabling taking it away; that would show as a third word.
    second->SetEnabled(true);
    second->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_EQ(Play({{}}), " held0 held0") << "enabled again: bound back, once";

    engine::Destroy(second->entity());
    // Gives the destruction a frame to take effect. The words heard in it do not count, since Play
    // clears the list.
    Frames(1);
    EXPECT_EQ(Play({{{'E', 0, 10, 10}}}), " end0") << "a destroyed listener is never called again";
}

TEST_F(MobileInputManagerTest, AListenerWithoutAManagerLogsAndStaysDeaf) {
    // Capturing starts before the listener exists, so the message from its first frame is counted.
    engine::LogCapture log;
    Listen();
    Frames(1);
    EXPECT_EQ(log.Count("Can not find MobileInputManager class!"), 1);
    engine::Entity::Create("Input")->AddComponent<MobileInputManager>();
    // Two frames without a word leave just the separator.
    EXPECT_EQ(Play({{{'B', 0, 10, 10}}, {}}), " |") << "a manager that comes later is not looked for";
}

}  // namespace
}  // namespace Tervane::Inputs::Mobile
