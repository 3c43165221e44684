// Instantiate of a live entity: every handle that ends up in the copy and points inside the copied
// hierarchy points at the copy of its target, however the handle got there.
#include "CoreTestSupport.h"
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include "engine/core/Transform.h"

using namespace engine;
using namespace coretest;

namespace {

struct Bulb : Behaviour {
    int watts = 40;
};

/// A field whose copy is written by hand the way such code gets written: growing a vector one
/// element at a time (it reallocates as it goes), going through a temporary, and storing a
/// derived handle as a base handle.
struct Wiring {
    std::vector<Ref<Entity>> lamps;
    Ref<Bulb> bulb;
    Ref<Behaviour> anyBulb;  // the same bulb, seen as a Behaviour
    Wiring() = default;
    Wiring(const Wiring& o) { *this = o; }
    Wiring& operator=(const Wiring& o) {
        lamps.clear();
        for (const Ref<Entity>& r : o.lamps) {
            Ref<Entity> each = r;
            lamps.push_back(each);
        }
        bulb = o.bulb;
        anyBulb = Ref<Behaviour>(o.bulb);
        return *this;
    }
};

struct Switchboard : Behaviour {
    Wiring wiring;
    struct Pair { Ref<Entity> near; Ref<Transform> nearTransform, far; } pair;
    Ref<Entity> self;
};

struct CloneTest : CoreTest {
    // Root with children Lamp0..Lamp(n-1), one Bulb on the last, a switchboard on the root.
    Switchboard* Build(int n) {
        root = Entity::Create("Board");
        outside = Entity::Create("Outside");
        for (int i = 0; i < n; ++i) lamps.push_back(Entity::Create("Lamp" + std::to_string(i), root->transform()));
        bulb = lamps.back()->AddComponent<Bulb>();
        auto* sb = root->AddComponent<Switchboard>();
        for (Entity* l : lamps) sb->wiring.lamps.push_back(l);
        sb->wiring.lamps.push_back(outside);
        sb->wiring.bulb = bulb;
        sb->wiring.anyBulb = bulb;
        sb->pair.near = lamps.front();
        sb->pair.nearTransform = lamps.front()->transform();
        sb->pair.far = outside->transform();
        sb->self = root;
        return sb;
    }
    Entity* root = nullptr;
    Entity* outside = nullptr;
    std::vector<Entity*> lamps;
    Bulb* bulb = nullptr;
};

TEST_F(CloneTest, HandlesCopiedAnyWayPointIntoTheCopy) {
    Build(9);  // enough elements that the copy's vector reallocates a few times
    Entity* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    auto* sb = copy->GetComponent<Switchboard>();
    ASSERT_NE(sb, nullptr);
    ASSERT_EQ(sb->wiring.lamps.size(), lamps.size() + 1);
    for (size_t i = 0; i < lamps.size(); ++i)
        EXPECT_EQ(sb->wiring.lamps[i].get(), copy->transform()->GetChild(static_cast<int>(i))->entity()) << i;
    EXPECT_EQ(sb->wiring.lamps.back().get(), outside);  // outside the copied hierarchy: unchanged
    Bulb* copiedBulb = copy->transform()->GetChild(8)->entity()->GetComponent<Bulb>();
    ASSERT_NE(copiedBulb, nullptr);
    EXPECT_EQ(sb->wiring.bulb.get(), copiedBulb);
    EXPECT_EQ(sb->wiring.anyBulb.get(), copiedBulb);
    EXPECT_EQ(sb->pair.near.get(), copy->transform()->GetChild(0)->entity());
    EXPECT_EQ(sb->pair.nearTransform.get(), copy->transform()->GetChild(0));
    EXPECT_EQ(sb->pair.far.get(), outside->transform());
    EXPECT_EQ(sb->self.get(), copy);
    // The original still points at its own objects.
    auto* orig = root->GetComponent<Switchboard>();
    EXPECT_EQ(orig->wiring.bulb.get(), bulb);
    EXPECT_EQ(orig->self.get(), root);
}

// A copy placed inside its own original clones the original's subtree as it was, once.
TEST_F(CloneTest, CopyUnderItselfOrItsChildClonesTheOriginalOnce) {
    for (int under : {-1, 0, 1}) {  // the root itself, its first child, its last child
        SCOPED_TRACE(under);
        lamps.clear();
        Build(2);
        Transform* parent = under < 0 ? root->transform() : lamps[size_t(under)]->transform();
        Entity* copy = Instantiate(root, parent);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform()->parent(), parent);
        ASSERT_EQ(copy->transform()->childCount(), 2);
        for (int i = 0; i < 2; ++i) {
            Transform* c = copy->transform()->GetChild(i);
            EXPECT_EQ(c->entity()->name(), "Lamp" + std::to_string(i));
            EXPECT_EQ(c->childCount(), 0);  // the copy is not cloned into its own lamps
        }
        EXPECT_EQ(parent->childCount(), (under < 0 ? 3 : 1));
        EXPECT_EQ(copy->GetComponent<Switchboard>()->self.get(), copy);
    }
}

TEST_F(CloneTest, HandlesToDestroyedTargetsStayEmpty) {
    auto* sb = Build(2);
    Entity* gone = Entity::Create("Gone");
    sb->pair.near = gone;
    DestroyImmediate(gone);
    Frames(1);
    Entity* copy = Instantiate(root);
    EXPECT_EQ(copy->GetComponent<Switchboard>()->pair.near.get(), nullptr);
}

// Every kind of field a component may declare, with no copy code of its own.
struct Kite : Behaviour {
    enum class Shape { Diamond, Box };
    struct Tail { std::vector<int> bows; Ref<Entity> tip; };
    std::string label;
    Shape shape = Shape::Diamond;
    std::map<std::string, float> winds;
    std::optional<Tail> tail;
    std::function<int()> pull;

    Fresh<int> gusts{3};
    Fresh<float*> reel{nullptr};
    Fresh<std::vector<int>> knots{1, 2};
    Fresh<std::unique_ptr<int>> spool;
    Fresh<Ref<Entity>> holder;
};

TEST_F(CloneTest, EveryFieldIsCopiedAndFreshOnesStartAtTheirInitializers) {
    Entity* root = Entity::Create("Kite");
    Entity* tip = Entity::Create("Tip", root->transform());
    auto* k = root->AddComponent<Kite>();
    k->label = "red";
    k->shape = Kite::Shape::Box;
    k->winds = {{"north", 2.5f}};
    k->tail = Kite::Tail{{4, 5}, tip};
    k->pull = [] { return 7; };
    float line = 1;
    k->gusts = 9;
    ++k->gusts;
    k->reel = &line;
    k->knots.push_back(3);
    k->spool = std::make_unique<int>(4);
    k->holder = tip;
    k->SetEnabled(false);
    k->Invoke([] {}, 5, "fly");

    Entity* copy = Instantiate(root);
    auto* c = copy->GetComponent<Kite>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->label, "red");
    EXPECT_EQ(c->shape, Kite::Shape::Box);
    EXPECT_EQ(c->winds.at("north"), 2.5f);
    ASSERT_TRUE(c->tail.has_value());
    EXPECT_EQ(c->tail->bows, (std::vector<int>{4, 5}));
    EXPECT_EQ(c->tail->tip.get(), copy->transform()->Find("Tip")->entity());
    EXPECT_EQ(c->pull(), 7);
    EXPECT_FALSE(c->enabled());
    EXPECT_FALSE(c->IsInvoking("fly"));  // delayed calls belong to the original
    EXPECT_TRUE(k->IsInvoking("fly"));
    EXPECT_EQ(c->gusts, 3);
    EXPECT_EQ(c->reel.value(), nullptr);
    EXPECT_EQ(c->knots, (std::vector<int>{1, 2}));
    EXPECT_EQ(c->spool, nullptr);
    EXPECT_EQ(c->holder.get(), nullptr);
    EXPECT_EQ(k->gusts, 10);  // the original keeps its own
    EXPECT_EQ(*k->spool, 4);

    // Outside a clone a Fresh copies like the type it wraps.
    Fresh<std::vector<int>> a{7}, b;
    b = a;
    EXPECT_EQ(b, (std::vector<int>{7}));
    Fresh<int> n{5}, m;
    m = n;
    EXPECT_EQ(m, 5);
}

}  // namespace
