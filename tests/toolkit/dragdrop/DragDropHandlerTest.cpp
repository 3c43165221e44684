/*
 * Plays touches against a DragDropHandler and records what its three callbacks receive. Each call
 * must carry the entity that the event system currently has selected, and the pointer's position
 * as a Vector3 with z at 0.
 */
#include "toolkit/dragdrop/DragDropHandler.h"
#include "DragDropFixture.h"

namespace dragdrop_test {
namespace {

class DragDropHandlerTest : public DragDropCase {};

TEST_F(DragDropHandlerTest, ReportsBeginMovesAndEndWithThePointer) {
    Entity* knob = MakeImage(canvas->transform(), "Knob", {800, 100, 100, 100})->entity();
    auto* dd = knob->AddComponent<Tervane::DragDropHandler>();
    std::vector<std::pair<std::string, Vector3>> calls;
    auto record = [&](const char* what) {
        return [&calls, what](Entity* selected, Vector3 at) {
            EXPECT_EQ(selected, engine::EventSystem::current()->currentSelectedGameObject());
            calls.emplace_back(what, at);
        };
    };
    dd->OnStart = record("start");
    dd->OnDragUpdate = record("update");
    dd->OnComplete = record("complete");
    TouchDown(850, 150);
    TouchMove(870, 180);
    TouchMove(900, 300);
    TouchUp(900, 310);
    // The first move raises start and then update at the same point, so (870, 180) stands twice,
    // while the press at (850, 150) leaves no entry.
    const std::vector<std::pair<std::string, Vector3>> expect = {
        {"start", {870, 180, 0}}, {"update", {870, 180, 0}}, {"update", {900, 300, 0}}, {"complete", {900, 310, 0}}};
    EXPECT_EQ(calls, expect);

    // Unset callbacks are skipped.
    dd->OnStart = nullptr;
    dd->OnDragUpdate = nullptr;
    calls.clear();
    Step(30);
    TouchDown(850, 150);
    TouchMove(900, 300);
    TouchUp(900, 300);
    // OnComplete is still set from the first round, so one entry remains; the assert also guards
    // calls[0].
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "complete");
}

}  // namespace
}  // namespace dragdrop_test
