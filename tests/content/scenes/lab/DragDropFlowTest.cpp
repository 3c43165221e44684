// "Drag and Drop" end to end on the headless host: reached by taps from home, played by real
// drags (press, move in steps, release): wrong drops, a drop on nothing, the sticker, a whole
// round, "Play again", and back.
#include <string>
#include "content/scenes/lab/FruitPicnic.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/scenes/lab/LabFlowFixture.h"
#include "toolkit/dragdrop/DraggableHandler.h"

namespace {

using engine::Vector2;
using content::lab::FruitPicnic;

class DragDropFlow : public LabFlowFixture {
protected:
    static engine::Entity* Named(const std::string& name) {
        engine::Entity* e = engine::FindEntity(name);
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    static Vector2 CentreOf(engine::Entity* e) {
        engine::Vector3 c[4];
        static_cast<engine::RectTransform*>(e->transform())->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    static engine::Entity* BasketTarget(const std::string& basket) {
        engine::Entity* holder = Named(basket);
        return holder ? holder->transform()->GetChild(0)->entity() : nullptr;
    }
    // A finger's drag from a to b in steps, one frame each, then a little time to settle.
    void DragBetween(Vector2 a, Vector2 b, int steps = 12) {
        engine::InputInjector::TouchBegin(0, a.x, a.y);
        host.RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            engine::InputInjector::TouchMove(0, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            host.RunFrames(1);
        }
        engine::InputInjector::TouchEnd(0, b.x, b.y);
        host.RunFrames(2);
    }
    void DragOnto(const std::string& item, const std::string& basket) {
        SCOPED_TRACE(item + " onto " + basket);
        engine::Entity* from = Named(item);
        engine::Entity* to = BasketTarget(basket);
        if (!from || !to) return;
        DragBetween(CentreOf(from), CentreOf(to));
    }
};

TEST_F(DragDropFlow, SortTheFruitPlayAgainAndGoBack) {
    engine::LogCapture log;
    OpenLabGame("Drag and Drop");
    auto* picnic = engine::FindFirst<FruitPicnic>();
    ASSERT_NE(picnic, nullptr);
    host.RunSeconds(0.5f);
    Shot("drag-drop-start");
    ASSERT_EQ(picnic->fruit.size(), 6u);
    engine::Entity* banana = Named("Banana");
    engine::Transform* tray = banana->transform()->parent();
    const Vector2 bananaAt = CentreOf(banana);

    // Wrong basket, then the empty blanket: back to the tray each time, nothing counted.
    for (Vector2 to : {CentreOf(BasketTarget("RedBasket")), Vector2{WindowW * 0.5f, WindowH * 0.42f}}) {
        DragBetween(bananaAt, to);
        host.RunSeconds(0.6f);
        EXPECT_EQ(banana->transform()->parent(), tray);
        EXPECT_NEAR(CentreOf(banana).x, bananaAt.x, 0.5f);
        EXPECT_NEAR(CentreOf(banana).y, bananaAt.y, 0.5f);
        EXPECT_EQ(picnic->placed(), 0);
        EXPECT_FALSE(Tervane::DraggableHandler::DRAG_STARTED);
    }
    EXPECT_EQ(Named("Count")->GetComponent<engine::Text>()->text, "0 / 6");

    // The sticker stays where it is let go, held where the finger took it; parked on the red
    // basket, it still lets the red fruit in below.
    engine::Entity* ladybug = Named("Ladybug");
    const Vector2 grab = CentreOf(ladybug) + Vector2{20, 10};
    const Vector2 drop = CentreOf(BasketTarget("RedBasket")) + Vector2{20, 10};
    DragBetween(grab, drop);
    EXPECT_NEAR(CentreOf(ladybug).x, drop.x - 20, 1);
    EXPECT_NEAR(CentreOf(ladybug).y, drop.y - 10, 1);

    // The whole round: each fruit into its own basket, counted as it lands.
    struct Move { const char* fruit; const char* basket; };
    const Move moves[] = {{"Banana", "YellowBasket"}, {"Apple", "RedBasket"}, {"Pear", "GreenBasket"},
                          {"Grapes", "GreenBasket"}, {"Lemon", "YellowBasket"}, {"Strawberry", "RedBasket"}};
    int count = 0;
    for (const Move& m : moves) {
        DragOnto(m.fruit, m.basket);
        host.RunSeconds(0.5f);
        EXPECT_EQ(picnic->placed(), ++count) << m.fruit;
        engine::Transform* contents = BasketTarget(m.basket)->transform()->GetChild(0);
        EXPECT_EQ(Named(m.fruit)->transform()->parent(), contents) << m.fruit;
        if (count != 3) continue;
        Shot("drag-drop-half");
        // A basket dragged about goes home with its fruit in it.
        engine::Entity* red = BasketTarget("RedBasket");
        const Vector2 redAt = CentreOf(red);
        const Vector2 grabRed = redAt - Vector2{85, 0};   // beside the ladybug parked on it
        engine::InputInjector::TouchBegin(0, grabRed.x, grabRed.y);
        host.RunFrames(1);
        engine::InputInjector::TouchMove(0, WindowW * 0.5f, WindowH * 0.3f);
        host.RunFrames(1);
        EXPECT_EQ(red->transform()->parent(), Named("DragLayer")->transform());
        engine::InputInjector::TouchEnd(0, WindowW * 0.5f, WindowH * 0.3f);
        host.RunSeconds(0.5f);
        EXPECT_EQ(red->transform()->parent(), Named("RedBasket")->transform());
        EXPECT_NEAR(CentreOf(red).x, redAt.x, 0.5f);
        EXPECT_NEAR(CentreOf(red).y, redAt.y, 0.5f);
        EXPECT_EQ(Named("Apple")->transform()->parent(), red->transform()->GetChild(0));
    }
    host.RunSeconds(1.5f);
    EXPECT_TRUE(picnic->won());
    ASSERT_TRUE(picnic->donePanel->activeInHierarchy());
    EXPECT_EQ(Named("Count")->GetComponent<engine::Text>()->text, "6 / 6");
    Shot("drag-drop-done");
    // A fruit in its basket is done: dragging at it changes nothing.
    DragBetween(CentreOf(Named("Apple")), {WindowW * 0.5f, WindowH * 0.2f});
    EXPECT_EQ(picnic->placed(), 6);

    Tap("PlayAgain");
    host.RunSeconds(0.5f);
    EXPECT_FALSE(picnic->donePanel->activeInHierarchy());
    EXPECT_EQ(picnic->placed(), 0);
    EXPECT_EQ(banana->transform()->parent(), tray);
    EXPECT_EQ(Named("Pear")->transform()->parent(), Named("Blanket")->transform());
    // Playable again straight away.
    DragOnto("Apple", "RedBasket");
    host.RunSeconds(0.5f);
    EXPECT_EQ(picnic->placed(), 1);

    Back();
    EXPECT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    EXPECT_EQ(AppErrors(log), 0u);
}

}  // namespace
