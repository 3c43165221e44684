// The pigment model against values worked out by hand from the Kubelka-Munk formulas, and the
// library's refusal of pigments the formulas cannot compute.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include "coloring/watercolor/Pigment.h"
#include "coloring/watercolor/WatercolorUtils.h"
#include "engine/core/Log.h"

using ColoringGames::Pigment;
using ColoringGames::PigmentLibrary;
using ColoringGames::Utils;
using engine::Vector3;

namespace {
Pigment Made(Vector3 K, Vector3 S, float x) {
    Pigment p("P", 0, x, K, S);
    p.Init();
    return p;
}
// A pigment with R and T as given, for the layering.
Pigment Layer(Vector3 R, Vector3 T) {
    Pigment p;
    p.Reflectance = R;
    p.Transmittance = T;
    return p;
}
}  // namespace

TEST(Pigment, ReflectanceAndTransmittanceByHand) {
    // a = (K + S) / S, b = sqrt(a^2 - 1), u = S b x; R = sinh u / d, T = b / d, d = a sinh u + b cosh u.
    struct Case { float K, S, x, R, T; };
    for (const Case& c : {
             // a = 2, b = 1.7320508, u = 1.7320508, sinh 2.7376561, cosh 2.9145772, d = 10.523508
             Case{1, 1, 1, 0.26015f, 0.16459f},
             // a = 3, b = 2.8284271, u = 1.4142136, sinh 1.9350668, cosh 2.1781836, d = 11.966034
             Case{1, 0.5f, 1, 0.16171f, 0.23637f},
             // a = 1.25, b = 0.75, u = 1.5, sinh 2.1292795, cosh 2.3524096, d = 4.4259065
             Case{0.5f, 2, 1, 0.48109f, 0.16946f},
         }) {
        SCOPED_TRACE(testing::Message() << "K " << c.K << " S " << c.S << " x " << c.x);
        const Pigment p = Made({c.K, c.K, c.K}, {c.S, c.S, c.S}, c.x);
        EXPECT_NEAR(p.Reflectance.x, c.R, 2e-4f);
        EXPECT_NEAR(p.Transmittance.y, c.T, 2e-4f);
        EXPECT_NEAR(p.Color.r, c.R + c.T, 4e-4f) << "the swatch is R + T";
        EXPECT_EQ(p.Color.a, 1);
    }
    // Thin and thick layers: R -> 0 and T -> 1; T -> 0 and R -> 1 / (a + b).
    const Pigment thin = Made({1, 1, 1}, {1, 1, 1}, 1e-4f);
    EXPECT_NEAR(thin.Reflectance.z, 0, 1e-3f);
    EXPECT_NEAR(thin.Transmittance.z, 1, 1e-3f);
    const Pigment thick = Made({1, 1, 1}, {1, 1, 1}, 30);
    EXPECT_NEAR(thick.Transmittance.x, 0, 1e-6f);
    EXPECT_NEAR(thick.Reflectance.x, 1 / (2 + std::sqrt(3.0f)), 1e-5f);
    // Channels are their own: a blue pigment reflects and passes blue.
    const Pigment blue = Made({2.2f, 0.45f, 0.06f}, {0.12f, 0.12f, 0.2f}, 1);
    EXPECT_GT(blue.Color.b, blue.Color.g);
    EXPECT_GT(blue.Color.g, blue.Color.r);
}

TEST(Pigment, LayeringByHand) {
    Vector3 R, T;
    engine::Color c;
    // d = 1 - R1 R2, R = R1 + T1^2 R2 / d, T = T1 T2 / d.
    Utils::CompositePigments(Layer({0.2f, 0.3f, 0.1f}, {0.5f, 0.4f, 0.6f}), Layer({0.5f, 0.25f, 0.8f}, {0.3f, 0.2f, 0.1f}), R,
                             T, c);
    EXPECT_NEAR(R.x, 0.2f + 0.25f * 0.5f / 0.9f, 1e-6f);
    EXPECT_NEAR(R.y, 0.3f + 0.16f * 0.25f / 0.925f, 1e-6f);
    EXPECT_NEAR(T.z, 0.6f * 0.1f / 0.92f, 1e-6f);
    EXPECT_NEAR(c.g, R.y + T.y, 1e-6f);
    EXPECT_EQ(c.a, 1);
    // A clear layer over anything leaves it as it was; anything over a layer that reflects nothing
    // keeps its own R and multiplies the transmittances.
    const Pigment under = Layer({0.4f, 0.3f, 0.2f}, {0.1f, 0.2f, 0.3f});
    Utils::CompositePigments(Layer({0, 0, 0}, {1, 1, 1}), under, R, T, c);
    EXPECT_EQ(R, under.Reflectance);
    EXPECT_EQ(T, under.Transmittance);
    const Pigment top = Layer({0.3f, 0.2f, 0.1f}, {0.5f, 0.6f, 0.7f});
    Utils::CompositePigments(top, Layer({0, 0, 0}, {0.5f, 0.5f, 0.5f}), R, T, c);
    EXPECT_EQ(R, top.Reflectance);
    EXPECT_NEAR(T.z, 0.35f, 1e-6f);
}

// S <= 0 or K < 0 in any channel cannot be computed: such a pigment never reaches a palette. A K
// of 0 divides by zero in the formulas: it is raised, and the pigment's R and T stay finite.
TEST(Pigment, TheLibraryRefusesPigmentsTheModelCannotCompute) {
    struct Case { const char* name; Vector3 K, S; float x; bool kept; };
    const std::vector<Case> cases = {
        {"Good", {1, 1, 1}, {1, 1, 1}, 1, true},
        {"NoScatter", {1, 1, 1}, {1, 0, 1}, 1, false},
        {"NegativeScatter", {1, 1, 1}, {1, 1, -0.5f}, 1, false},
        {"NegativeAbsorption", {-0.1f, 1, 1}, {1, 1, 1}, 1, false},
        {"NotANumber", {1, NAN, 1}, {1, 1, 1}, 1, false},
        {"NegativeThickness", {1, 1, 1}, {1, 1, 1}, -1, false},
        {"NoAbsorption", {0, 0.5f, 0}, {1, 1, 1}, 1, true},
    };
    std::vector<Pigment> list;
    for (const Case& c : cases) list.emplace_back(c.name, int(list.size()), c.x, c.K, c.S);
    engine::LogCapture log;
    PigmentLibrary library(list);
    std::vector<std::string> kept;
    for (const Pigment& p : library.Pigments()) kept.push_back(p.PigmentName());
    EXPECT_EQ(kept, (std::vector<std::string>{"Good", "NoAbsorption"}));
    for (const Case& c : cases) EXPECT_EQ(log.Count(std::string("\"") + c.name + "\" refused"), c.kept ? 0 : 1) << c.name;

    Pigment clear = library.Pigments().at(1);
    EXPECT_EQ(clear.Absorption().x, PigmentLibrary::MinAbsorption);
    EXPECT_EQ(clear.Absorption().y, 0.5f);
    clear.Init();
    for (float v : {clear.Reflectance.x, clear.Transmittance.x, clear.Reflectance.z, clear.Transmittance.z, clear.Color.r})
        EXPECT_TRUE(std::isfinite(v));
    // Nearly no absorption: nearly all light comes back or passes, R + T close to 1.
    EXPECT_NEAR(clear.Color.r, 1, 1e-3f);
}
