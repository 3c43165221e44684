#include <cmath>
#include <vector>

#include "SceneTestUtil.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/scene/Light.h"
#include "engine/gfx/scene/MeshFilter.h"
#include "engine/gfx/scene/MeshRenderer.h"
#include "engine/gfx/scene/RenderSettings.h"

namespace scenetest {
namespace {

using MeshRendererTest = SceneTest;

/// A 2 x 2 quad facing -z (towards a camera behind it), front faces clockwise.
MeshPtr Quad() {
    auto m = std::make_shared<Mesh>();
    m->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    m->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

MeshRenderer* MakeQuad(Vector3 pos, Vector3 euler, Color color, const char* shader = "Standard") {
    Entity* e = Entity::Create("Quad");
    e->transform()->SetPosition(pos);
    e->transform()->SetEulerAngles(euler);
    e->AddComponent<MeshFilter>()->mesh = Quad();
    auto* r = e->AddComponent<MeshRenderer>();
    auto mat = std::make_shared<Material>(shader);
    mat->SetColor(color);
    r->SetSharedMaterial(mat);
    return r;
}

Camera* MakePerspective(RenderTexturePtr target = nullptr) {
    Camera* cam = SceneTest::MakeCamera();
    cam->orthographic = false;
    // At the z = 0 plane the view is 4.8 units tall, as the orthographic one: 10 pixels per unit.
    cam->fieldOfView = 2 * std::atan(0.24f) * Mathf::Rad2Deg;
    cam->targetTexture = std::move(target);
    return cam;
}

TEST_F(MeshRendererTest, DepthTestSortsCrossingQuads) {
    // A red quad turned 45 degrees about y crosses a green one at x = 0: its left half is in front.
    for (int depthBits : {24, 0}) {
        World::Reset();
        auto rt = RenderTexture::Make(W, H, depthBits);
        MakePerspective(rt);
        RenderSettings::ambientLight = Color::white();  // unlit look: colours stay as set
        MakeQuad({0, 0, 0}, {0, 0, 0}, Color::green(), "Unlit/Color");
        MeshRenderer* turned = MakeQuad({0, 0, 0}, {0, 45, 0}, Color::red(), "Unlit/Color");
        Step();
        bool rightInFront = turned->transform()->TransformPoint({1, 0, 0}).z < 0;
        Color32 left = Px(*rt, 27, 24), right = Px(*rt, 37, 24);
        EXPECT_EQ(left, rightInFront ? Green : Red) << depthBits;
        EXPECT_EQ(right, rightInFront ? Red : Green) << depthBits;
    }
}

TEST_F(MeshRendererTest, NearQuadHidesFarOneWhateverTheirOrder) {
    MakePerspective();
    // The far quad is bigger, so it shows around the near one.
    MeshRenderer* farQuad = MakeQuad({0, 0, 3}, {}, Color::green(), "Unlit/Color");
    farQuad->transform()->SetLocalScale({2, 2, 1});
    MeshRenderer* nearQuad = MakeQuad({0, 0, -2}, {}, Color::red(), "Unlit/Color");
    farQuad->sortingOrder = 5;  // sorting order does not override depth for opaque meshes
    Step();
    EXPECT_EQ(Px(32, 24), Red);
    EXPECT_EQ(Px(32, 24 + 13), Green);
    nearQuad->transform()->SetPosition({0, 0, 5});
    Step();
    EXPECT_EQ(Px(32, 24), Green) << "moved behind";
}

TEST_F(MeshRendererTest, LambertFromDirectionalLightsAndAmbient) {
    MakePerspective();
    MeshRenderer* quad = MakeQuad({0, 0, 0}, {}, Color::white());
    Light* light = Entity::Create("Sun")->AddComponent<Light>();
    struct Case { Vector3 lightEuler; float intensity; Color ambient; float expected; };
    for (const Case& c : std::vector<Case>{
             {{0, 0, 0}, 1, Color::black(), 1.0f},             // shining straight at the face
             {{0, 60, 0}, 1, Color::black(), 0.5f},            // at 60 degrees
             {{0, 60, 0}, 0.5f, Color(0.2f, 0.2f, 0.2f, 1), 0.45f},
             {{0, 180, 0}, 1, Color(0.1f, 0.1f, 0.1f, 1), 0.1f},  // from behind: ambient only
         }) {
        light->transform()->SetEulerAngles(c.lightEuler);
        light->intensity = c.intensity;
        RenderSettings::ambientLight = c.ambient;
        Step();
        EXPECT_NEAR(Px(32, 24).g, c.expected * 255, 2) << c.lightEuler.y << " " << c.intensity;
    }
    light->color = Color::red();
    light->transform()->SetEulerAngles({});
    RenderSettings::ambientLight = Color::black();
    light->intensity = 1;
    Step();
    EXPECT_EQ(Px(32, 24), Red);
    quad->entity()->SetActive(false);
    Step();
    EXPECT_EQ(Px(32, 24), Black);
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
}

TEST_F(MeshRendererTest, SpritesDrawOverOpaqueMeshesButNotThroughThem) {
    MakePerspective();
    RenderSettings::ambientLight = Color::white();
    MakeQuad({0, 0, 0}, {}, Color::green(), "Unlit/Color");
    MakeSprite({0, 0, -1}, Red, 4, 4);  // in front of the quad
    MakeSprite({0.6f, 0, 2}, Blue, 4, 4);  // behind it
    MakeSprite({1.5f, 0, 2}, Blue, 4, 4);  // behind it, past its edge
    Step();
    EXPECT_EQ(Px(32, 24), Red);
    EXPECT_EQ(Px(37, 24), Green) << "hidden by the quad's depth";
    EXPECT_EQ(Px(44, 24), Blue);
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
}

TEST_F(MeshRendererTest, TheWindowsDepthBufferWaitsForADrawThatWritesDepth) {
    // Sprites alone never use depth: the window frame goes without its buffer, frame after frame.
    MakePerspective();
    MakeSprite({0, 0, 0}, Red, 4, 4);
    Step();
    Step();
    EXPECT_EQ(Px(32, 24), Red);
    EXPECT_EQ(window->depthBuffer(), nullptr);

    // An opaque mesh writes depth: the buffer comes, cleared by the camera, and hides what is behind.
    MakeQuad({0, 0, 0}, {}, Color::green(), "Unlit/Color");
    MakeSprite({1.5f, 0, 2}, Blue, 30, 4);  // behind the quad and past its edge
    Step();
    ASSERT_NE(window->depthBuffer(), nullptr);
    EXPECT_EQ(Px(36, 24), Green) << "hidden by the quad's depth";
    EXPECT_EQ(Px(50, 24), Blue);
    EXPECT_FLOAT_EQ(window->depthBuffer()[0], 1.0f);
    Step();
    EXPECT_EQ(Px(36, 24), Green) << "the buffer is cleared each frame, not left at the first";
}

}  // namespace
}  // namespace scenetest
