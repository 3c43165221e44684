// EventTrigger on world parts: sprite-shaped polygon colliders reached through the
// Physics2DRaycaster, answering with the pointer's data.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/physics_ui/WorldPointerScene.h"

using namespace engine;

namespace {

class EventTriggerTest : public ::testing::Test {
protected:
    void SetUp() override { physics_ui_test::StartWorldPointerScene(); }
    // Input and world are reached through static calls, so what one test leaves there could reach
    // the next.
    void TearDown() override {
        InputInjector::Reset();
        World::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Step(1 / 60.f);
    }

    // A 2 x 2 unit part of the page, its left or right half of a 5 x 2 pixel picture at 1 pixel a
    // unit: "LL.RR", the middle column the line between them.
    EventTrigger* Part(const std::string& name, bool left) {
        auto t = Texture2D::Create(5, 2, TextureFormat::RGBA32, false);
        // Column 2 stays transparent in both halves. With the pivot in the middle, the left part
        // covers x -2.5 to -0.5 and the right part 0.5 to 2.5.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 5; ++x) t->SetPixel32(x, y, Color32(255, 255, 255, (left ? x < 2 : x > 2) ? 255 : 0));
        Entity* e = Entity::Create(name);
        e->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(t, Rect(0, 0, 5, 2), {0.5f, 0.5f}, 1);
        e->AddComponent<PolygonCollider2D>();
        return e->AddComponent<EventTrigger>();
    }

    std::vector<std::string> log;
    // The callback keeps its own copy of the label, since it runs after this call returns, but
    // writes to the fixture's log through this. Positions are cut to whole pixels.
    void Record(EventTrigger* t, EventTriggerType id, const std::string& what) {
        t->GetOrAdd(id).callback.Add([this, what](PointerEventData& e) {
            log.push_back(what + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                          std::to_string(static_cast<int>(e.position.y)));
        });
    }
};

}  // namespace

TEST_F(EventTriggerTest, PointerDownAndUpReachOnlyThePartUnderThePointer) {
    EventTrigger* left = Part("Left", true);
    EventTrigger* right = Part("Right", false);
    for (auto* t : {left, right}) {
        const std::string n = t->name();
        Record(t, EventTriggerType::PointerDown, n + " down");
        Record(t, EventTriggerType::PointerUp, n + " up");
    }
    Frames(1);
    struct Case { Vector2 screen; std::vector<std::string> log; };
    // The view's centre is pixel (400, 300), at 100 pixels a unit. Pixel 460 is x = 0.6, just
    // inside the right part; 700 is x = 3, past its end at 2.5.
    for (const Case& c : std::vector<Case>{
             {{400 - 150, 300}, {"Left down 250,300", "Left up 250,300"}},   // x -1.5 units
             {{400 + 60, 280}, {"Right down 460,280", "Right up 460,280"}},
             {{400, 300}, {}},        // on the line
             {{400 + 300, 300}, {}},  // beyond the page
         }) {
        log.clear();
        InputInjector::Tap(c.screen);
        // One tap needs several frames, as its press and release both have to arrive before the
        // log is compared.
        Frames(4);
        EXPECT_EQ(log, c.log) << c.screen.x;
    }
}

TEST_F(EventTriggerTest, EntriesRunInOrderAndSurviveAThrowingCallback) {
    EventTrigger* part = Part("Part", true);
    part->triggers.push_back({EventTriggerType::PointerDown, {}});
    part->triggers.push_back({EventTriggerType::PointerClick, {}});
    part->triggers.push_back({EventTriggerType::PointerDown, {}});
    // Add and AddBound differ when the entity is cloned: only the bound callback goes along.
    part->triggers[0].callback.Add([this](PointerEventData&) { log.push_back("first"); throw std::runtime_error("broken"); });
    part->triggers[1].callback.AddBound([this](PointerEventData&) { log.push_back("click"); });
    part->triggers[2].callback.Add([this](PointerEventData&) { log.push_back("second"); });
    Frames(1);
    // The capture has to exist before the tap, or the exception's message would be missed.
    LogCapture capture;
    InputInjector::Tap({400 - 150, 300});
    Frames(4);
    // Both down entries run before the click listed between them: the event comes first, then list
    // order. The throw stops neither.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "click"}));
    EXPECT_TRUE(capture.Contains("broken"));

    // A clone has the entries and the content-bound callbacks only.
    Entity* copy = Instantiate(part->entity());
    copy->transform()->SetPosition({0, 0, -1});   // in front of the original
    // With the original inactive, anything logged comes from the clone.
    part->entity()->SetActive(false);
    Frames(1);
    log.clear();
    InputInjector::Tap({400 - 150, 300});
    Frames(4);
    // All three entries are copied, but the two down entries arrive without their callbacks, so a
    // tap logs only the click.
    EXPECT_EQ(copy->GetComponent<EventTrigger>()->triggers.size(), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}
