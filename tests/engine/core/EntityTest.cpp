/*
 * Exercises entities, transforms, cloning, templates, layers and events through their public
 * calls. The entity tests build small hierarchies in the fixture's world, while the event tests
 * need no world and record calls in local variables. Where a call is expected to fail, a
 * LogCapture opened just before it checks what was logged.
 */
#include "CoreTestSupport.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"

using namespace engine;
using namespace coretest;

namespace Garden {
// Holds handles singly, to its own type and in a vector, so cloning has several shapes to remap.
// The namespace is there for the TypeName check, which expects a dot in place of "::".
struct Lamp : Behaviour {
    Ref<Entity> bulb;
    Ref<Lamp> other;
    int blinks = 0;
    std::vector<Ref<Entity>> parts;
};
}  // namespace Garden

TEST_F(CoreTest, HierarchyFindOrderAndComponentsInChildren) {
    Entity* root = Entity::Create("Root");
    Entity* a = Entity::Create("A", root->transform());
    Entity* b = Entity::Create("B", root->transform());
    Entity* a1 = Entity::Create("A1", a->transform());
    a->SetActive(false);
    a1->AddComponent<Garden::Lamp>();
    b->AddComponent<Garden::Lamp>();
    EXPECT_EQ(root->transform()->Find("A/A1"), a1->transform());  // inactive ones too
    EXPECT_EQ(root->transform()->Find("B"), b->transform());
    EXPECT_EQ(root->transform()->Find("A/None"), nullptr);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // Puts B ahead of A, which is why the search below returns B's lamp first although A1's was
    // added earlier.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    // A is inactive, so the lamp on its child A1 is left out unless inactive entities are asked
    // for.
    EXPECT_EQ(root->GetComponentsInChildren<Garden::Lamp>().size(), 1u);
    auto all = root->GetComponentsInChildren<Garden::Lamp>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->entity(), b);  // hierarchy order after the move
    // The search starts at the entity itself, so A1 finds its own lamp.
    EXPECT_EQ(a1->GetComponentInParent<Garden::Lamp>(true), a1->GetComponent<Garden::Lamp>());
    EXPECT_EQ(all[0]->TypeName(), "Garden.Lamp");
    LogCapture log;
    EXPECT_EQ(root->transform()->GetChild(5), nullptr);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(CoreTest, WorldAndLocalTransforms) {
    Entity* p = Entity::Create("P");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 2});
    Entity* c = Entity::Create("C", p->transform());
    c->transform()->SetLocalPosition({1, 0, 0});
    Vector3 w = c->transform()->position();
    // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns 90 degrees
    // about z into (0, 2, 0), and moves to (10, 2, 0).
    EXPECT_NEAR(w.x, 10, 1e-4); EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(c->transform()->lossyScale().x, 2, 1e-5);
    Vector3 back = c->transform()->InverseTransformPoint(w);
    EXPECT_NEAR(back.x, 0, 1e-4);
    Vector3 d = p->transform()->TransformDirection({1, 0, 0});
    // A direction is rotated but not scaled, so its length stays 1 despite the parent's scale of
    // 2.
    EXPECT_NEAR(d.y, 1, 1e-5);
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-3);
    // Reparenting keeps the world pose when asked to.
    c->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform()->position().y, 2, 1e-4);
    EXPECT_NEAR(c->transform()->localScale().x, 2, 1e-4);
    c->transform()->SetParent(p->transform(), false);
    // Passing false keeps the local values instead. While detached, local and world were the same,
    // so local y is still 2.
    EXPECT_NEAR(c->transform()->localPosition().y, 2, 1e-4);
    // No cycles.
    LogCapture log;
    // C is P's child here, so the call is refused with a log message and P stays a root.
    p->transform()->SetParent(c->transform());
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant"));
}

TEST_F(CoreTest, CloneRemapsInnerReferencesAndNamesBeforeHooks) {
    Entity* root = Entity::Create("Lamp");
    Entity* bulb = Entity::Create("Bulb", root->transform());
    Entity* outside = Entity::Create("Outside");
    auto* lamp = root->AddComponent<Garden::Lamp>();
    lamp->bulb = bulb;
    lamp->other = lamp;
    lamp->blinks = 7;
    lamp->parts = {bulb, outside};
    root->layer = 5;
    root->tag = "Light";
    // Saves the name as it is when OnCreated runs. On the copy this must already be the clone's
    // name, so renaming has to come before the hooks.
    struct NameProbe : Behaviour {
        std::string seen;
        void OnCreated() override { seen = name(); }
    };
    root->AddComponent<NameProbe>();
    Entity* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    auto* cl = copy->GetComponent<Garden::Lamp>();
    EXPECT_EQ(copy->name(), "Lamp(Clone)");
    EXPECT_EQ(copy->GetComponent<NameProbe>()->seen, "Lamp(Clone)");
    EXPECT_EQ(cl->blinks, 7);
    EXPECT_EQ(cl->bulb.get(), copy->transform()->Find("Bulb")->entity());
    EXPECT_EQ(cl->other.get(), cl);
    EXPECT_EQ(cl->parts[0].get(), cl->bulb.get());
    EXPECT_EQ(cl->parts[1].get(), outside);  // outside the copied hierarchy: unchanged
    EXPECT_EQ(copy->layer, 5);
    EXPECT_EQ(copy->tag, "Light");
}

TEST_F(CoreTest, TemplatesBuildNamedClones) {
    Templates::Register("Star", [](Entity& root) {
        auto* l = root.AddComponent<Garden::Lamp>();
        l->blinks = 3;
        Entity::Create("Tip", root.transform());
    });
    // Reads a sibling component that the template adds after this one. Seeing 9 rather than the
    // initial -1 shows that OnCreated waits until the whole builder has run.
    struct Seen : Behaviour { int blinksAtCreate = -1; void OnCreated() override { blinksAtCreate = GetComponent<Garden::Lamp>()->blinks; } };
    Templates::Register("Seen", [](Entity& root) {
        root.AddComponent<Seen>();
        root.AddComponent<Garden::Lamp>()->blinks = 9;
    });
    Entity* s = Templates::Instantiate("Star");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name(), "Star(Clone)");
    EXPECT_NE(s->transform()->Find("Tip"), nullptr);
    EXPECT_EQ(Templates::Instantiate("Seen")->GetComponent<Seen>()->blinksAtCreate, 9);
    LogCapture log;
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(CoreTest, LayersAndTags) {
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    Layers::Define(8, "Paint");
    // An unknown name adds no bit: layers 5 and 8 give 32 + 256 = 288.
    EXPECT_EQ(Layers::GetMask({"UI", "Paint", "Nope"}), (1u << 5) | (1u << 8));
    Entity* e = Entity::Create("T");
    e->tag = "Player";
    EXPECT_EQ(FindWithTag("Player"), e);
    // Layer names are static state, so the "Paint" entry is cleared for the tests that follow.
    Layers::Reset();
}

TEST(Event, ChangesDuringARaiseAreSafe) {
    Event<int> ev;
    std::vector<std::string> log;
    // Declared before the first listener so that its lambda can capture it by reference; it is
    // assigned further down, before the first raise.
    Subscription second;
    Subscription first = ev.Add([&](int v) {
        log.push_back("first " + std::to_string(v));
        second.Remove();                                              // removed before it runs: skipped
        ev.Add([&](int w) { log.push_back("late " + std::to_string(w)); });  // from the next raise
    });
    second = ev.Add([&](int) { log.push_back("second"); });
    ev.AddBound([&](int) { log.push_back("bound"); });
    ev.Raise(1);
    // Bound listeners run ahead of plain ones, even when added last. There is no "late 1", because
    // a listener added during a raise waits for the next one.
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "first 1"}));
    log.clear();
    // Left in place, this listener would add another "late" listener on each raise.
    first.Remove();
    ev.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "late 2"}));
    ev.RemoveAll();
    EXPECT_EQ(ev.Count(), 1);  // the bound listener survives
    log.clear();
    ev.Add([](int) { throw std::runtime_error("handler broke"); });
    ev.Add([&](int) { log.push_back("after"); });
    LogCapture cap;
    // The exception is caught and logged inside Raise, so the listener after the throwing one
    // still runs.
    ev.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "after"}));
    EXPECT_TRUE(cap.Contains("handler broke"));
}

TEST(Event, CopiesKeepOnlyContentBoundListeners) {
    Event<> ev;
    int bound = 0, plain = 0;
    ev.AddBound([&] { ++bound; });
    ev.Add([&] { ++plain; });
    Event<> copy = ev;
    copy.Raise();
    // The copied listener captured the same counter by reference, so raising the copy counts here,
    // while the plain listener was not copied.
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(plain, 0);
    copy.Add([&] { plain += 10; });
    ev.Raise();
    // The original's plain listener adds 1; had the copy's listener leaked back, the result would
    // be 11.
    EXPECT_EQ(plain, 1);  // the copy's own listener is not the original's
}
