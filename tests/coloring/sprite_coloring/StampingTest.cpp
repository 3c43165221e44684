/*
 * Checks the stamp maths and drawing helpers, and the sprite-to-mesh conversion that feeds them.
 * The first three tests are pure arithmetic run over tables of worked cases. The dab test joins
 * both halves: a sprite becomes a mesh, a brush material is set up, and stamps are drawn into a
 * small render texture whose pixels are read back. The last test compares a converted mesh with
 * its sprite's own vertices, triangles and UVs.
 */
#include <gtest/gtest.h>
#include <vector>
#include "coloring/sprite_coloring/BrushMaterials.h"
#include "coloring/sprite_coloring/SpriteToMesh.h"
#include "coloring/sprite_coloring/Stamping.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture2D.h"

namespace {

using namespace engine;
using namespace LearnToDraw::SpriteColoring::Scripts;

// The distance divided by the wanted spacing is rounded up to a number of equal intervals, and
// each interval contributes its start. 25 px at 10 gives 3 intervals of 8.3333, so points lie at
// 0, 8.3333 and 16.6667. The end point is left out, so exactly one spacing yields a single point.
// No movement or a zero spacing yields none.
TEST(Stamping, PathPointsAreEvenlySpacedFromThePreviousPointAndStopShortOfTheCurrent) {
    struct Case { const char* name; Vector2 a, b; float steps; std::vector<float> along; };
    for (const Case& c : std::vector<Case>{
             {"25 px at 10", {100, 50}, {125, 50}, 10, {0, 8.3333f, 16.6667f}},
             {"diagonal 50 px at 10", {0, 0}, {30, 40}, 10, {0, 10, 20, 30, 40}},
             {"shorter than one spacing", {10, 10}, {10, 13}, 10, {0}},
             {"exactly one spacing", {0, 0}, {0, 10}, 10, {0}},
             {"no movement", {7, 7}, {7, 7}, 10, {}},
             {"spacing not positive", {0, 0}, {50, 0}, 0, {}},
         }) {
        std::vector<Vector2> pts = Stamping::PathPoints(c.a, c.b, c.steps);
        // An assertion, because the loop below indexes along by the position in pts and would read
        // past its end if the counts differed.
        ASSERT_EQ(pts.size(), c.along.size()) << c.name;
        Vector2 dir = (c.b - c.a).normalized();
        for (size_t i = 0; i < pts.size(); ++i) {
            // The table holds distances along the path; multiplying by the unit direction turns
            // them into points. For the diagonal case the direction is (0.6, 0.8), so distance 10
            // is the point (6, 8).
            Vector2 want = c.a + dir * c.along[i];
            EXPECT_NEAR(pts[i].x, want.x, 1e-3f) << c.name << " #" << i;
            EXPECT_NEAR(pts[i].y, want.y, 1e-3f) << c.name << " #" << i;
        }
    }
}

// The offset from the part's centre is scaled separately per axis by view size over part size:
// 13.33 / 4 = 3.33 in x and 10 / 2 = 5 in y. World (3, 1.5) is (1, 0.5) from the centre (2, 1),
// which gives (3.33, 2.5).
TEST(Stamping, StampFromWorldStretchesThePartOverTheRenderView) {
    // Render view 13.33 x 10 units (size 5, aspect 4/3) over a 4 x 2 part at (2, 1).
    Stamping::StampFrame frame{5, 4.0f / 3.0f, {2, 1, 0}, {4, 2}};
    struct Case { Vector3 world, stamp; };
    // The third point lies outside the part and has z 7: the result is not clamped to the view,
    // and the input z does not reach the output.
    for (const Case& c : std::vector<Case>{{{2, 1, 0}, {0, 0, 5}},
                                           {{3, 1.5f, 0}, {10.0f / 3.0f, 2.5f, 5}},
                                           {{0, -1, 7}, {-20.0f / 3.0f, -10, 5}}}) {
        Stamping::StampScratch s;
        Vector3 got = Stamping::StampFromWorld(c.world, frame, s);
        EXPECT_NEAR(got.x, c.stamp.x, 1e-4f);
        EXPECT_NEAR(got.y, c.stamp.y, 1e-4f);
        EXPECT_FLOAT_EQ(got.z, c.stamp.z) << "z is the render camera's orthographic size";
        // The scratch values depend on the frame alone, so they are the same for all three points:
        // a height of 2 x 5 = 10 and a width of 10 x 4/3 = 13.33.
        EXPECT_NEAR(s.wWidth, 40.0f / 3.0f, 1e-4f);
        EXPECT_FLOAT_EQ(s.wHeight, 10);
        EXPECT_NEAR(s.offsetX, 10.0f / 3.0f, 1e-4f);
        EXPECT_FLOAT_EQ(s.offsetY, 5);
    }
}

// Covers right angles, a zero turn that must return its input, and a negative angle that turns
// clockwise: (1, 1) by -90 gives (1, -1). The tolerance absorbs the rounding of sine and cosine.
TEST(Stamping, RotateVectorTurnsCounterClockwiseInDegrees) {
    struct Case { float x, y, deg, ex, ey; };
    for (const Case& c : std::vector<Case>{{1, 0, 90, 0, 1}, {1, 0, 180, -1, 0}, {0, 2, 90, -2, 0}, {3, 4, 0, 3, 4},
                                           {1, 1, -90, 1, -1}}) {
        Vector2 r = Stamping::RotateVector(c.x, c.y, c.deg);
        EXPECT_NEAR(r.x, c.ex, 1e-5f);
        EXPECT_NEAR(r.y, c.ey, 1e-5f);
    }
}

TEST(Stamping, DabStampsPaintWithoutTouchingTheBrush) {
    // The brush is only read: a stamp that bumped its content version would make every later
    // stamp measure it again and everything showing it redraw.
    auto brush = Texture2D::Create(16, 16, TextureFormat::RGBA32, false);
    // Alpha is 255 for x and y from 3 to 12, an opaque 10 x 10 square inside a transparent margin
    // of 3 pixels.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) brush->SetPixel32(x, y, {255, 255, 255, uint8_t(x > 2 && x < 13 && y > 2 && y < 13 ? 255 : 0)});
    brush->filterMode = FilterMode::Bilinear;
    brush->Apply(false);
    auto buffer = RenderTexture::Make(64, 64, 0, RenderTextureFormat::ARGB32);
    buffer->Create();
    SpriteToMesh converter;
    // At 1 pixel per unit the mesh is 16 units wide, so under the pixel matrix a stamp of scale 1
    // covers 16 x 16 buffer pixels around its position.
    MeshPtr mesh = converter.ConvertToMesh(Sprite::Create(brush, Rect(0, 0, 16, 16), {0.5f, 0.5f}, 1));
    MaterialPtr mat = NewBrushMaterial();
    mat->SetTexture("_BrushTex", brush);
    mat->SetInt("_BlendOp", 0);
    mat->SetColor("_BrushColor", Color(0, 0, 1, 1));
    RenderTexture::active = buffer.get();
    GL::LoadPixelMatrix();
    // Read after Apply and the material setup, so a difference at the end can come from nothing
    // but the stamps.
    const uint64_t version = brush->contentVersion();
    // Two of the positions are fractional, so the stamps also fall between whole pixels.
    for (float x : {20.0f, 24.5f, 30.25f}) Stamping::DrawStamp(*mesh, *mat, Stamping::StampMatrix({x, 32, 0}, 0, {1, 1, 1}));
    RenderTexture::active = nullptr;
    EXPECT_EQ(brush->contentVersion(), version);
    // Row 32, column 24 of the 64-wide buffer. The stamp at x = 20 has its opaque square from 15
    // to 25, so this pixel must be solid blue.
    const Color32 mid = buffer->colorBuffer8()[32 * 64 + 24];
    EXPECT_EQ(mid.b, 255);
    EXPECT_EQ(mid.a, 255);
}

// Positions and UVs are compared exactly, since the conversion is expected to carry them over
// without arithmetic and to set z to 0. A null sprite gives a null mesh.
TEST(SpriteToMesh, ConvertsTheSpritesOwnGeometry) {
    TexturePtr tex = Texture2D::Create(8, 4);
    SpritePtr sprite = Sprite::Create(tex, Rect(0, 0, 8, 4), {0.25f, 0.5f}, 4);
    ASSERT_EQ(sprite->vertices().size(), 4u);
    SpriteToMesh converter;
    MeshPtr mesh = converter.ConvertToMesh(sprite);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertexCount(), 4);
    ASSERT_EQ(mesh->uv().size(), 4u);
    EXPECT_EQ(mesh->triangles(), sprite->triangles());
    EXPECT_EQ(mesh->triangles().size(), 6u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh->vertices()[i].x, sprite->vertices()[i].x);
        EXPECT_EQ(mesh->vertices()[i].y, sprite->vertices()[i].y);
        EXPECT_EQ(mesh->vertices()[i].z, 0);
        EXPECT_EQ(mesh->uv()[i].x, sprite->uv()[i].x);
        EXPECT_EQ(mesh->uv()[i].y, sprite->uv()[i].y);
    }
    // Local units around the pivot: 2 x 1 units, the pivot a quarter in.
    EXPECT_NEAR(mesh->bounds().min().x, -0.5f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().max().x, 1.5f, 1e-5f);
    EXPECT_EQ(converter.ConvertToMesh(nullptr), nullptr);
}

}  // namespace
