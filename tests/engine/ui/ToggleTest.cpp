/*
 * Switches toggles by tap and from code, alone and in a ToggleGroup, and checks their state, their
 * check marks and the order of change events. MakeToggle builds each toggle and, given a log, adds
 * a listener that writes lines such as "A:off". Comparing the whole log therefore shows which
 * toggles changed and in what order.
 */
#include "engine/ui/Toggle.h"
#include "UiTestSupport.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::testing {
namespace {

class ToggleTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    Toggle* MakeToggle(const std::string& name, float x, bool on, std::vector<std::string>* log) {
        Image* back = MakeImage(canvas->transform(), name, {x, 100, 80, 80});
        Image* check = MakeImage(back->transform(), name + "Check", {10, 10, 60, 60});
        // Keeps the check mark out of pointer hits, so a tap in the middle of the box lands on the
        // image that carries the Toggle.
        check->raycastTarget = false;
        auto* t = back->entity()->AddComponent<Toggle>();
        t->graphic = check;
        t->SetIsOnWithoutNotify(on);
        // The listener is added after the starting state is set, so that state is not logged. It
        // keeps the raw log pointer, so the log must outlive every later change of the toggle.
        if (log) t->onValueChanged.Add([log, name](bool v) { log->push_back(name + (v ? ":on" : ":off")); });
        return t;
    }
    Canvas* canvas = nullptr;
};

TEST_F(ToggleTest, ValueChangedOnlyWhenTheValueChanges) {
    std::vector<std::string> log;
    Toggle* t = MakeToggle("T", 100, false, &log);
    t->SetIsOn(false);
    EXPECT_TRUE(log.empty());
    t->SetIsOn(true);
    t->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"T:on"}));
    // A silent change still counts as a change of state: the tap that follows turns the toggle on
    // again and logs a second "T:on".
    t->SetIsOnWithoutNotify(false);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(t->isOn());
    Tap(140, 140);
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"T:on", "T:on"}));
    Step(10);  // the check mark fades in over 0.1 s
    EXPECT_NEAR(t->graphic->tint().a, 1, 1e-4f);
    // Without a transition the check mark has to be hidden at once, so no frame is stepped before
    // the check.
    t->toggleTransition = Toggle::ToggleTransition::None;
    t->SetIsOn(false);
    EXPECT_NEAR(t->graphic->tint().a, 0, 1e-4f);
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    std::vector<std::string> log;
    auto* group = Entity::Create<RectTransform>("Group", canvas->transform())->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", 100, true, &log);
    Toggle* b = MakeToggle("B", 300, false, &log);
    Toggle* c = MakeToggle("C", 500, false, &log);
    for (Toggle* t : {a, b, c}) t->SetGroup(group);
    Step();

    Tap(340, 140);  // B
    // The toggle that loses its place reports before the one that takes it.
    EXPECT_EQ(log, (std::vector<std::string>{"A:off", "B:on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));

    log.clear();
    Tap(340, 140);  // B again: it stays on and nothing fires
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(log.empty());

    c->SetIsOn(true);  // from code, the same rule
    EXPECT_EQ(log, (std::vector<std::string>{"B:off", "C:on"}));

    log.clear();
    // Tapping the active toggle now turns it off, where the same tap on B above left it on.
    group->allowSwitchOff = true;
    Step(30);
    Tap(540, 140);
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"C:off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, GroupWithNoneOnTurnsTheFirstOn) {
    auto* group = Entity::Create<RectTransform>("Group", canvas->transform())->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", 100, false, nullptr);
    Toggle* b = MakeToggle("B", 300, false, nullptr);
    a->SetGroup(group);
    b->SetGroup(group);
    // Neither toggle is on, so the group picks the one that joined first.
    group->EnsureValidState();
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    // This empties the group even though switching off is not allowed, and it must leave that
    // setting as it was.
    group->SetAllTogglesOff();
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(group->allowSwitchOff);
}

}  // namespace
}  // namespace engine::testing
