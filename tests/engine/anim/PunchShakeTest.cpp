/*
 * Checks the two tweens that move a value and bring it back, Punch and Shake, by recording the
 * value from OnUpdate on each frame. Both must stay within their strength per axis and finish
 * exactly on the start value.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "TweenTestSupport.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace anim_test;

TEST_F(TweenTest, PunchSwingsBothWaysAndEndsExactlyOnItsStart) {
    // Elasticity 1 lets the swing cross to the far side of the start; elasticity 0 only lets it
    // fall back to the start.
    struct Case { float elasticity; bool passesStart; };
    for (const Case& c : std::vector<Case>{{1, true}, {0, false}}) {
        Prop<Vector3> p;
        p.value = Vector3(1.5f, -2, 0.25f);
        Vector3 start = p.value;
        float lo = 0, hi = 0;
        auto t = Tweens::Punch(p.Get(), p.Set(), Vector3(0, 2, 0), 1.0f, 10, c.elasticity);
        t->OnUpdate([&] {
            lo = std::fmin(lo, p.value.y - start.y);
            hi = std::fmax(hi, p.value.y - start.y);
            EXPECT_EQ(p.value.x, start.x);   // only along the punch
        });
        // 70 frames of 1/60 s are about 1.17 s, enough to outlast the one-second punch.
        Step(1 / 60.0f, 70);
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(p.value.x, start.x);
        EXPECT_EQ(p.value.y, start.y);
        EXPECT_EQ(p.value.z, start.z);
        EXPECT_GT(hi, 0.5f);
        EXPECT_LE(hi, 2.0f);
        if (c.passesStart) EXPECT_LT(lo, -0.3f); else EXPECT_GE(lo, -1e-5f);
    }
}

TEST_F(TweenTest, ShakeStaysWithinStrengthRepeatsWithTheSeedAndEndsOnItsStart) {
    // Seeds the generator, plays one whole shake and returns the final value. The tween works on
    // the local p, so it must be over before the return: 40 frames are 0.67 s against a duration
    // of 0.5 s.
    auto run = [](uint32_t seed, std::vector<Vector3>& path) {
        Random::InitState(seed);
        Prop<Vector3> p;
        p.value = Vector3(3, 4, 5);
        Tweens::Shake(p.Get(), p.Set(), Vector3(1, 0.5f, 0), 0.5f, 20)->OnUpdate([&] { path.push_back(p.value); });
        for (int i = 0; i < 40; ++i) TweenManager::Update(1 / 60.0f, 1 / 60.0f);
        return p.value;
    };
    std::vector<Vector3> first, second, other;
    Vector3 end = run(7, first);
    run(7, second);
    run(8, other);
    EXPECT_EQ(end.x, 3.0f);
    EXPECT_EQ(end.y, 4.0f);
    EXPECT_EQ(end.z, 5.0f);
    // An assertion that stops the test, because the loop below indexes second by first's size.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]);
    bool differs = false, moved = false;
    for (size_t i = 0; i < first.size(); ++i) {
        differs |= first[i] != other[i];
        Vector3 d = first[i] - Vector3(3, 4, 5);
        // Without this a shake that did nothing would pass the strength limits.
        moved |= std::fabs(d.x) > 0.2f;
        EXPECT_LE(std::fabs(d.x), 1.0f + 1e-5f);
        EXPECT_LE(std::fabs(d.y), 0.5f + 1e-5f);
        EXPECT_EQ(d.z, 0.0f);   // no strength on z
    }
    EXPECT_TRUE(differs);
    EXPECT_TRUE(moved);
}
