/*
 * Taps at pixel positions over boxes in a 2D scene and checks who hears of it: the OnClick
 * listeners of one ClickHandler, and the static enter and exit events of CanvasEvents. Input is
 * queued first and then frames are stepped, since the events are raised while the world runs.
 */
#include "app/foundation/pointer/ClickHandler.h"

#include <string>
#include <vector>
#include "app/foundation/pointer/CanvasEvents.h"
#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"
#include "tests/app/foundation/pointer/PointerScene.h"

namespace {

using AppShell::CanvasEvents;
using AppShell::ClickHandler;
using engine::InputInjector;

class PointerComponents : public pointer_test::PointerScene {};

TEST_F(PointerComponents, ClickHandlerTellsTheClickedObjectWhileClickable) {
    // At 100 pixels a unit Star covers x 300 to 500 and Moon 500 to 700, so taps at 400 and 600
    // land on their centres.
    engine::Entity* star = Box("Star", 0, 0);
    auto* handler = star->AddComponent<ClickHandler>();
    Box("Moon", 2, 0)->AddComponent<ClickHandler>();
    std::vector<std::string> clicked;
    handler->OnClick.Add([&](engine::Entity* e) { clicked.push_back(e->name()); });
    Frames();
    // The rows share one handler and run in order: DisableClick stays in force until the last row
    // enables it again.
    struct Case { const char* what; void (ClickHandler::*before)(); float x; std::vector<std::string> expect; };
    for (const Case& c : {Case{"on it", nullptr, 400, {"Star"}}, Case{"on the other one", nullptr, 600, {}},
                          Case{"after DisableClick", &ClickHandler::DisableClick, 400, {}},
                          Case{"after EnableClick", &ClickHandler::EnableClick, 400, {"Star"}}}) {
        SCOPED_TRACE(c.what);
        clicked.clear();
        if (c.before) (handler->*c.before)();
        InputInjector::Tap(c.x, 300);
        Frames(4);
        EXPECT_EQ(clicked, c.expect);
    }
}

TEST_F(PointerComponents, CanvasEventsRaiseEnterAndExitOnce) {
    engine::Entity* area = Box("Area", 0, 0);
    area->AddComponent<engine::EventTrigger>();
    auto* events = area->AddComponent<CanvasEvents>();
    // Checked before a frame has run, so both triggers must be in place when AddComponent returns;
    // the EventTrigger is therefore added first.
    EXPECT_EQ(events->eventTrigger->triggers.size(), 2u);
    std::vector<std::string> heard;
    auto enter = CanvasEvents::OnEnterCanvas.Add([&] { heard.push_back("enter"); });
    auto exit = CanvasEvents::OnExitCanvas.Add([&] { heard.push_back("exit"); });
    engine::LogCapture log;
    Frames();
    InputInjector::Tap(400, 300);
    Frames(4);
    InputInjector::Tap(700, 300);   // beside the area: nothing
    Frames(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(log.Lines(engine::LogLevel::Info), (std::vector<std::string>{"On Enter Canvas", "On Exit Canvas"}));
    // The events are static and the listeners refer to the local list, so leaving them subscribed
    // would let a later event write to a list that is gone.
    enter.Remove();
    exit.Remove();
}

}  // namespace
