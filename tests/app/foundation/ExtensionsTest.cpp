/*
 * Checks the date, vector, dictionary, list and hierarchy helpers of Library::Extensions. The
 * value helpers run on local data, with the engine's shared clock or random seed fixed where a
 * result has to repeat. The hierarchy helpers run against one small entity tree that a fixture
 * builds anew before each test, and the expected lists follow the order in which that tree is
 * created. Bad input is checked through fallbacks, null results, an exception and captured log
 * lines.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <stdexcept>
#include "app/foundation/extensions/CollectionsExtension.h"
#include "app/foundation/extensions/CustomExtensions.h"
#include "app/foundation/extensions/DateTimeExtension.h"
#include "app/foundation/extensions/DictionaryExtension.h"
#include "app/foundation/extensions/TransformExtension.h"
#include "app/foundation/extensions/Vector3Extension.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "tests/support/AppFixture.h"

using namespace engine;
using namespace Library::Extensions;

// The milliseconds join the seconds before the fraction is cut off. One second before the epoch
// plus 500 ms is -0.5 and gives 0; two seconds before plus 500 ms is -1.5 and gives -1. Rounding
// down would give -1 and -2 instead.
TEST(DateTimeExtension, UnixTimeCountsWholeSecondsTowardZero) {
    struct Case { LocalDateTime t; int ms; int64_t expected; };
    for (const Case& c : std::vector<Case>{
             {{1970, 1, 1, 0, 0, 0}, 0, 0},
             {{1969, 12, 31, 23, 59, 59}, 500, 0},  // half a second before the epoch
             {{1969, 12, 31, 23, 59, 58}, 500, -1},
             {{1970, 1, 2, 0, 0, 0}, 0, 86400},
             {{1970, 1, 2, 0, 0, 0}, 999, 86400},
             {{2024, 6, 1, 12, 30, 5}, 0, 1717245005}}) {
        EXPECT_EQ(DateTimeExtension::ToUnixTime(c.t, c.ms), c.expected) << c.t.year << "-" << c.t.day << " +" << c.ms;
    }
    EXPECT_EQ(DateTimeExtension::ToUnixTime(DateTimeExtension::epoch), 0);
}

TEST(DateTimeExtension, NowIsTheLocalClock) {
    // With the clock fixed, both sides of the comparison use the same instant; a running clock
    // could tick between them.
    Clock::SetFixed(2025, 3, 4, 5, 6, 7);
    EXPECT_EQ(DateTimeExtension::Now(), DateTimeExtension::ToUnixTime({2025, 3, 4, 5, 6, 7}));
    // The clock is shared by the whole process, so the fixed time is dropped before other tests
    // run.
    Clock::SetSource({});
}

TEST(DateTimeExtension, FromUnixTimeAndItsFallbacks) {
    // One day plus 3661 seconds, which is 1 h 1 min 1 s, so the result is 2 January 1970,
    // 01:01:01.
    LocalDateTime back = DateTimeExtension::FromUnixTime(int64_t{86400 + 3661});
    EXPECT_EQ(back.day, 2);
    EXPECT_EQ(back.hour, 1);
    EXPECT_EQ(back.minute, 1);
    EXPECT_EQ(back.second, 1);
    LocalDateTime fallback{2001, 2, 3};
    // The whole text must be an integer: "12x" and "1.5" start with digits but still give the
    // fallback, not 12 or 1.
    for (const char* bad : {"abc", "", "12x", "1.5"}) {
        LocalDateTime r = DateTimeExtension::FromUnixTime(bad, fallback);
        EXPECT_EQ(r.year, 2001) << bad;
        EXPECT_EQ(r.day, 3) << bad;
    }
    // Capturing starts after the loop above, so the single error counted below belongs to the
    // oversized number alone. That number still fits in 64 bits, but it is too far away to become
    // a date.
    LogCapture log;
    EXPECT_EQ(DateTimeExtension::FromUnixTime("9000000000000000000", fallback).year, 2001);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(DateTimeExtension::FromUnixTime("86400", fallback).day, 2);
}

TEST(VectorExtensions, RotateLerpAndSetters) {
    // Positive angles turn counter-clockwise: (1, 0) goes to (0, 1). The results are compared with
    // a tolerance because sine and cosine are inexact in floating point.
    Vector2 r = Vector2Extension::Rotate({1, 0}, {0, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-5);
    EXPECT_NEAR(r.y, 1, 1e-5);
    // Rotation is about the second argument: (2, 1) lies (1, 0) from the pivot, half a turn makes
    // that (-1, 0), and adding the pivot back gives (0, 1).
    Vector2 about = Vector2Extension::Rotate({2, 1}, {1, 1}, 180);
    EXPECT_NEAR(about.x, 0, 1e-5);
    EXPECT_NEAR(about.y, 1, 1e-5);
    Vector3 r3 = Vector3Extension::Rotate2D({1, 0, 7}, {0, 0}, 90);
    EXPECT_NEAR(r3.y, 1, 1e-5);
    // The input's depth of 7 is not carried over; a caller that needs z has to restore it.
    EXPECT_EQ(r3.z, 0);

    auto linear = [](float a, float b, float t) { return a + (b - a) * t; };
    // The easing function itself has no limit and would return (15, 30) for t = 1.5, so the clamp
    // has to come from Lerp.
    Vector2 over = Vector2Extension::Lerp({0, 0}, {10, 20}, 1.5f, linear);  // clamped
    EXPECT_EQ(over.x, 10);
    EXPECT_EQ(over.y, 20);
    Vector3 half = Vector3Extension::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f, linear);
    EXPECT_EQ(half.z, 3);

    Vector3 v{1, 2, 3};
    // Scales v in place, component by component: 2 * 0.5 = 1 and 3 * -1 = -3, so signs can flip.
    Vector3Extension::MultiplyMagnitude(v, {2, 0.5f, -1});
    EXPECT_EQ(v.x, 2);
    EXPECT_EQ(v.y, 1);
    EXPECT_EQ(v.z, -3);
    EXPECT_EQ(Vector3Extension::SetY(v, 9).y, 9);
    EXPECT_EQ(Vector2Extension::SetX({1, 2}, 5).y, 2);

    // The seed makes the hundred draws repeatable. Equal bounds, as for z, must yield exactly that
    // bound.
    Random::InitState(7);
    for (int i = 0; i < 100; ++i) {
        Vector3 p = Vector3Extension::Random({}, {-1, 2, 5}, {1, 3, 5});
        EXPECT_TRUE(p.x >= -1 && p.x <= 1 && p.y >= 2 && p.y <= 3 && p.z == 5);
    }
}

TEST(DictionaryExtension, SafeAccessShuffleAndMapOfMaps) {
    std::map<std::string, int> m{{"a", 1}};
    // An existing key is overwritten, so "a" goes from 1 to 5; std::map::insert would have kept
    // the 1.
    DictionaryExtension::AddSafe(m, "a", 5);
    DictionaryExtension::AddSafe(m, "b", 2);
    EXPECT_EQ(m.at("a"), 5);
    EXPECT_EQ(DictionaryExtension::GetSafe(m, "zzz", -1), -1);
    EXPECT_EQ(DictionaryExtension::GetSafe(m, "b", -1), 2);

    std::map<int, int> big;
    for (int i = 0; i < 50; ++i) big[i] = i * i;
    // The shuffled copy is sorted by key again, so the check shows that each key kept its own
    // value without relying on any order. The source map must stay whole.
    auto shuffled = DictionaryExtension::Shuffle(big);
    ASSERT_EQ(shuffled.size(), 50u);
    std::sort(shuffled.begin(), shuffled.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(shuffled[i], std::make_pair(i, i * i));
    EXPECT_EQ(big.size(), 50u);

    MultiKeyDictionary<std::string, int, float> multi;
    EXPECT_FALSE(multi.ContainsKey("x", 1));
    EXPECT_EQ(multi.count("x"), 0u);  // asking does not index
    multi["x"];
    EXPECT_EQ(multi.count("x"), 1u);  // indexing leaves an empty inner map
    multi["x"][1] = 0.5f;
    EXPECT_TRUE(multi.ContainsKey("x", 1));
}

TEST(CollectionsExtension, ShuffleKeepsElementsAndRandomElementNeedsOne) {
    Random::InitState(3);
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    bool moved = false;
    // A fair shuffle may return the original order, so one changed round out of five is enough.
    // The comparison with v has to come before the sort, which puts the order back.
    for (int round = 0; round < 5; ++round) {
        std::vector<int> s = v;
        CollectionsExtension::Shuffle(s);
        moved |= s != v;
        std::sort(s.begin(), s.end());
        EXPECT_EQ(s, v);
    }
    EXPECT_TRUE(moved);
    std::vector<int> one{9};
    CollectionsExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_EQ(CollectionsExtension::GetRandomElement(one), 9);
    std::vector<int> none;
    // An empty list has no element to return, and the helper throws instead of making up a
    // default.
    EXPECT_THROW(CollectionsExtension::GetRandomElement(none), std::out_of_range);
    EXPECT_EQ(CollectionsExtension::AggregateAll(std::vector<std::string>{"a", "b", "c"}, ", "), "a, b, c");
}

namespace {
// Carries no data; it only makes chosen entities findable by component type.
class Marker : public Component {};

class HierarchyTest : public engine::testing::AppFixture {
protected:
    // root -> { A -> { Target, Deep -> { Target } }, Hidden(inactive) -> { Target } }
    Entity *root, *a, *target1, *deep, *target2, *hidden, *target3;
    // Creation order fixes the sibling order: A comes before Hidden, and A's own Target before
    // Deep. Marker goes on A, on the Target under Deep and on the one under Hidden, so the
    // component tests can tell skipped branches from searched ones.
    void SetUp() override {
        AppFixture::SetUp();
        root = Entity::Create("Root");
        a = Entity::Create("A", root->transform());
        target1 = Entity::Create("Target", a->transform());
        deep = Entity::Create("Deep", a->transform());
        target2 = Entity::Create("Target", deep->transform());
        hidden = Entity::Create("Hidden", root->transform());
        target3 = Entity::Create("Target", hidden->transform());
        hidden->SetActive(false);
        a->AddComponent<Marker>();
        target2->AddComponent<Marker>();
        target3->AddComponent<Marker>();
    }
};
}  // namespace

TEST_F(HierarchyTest, DeepSearches) {
    EXPECT_EQ(TransformExtension::FindDeepChild(root->transform(), "Target"), target1->transform());
    // A path may start at any depth: Deep is a grandchild of root, and the path picks the Target
    // under it instead of the first one in the tree.
    EXPECT_EQ(TransformExtension::FindDeepChild(root->transform(), "Deep/Target"), target2->transform());
    EXPECT_EQ(TransformExtension::FindDeepChild(root->transform(), "Nope"), nullptr);
    auto all = TransformExtension::FindAllDeepChildren(root->transform(), "Target");
    // Each branch is followed to its end before the next sibling: Deep's Target comes before
    // Hidden's, although it lies one level lower. The inactive branch is searched too.
    EXPECT_EQ(all, (std::vector<Transform*>{target1->transform(), target2->transform(), target3->transform()}));
    EXPECT_EQ(TransformExtension::FindChildIncludingInactive(root->transform(), "Hidden"), hidden->transform());
    EXPECT_EQ(TransformExtension::FindByHierarchy(root->transform(), {"Hidden", "Target"}), target3->transform());
    // One missing step makes the whole lookup null instead of returning the last match, while an
    // empty list of steps returns the start itself.
    EXPECT_EQ(TransformExtension::FindByHierarchy(root->transform(), {"A", "Nope", "Target"}), nullptr);
    EXPECT_EQ(TransformExtension::FindByHierarchy(root->transform(), {}), root->transform());
}

TEST_F(HierarchyTest, ComponentWalks) {
    std::vector<Marker*> found;
    EXPECT_TRUE(TransformExtension::GetAllComponentsInDeepChildren(root->transform(), found, true));
    EXPECT_EQ(found, (std::vector<Marker*>{a->GetComponent<Marker>(), target2->GetComponent<Marker>(), target3->GetComponent<Marker>()}));
    std::vector<Marker*> some;
    // The second argument lists branches to leave out: Deep is skipped together with the marked
    // Target below it, which leaves A and Hidden's Target.
    TransformExtension::GetComponentsInChildren(root->transform(), {deep->transform()}, some);
    EXPECT_EQ(some, (std::vector<Marker*>{a->GetComponent<Marker>(), target3->GetComponent<Marker>()}));
    EXPECT_EQ(TransformExtension::GetComponentInParentRecursivly<Marker>(target1->transform()), a->GetComponent<Marker>());
    EXPECT_EQ(TransformExtension::GetComponentInParentRecursivly<Marker>(hidden->transform()), nullptr);

    // Only direct children are looked at, so the Marker on the Target below Deep does not show up.
    auto children = CustomExtensions::GetChildComponents<Marker>(a->transform());
    EXPECT_EQ(children, (std::vector<Marker*>{nullptr, nullptr}));  // one entry per child
    EXPECT_EQ(CustomExtensions::GetChildObjects(root->transform()), (std::vector<Entity*>{a, hidden}));

    Marker* made = nullptr;
    // The return value tells whether something was made: the first call creates the child "Fresh"
    // with its component, the second finds the same one and returns false.
    EXPECT_TRUE(TransformExtension::FetchComponentInChild(root->transform(), "Fresh", made));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->entity()->transform()->parent(), root->transform());
    Marker* again = nullptr;
    EXPECT_FALSE(TransformExtension::FetchComponentInChild(root->transform(), "Fresh", again));
    EXPECT_EQ(again, made);

    int inits = 0;
    // The callback runs only when the component is added, so the second call leaves the count at
    // 1.
    Marker* m = CustomExtensions::GetOrAddComponent<Marker>(target1, [&](Marker*) { ++inits; });
    EXPECT_EQ(CustomExtensions::GetOrAddComponent<Marker>(target1, [&](Marker*) { ++inits; }), m);
    EXPECT_EQ(inits, 1);
}

TEST_F(HierarchyTest, ObjectListsSkipWhatIsGone) {
    std::vector<Ref<Entity>> list{a, hidden, deep};
    CollectionsExtension::DisableAll(list);
    EXPECT_FALSE(a->activeSelf());
    CollectionsExtension::EnableAll(list);
    // Hidden was inactive from SetUp on; EnableAll switches on every live entry and does not bring
    // back earlier states.
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(CollectionsExtension::AggregateAll(list, "|"), "A|Hidden|Deep");
    // Destroying at once empties the reference in the list without a frame in between. With the
    // null added next, the list holds four entries, two of them live.
    DestroyImmediate(deep);
    list.push_back(nullptr);
    CollectionsExtension::EnableAll(list);  // a destroyed entry is passed over
    CollectionsExtension::RemoveAllNullObjects(list);
    EXPECT_EQ(list.size(), 2u);
}
