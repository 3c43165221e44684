/*
 * Pins down the numeric conventions of the math types with small worked values: rounding,
 * clamping, rotation order, matrix layout, colour parsing and random ranges. The tests share no
 * fixture and need no world. Random is the one piece with global state, so its tests seed it
 * before they draw. Results of trigonometry or division are mostly compared with a tolerance,
 * exact rules with plain equality.
 */
#include <gtest/gtest.h>
#include <climits>
#include <set>
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Mathf, Helpers) {
    // Zero stays zero and a power of two is its own answer; other values go up to the next one, so
    // 1025 gives 2048.
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(3), 4);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1024), 1024);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1025), 2048);
    struct R { float in; int out; };
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Rounding halves away from zero
    // would give 3 and fail here.
    for (R r : {R{2.5f, 2}, R{3.5f, 4}, R{-2.5f, -2}, R{0.49f, 0}, R{1.51f, 2}}) EXPECT_EQ(Mathf::RoundToInt(r.in), r.out) << r.in;
    // Equal bounds would divide by zero, and the defined answer is 0. The next two lines show that
    // results outside the range are clamped.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 15), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    // The value climbs to 3 and turns back: 4 is one past the top, so 3 - 1 = 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_EQ(Vector3().normalized(), Vector3());
    EXPECT_EQ(Vector2().normalized(), Vector2());
    float v = 0, x = 0;
    // v carries the velocity from call to call and must be kept by the caller. 200 steps of 0.02 s
    // make 4 s, many times the smoothing time of 0.3 s, so x has settled at the target.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, 0.02f);
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Quaternion, EulerOrderAndRange) {
    // Z first, then X, then Y: rotating +x by (0, 90, 90).
    Quaternion q = Quaternion::Euler(0, 90, 90);
    // Turning about Z takes +x to +y, and the turn about Y then leaves +y alone. With Y first, the
    // vector would end up on the z axis.
    Vector3 r = q * Vector3::right();
    EXPECT_NEAR(r.x, 0, 1e-5); EXPECT_NEAR(r.y, 1, 1e-5); EXPECT_NEAR(r.z, 0, 1e-5);
    Vector3 f = Quaternion::Euler(90, 90, 0) * Vector3::forward();
    EXPECT_NEAR(f.y, -1, 1e-5);
    struct C { Vector3 in, out; };
    // Angles are read back within a full positive turn: -90 comes out as 270, -30 as 330, and 360
    // as 0.
    for (C c : {C{{0, -90, 0}, {0, 270, 0}}, C{{10, 20, 30}, {10, 20, 30}}, C{{-30, 0, 0}, {330, 0, 0}}, C{{0, 0, 360}, {0, 0, 0}}}) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3); EXPECT_NEAR(e.y, c.out.y, 1e-3); EXPECT_NEAR(e.z, c.out.z, 1e-3);
    }
}

TEST(Quaternion, LookRotationAndSlerp) {
    Quaternion q = Quaternion::LookRotation(Vector3::right());
    Vector3 f = q * Vector3::forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    // A zero vector has no direction to look in, so the result is the identity rotation and not
    // NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    Quaternion h = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(h.eulerAngles().y, 45, 1e-3);
}

TEST(Matrix, TRSInverseAndProjection) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    // Scale first, then rotation, then translation: (1,0,0) becomes (2,0,0), then (0,2,0), then
    // (1,4,3).
    Vector3 p = m.MultiplyPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 1, 1e-5); EXPECT_NEAR(p.y, 4, 1e-5); EXPECT_NEAR(p.z, 3, 1e-5);
    Vector3 back = m.inverse().MultiplyPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-5); EXPECT_NEAR(back.y, 0, 1e-5);
    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100);
    // The point lies on the right and top edges of the box, which map to 1 on both axes. Its z is
    // negative because the view looks down -z.
    Vector3 c = o.MultiplyPoint({2, 1, -10});
    EXPECT_NEAR(c.x, 1, 1e-5); EXPECT_NEAR(c.y, 1, 1e-5);
}

TEST(Color, HsvAndBytes) {
    float h, s, v;
    Color::RGBToHSV({0, 0, 1, 1}, h, s, v);
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6); EXPECT_FLOAT_EQ(s, 1); EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green());
    // Channels are clamped before they are converted: 1.2 gives 255 and -1 gives 0. 0.5 * 255 =
    // 127.5 is rounded up to 128.
    EXPECT_EQ(Color32(Color(1.2f, 0.5f, -1, 1)), Color32(255, 128, 0, 255));
    Color c;
    EXPECT_TRUE(Color::TryParseHtmlString("#FF800040", c));
    EXPECT_NEAR(c.a, 64 / 255.0f, 1e-6);
    EXPECT_FALSE(Color::TryParseHtmlString("FF8000", c));
}

TEST(Color, HtmlNotation) {
    struct Case { const char* text; bool ok; Color32 expect; };
    // In the short forms each digit is doubled, so the 8 in "#0F08" is 0x88 = 136. "#FF00" has
    // four digits and so carries an alpha of 0, while five digits fit no form. Names match in any
    // case, but only as whole words.
    for (const Case& k : {Case{"#FF0000", true, {255, 0, 0, 255}}, Case{"#F00", true, {255, 0, 0, 255}},
                          Case{"#0F08", true, {0, 255, 0, 136}}, Case{"#12345678", true, {0x12, 0x34, 0x56, 0x78}},
                          Case{"red", true, {255, 0, 0, 255}}, Case{"Navy", true, {0, 0, 128, 255}},
                          Case{"#FF00", true, {255, 255, 0, 0}}, Case{"#FF000", false, {}},
                          Case{"#GG0000", false, {}}, Case{"reddish", false, {}}, Case{"", false, {}},
                          Case{"#", false, {}}}) {
        Color c = Color::white();
        EXPECT_EQ(Color::TryParseHtmlString(k.text, c), k.ok) << k.text;
        if (k.ok) {
            EXPECT_EQ(Color32(c), k.expect) << k.text;
        }
    }
}

TEST(Random, SeededRanges) {
    Random::InitState(42);
    int a = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), a);
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer form leaves out its upper bound, while the float form below may return it.
        int r = Random::Range(0, 3);
        EXPECT_GE(r, 0); EXPECT_LT(r, 3);
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f); EXPECT_LE(f, 2.0f);
        sawMax |= r == 2;
        EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
    }
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(Random::Range(5, 5), 5);
}

// Reversed bounds draw from the same span with the first bound the one that can come out: callers
// that pass (2, -2) scatter over -1 .. 2 instead of landing on 2 every time.
TEST(Random, ReversedIntegerBounds) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        // Can give 2, 1, 0 or -1. With 400 draws from a fixed seed, all four values turn up in the
        // set below.
        const int r = Random::Range(2, -2);
        EXPECT_GT(r, -2);
        EXPECT_LE(r, 2);
        seen.insert(r);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(-1, -2), -1);
    // The distance between these bounds is 2^32 - 1, more than a 32-bit int can hold, so the span
    // has to be computed in a wider or unsigned type.
    const int wide = Random::Range(INT32_MAX, INT32_MIN);  // the whole span, without overflow
    EXPECT_GT(wide, INT32_MIN);
}
