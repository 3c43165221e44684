/*
 * Draws small scenes into in-memory targets and checks the bytes that come out, covering edges,
 * clipping, interpolation, depth, culling, masks, worker threads and batches. The usual path is to
 * make a target active, load a projection, bind a material pass, draw a mesh and read pixels back.
 * Where there are two ways to draw the same thing, both are run and compared. The fast-path
 * switch, worker count, damage and counters are state shared through raster, so a test sets what
 * it depends on, resets the counters before the draw it measures and puts a changed worker count
 * back.
 */
#include "GfxTestUtil.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/core/Guard.h"
#include "engine/gfx/Blend.h"
#include "engine/gfx/BoundPass.h"

using namespace gfxtest;

namespace {

// Turns the red channel into a counter of how often a pixel was drawn. Both source factors are
// One, so the colour is added whole and is not scaled by its own tiny alpha.
const Shader* CountingShader() {
    ShaderDef def;
    ShaderPass pass;
    pass.standard = StandardProgram{"", "_Color", false};
    pass.blend = BlendState::Additive();
    pass.blend.srcColor = pass.blend.srcAlpha = BlendFactor::One;
    def.passes.push_back(pass);
    return Shader::Register("Test/Count", def);
}

// One pass alpha-blending what the program gives.
const Shader* BlendedShader(const char* name, FragmentProgram program) {
    ShaderDef def;
    ShaderPass pass;
    pass.blend = BlendState::Alpha();
    pass.program = [program](const ShaderContext&) { return program; };
    def.passes.push_back(pass);
    return Shader::Register(name, def);
}

// Fills with plain _Color and leaves culling, depth writes and the depth test to the caller, so a
// test can vary one of them while the colour stays predictable.
const Shader* FlatShader(const char* name, CullMode cull, bool zWrite, CompareFunction zTest) {
    ShaderDef def;
    ShaderPass pass;
    pass.standard = StandardProgram{"", "_Color", false};
    pass.cull = cull;
    pass.zWrite = zWrite;
    pass.zTest = zTest;
    def.passes.push_back(pass);
    return Shader::Register(name, def);
}

// A grid covering the whole target, interior vertices jittered in quarter pixels so that many
// edges pass exactly through pixel centres.
Mesh JitteredGrid(int size, int cells, uint32_t seed) {
    // The seed is fixed, so a failing grid can be drawn again exactly from the seed in the
    // message. Adding or reordering rng calls below changes every grid.
    std::mt19937 rng(seed);
    std::vector<Vector3> v;
    float step = static_cast<float>(size) / cells;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            float x = i * step, y = j * step;
            // Moves an interior x by -0.5 to +1.5 in quarter steps: with a step of 8, the column
            // at 8 lands between 7.5 and 9.5, often right on a centre such as 8.5. Border vertices
            // stay put, or the grid would no longer cover the target.
            if (i > 0 && i < cells) x = std::floor(x) + static_cast<float>(rng() % 9) * 0.25f - 1.0f + 0.5f;
            // About a third of the interior vertices snap to a half-pixel y, which makes edges
            // that run level through a row of centres, where a wrong tie rule shows. The others
            // move up by 0 to 1.
            if (j > 0 && j < cells) y = (rng() % 3 == 0) ? std::floor(y) + 0.5f : y + static_cast<float>(rng() % 5) * 0.25f;
            v.emplace_back(x, y, 0);
        }
    std::vector<int> tris;
    int row = cells + 1;
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            // Corners a and b are the lower pair, c and d the upper. The diagonal alternates
            // between a-d and b-c from cell to cell, so shared edges slope both ways, and all four
            // triangle orders wind counter-clockwise.
            int a = j * row + i, b = a + 1, c = a + row, d = c + 1;
            if ((i + j) % 2) tris.insert(tris.end(), {a, b, d, a, d, c});
            else tris.insert(tris.end(), {a, b, c, b, d, c});
        }
    Mesh m;
    m.SetVertices(v);
    m.SetTriangles(tris);
    return m;
}

}  // namespace

class Rasterizer : public GfxTest {};

// Draws the grid once with the counting shader, so a pixel's red is the number of triangles that
// claimed it. A gap on a shared edge leaves 0 and a double hit gives 2.
TEST_F(Rasterizer, SharedEdgesCoverEachPixelExactlyOnce) {
    Material m(CountingShader());
    // Goes through Color32 to get exactly 1/255 per channel, one byte step for each hit.
    m.SetColor("_Color", Color(Color32(1, 1, 1, 1)));
    for (bool fast : {true, false})
        for (uint32_t seed : {1u, 2u, 3u}) {
            raster::SetFastPaths(fast);
            auto rt = MakeTarget(48, 48);
            RenderTexture::active = rt.get();
            Mesh grid = JitteredGrid(48, 6, seed);
            GL::LoadPixelMatrix();
            m.SetPass(0);
            Graphics::DrawMeshNow(grid, Matrix4x4::identity());
            int wrong = 0;
            for (int i = 0; i < 48 * 48; ++i) wrong += rt->colorBuffer8()[i].r != 1;
            EXPECT_EQ(wrong, 0) << "seed " << seed << (fast ? " fast" : " general");
        }
}

// The floor has two vertices behind the camera, where dividing by w would flip them to the wrong
// side of the screen. It must be cut at the near plane first for the horizon to come out right.
TEST_F(Rasterizer, NearPlaneClipsGeometryBehindTheCamera) {
    auto rt = MakeTarget(64, 64);
    RenderTexture::active = rt.get();
    Material m("Unlit/Color");
    m.SetColor(Color::red());
    GL::LoadProjectionMatrix(Matrix4x4::Perspective(60, 1, 0.3f, 100));
    // A floor from behind the camera to far in front of it.
    Mesh floor;
    floor.SetVertices({{-100, -1, 10}, {100, -1, 10}, {100, -1, -200}, {-100, -1, -200}});
    floor.SetTriangles({0, 1, 2, 0, 2, 3});
    m.SetPass(0);
    Graphics::DrawMeshNow(floor, Matrix4x4::identity());
    // The horizon is at the middle of the 64 rows. Row 2 looks down and meets the floor about 1.9
    // units ahead, while row 40 looks above the horizon and must stay black.
    for (int x = 0; x < 64; x += 7) {
        EXPECT_EQ(Pixel(*rt, x, 2).r, 255) << x;   // floor below the horizon
        EXPECT_EQ(Pixel(*rt, x, 40).r, 0) << x;    // nothing above it
    }
    // Walls nearer than the near plane or beyond the far plane are not drawn at all.
    m.SetColor(Color::green());
    m.SetPass(0);
    // With the planes at 0.3 and 100, one wall is too near and the other too far. Both are wide
    // enough to fill the view, so a failed clip would turn the probe at row 50 green; the floor
    // never reaches that row.
    for (float z : {-0.2f, -150.0f}) {
        Mesh wall;
        wall.SetVertices({{-1000, -1000, z}, {1000, -1000, z}, {1000, 1000, z}, {-1000, 1000, z}});
        wall.SetTriangles({0, 1, 2, 0, 2, 3});
        Graphics::DrawMeshNow(wall, Matrix4x4::identity());
        EXPECT_EQ(Pixel(*rt, 32, 50).g, 0) << z;
    }
}

// Reads v back as a colour: row y of the ramp has red y, so v = 0.5 should read about 128.
// Interpolating v evenly between the floor's projected edges would give about 0.92 there, a red
// near 234.
TEST_F(Rasterizer, InterpolationIsPerspectiveCorrect) {
    auto rt = MakeTarget(64, 64);
    RenderTexture::active = rt.get();
    auto ramp = Texture2D::Create(1, 256, TextureFormat::RGBA32, false);
    for (int y = 0; y < 256; ++y) ramp->SetPixel32(0, y, {static_cast<uint8_t>(y), 0, 0, 255});
    // Point filtering returns one unblended ramp row, so the red read back names the v that was
    // used.
    ramp->filterMode = FilterMode::Point;
    ramp->wrapMode = TextureWrapMode::Clamp;
    Material m("Unlit/Texture");
    m.SetMainTexture(ramp);
    Matrix4x4 proj = Matrix4x4::Perspective(60, 1, 0.3f, 100);
    GL::LoadProjectionMatrix(proj);
    Mesh floor;
    floor.SetVertices({{-2, -1, -1}, {2, -1, -1}, {2, -1, -11}, {-2, -1, -11}});
    floor.SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    floor.SetTriangles({0, 1, 2, 0, 2, 3});
    m.SetPass(0);
    Graphics::DrawMeshNow(floor, Matrix4x4::identity());
    // Where the floor's midpoint (v = 0.5) lands on screen.
    Vector3 mid = proj.MultiplyPoint({0, -1, -6});
    // Maps the clip range -1 to 1 onto 64 rows. The midpoint projects to about -0.289, which is
    // row 22. That row's centre sees the floor at z of about -5.83, so v is 0.483 and red 123,
    // which the tolerance of 6 has to allow.
    int y = static_cast<int>((mid.y + 1) * 32);
    EXPECT_NEAR(Pixel(*rt, 32, y).r, 128, 6);
}

TEST_F(Rasterizer, ScissorAndViewportLimitWhatIsTouched) {
    auto rt = MakeTarget(40, 40);
    RenderTexture::active = rt.get();
    Material m("Unlit/Color");
    m.SetColor(Color::white());
    // The rectangle is x, y, width, height: columns 5 to 14 and rows 6 to 9, 40 pixels in all.
    GL::SetScissor({5, 6, 10, 4});
    DrawRect(m, 0, 0, 40, 40);
    GL::ClearScissor();
    int inside = 0, outside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Sorts the pixels into two sums. A lit pixel in the rectangle adds 1 to inside and a
            // lit one elsewhere adds 1000, so one stray breaks the count of 40. An unlit pixel in
            // the rectangle adds 1 to outside; an unlit one elsewhere adds nothing.
            bool in = x >= 5 && x < 15 && y >= 6 && y < 10;
            (Pixel(*rt, x, y).r == 255 ? inside : outside) += in ? 1 : (Pixel(*rt, x, y).r == 255 ? 1000 : 0);
        }
    EXPECT_EQ(inside, 40);
    EXPECT_EQ(outside, 0);

    auto rt2 = MakeTarget(40, 40);
    RenderTexture::active = rt2.get();
    // Set after the target becomes active, because changing the target resets the viewport.
    // LoadOrtho then stretches the unit quad over columns 10 to 17 and rows 20 to 27.
    GL::Viewport(Rect(10, 20, 8, 8));
    GL::LoadOrtho();
    m.SetPass(0);
    Mesh quad;
    quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    Graphics::DrawMeshNow(quad, Matrix4x4::identity());
    EXPECT_EQ(Pixel(*rt2, 10, 20).r, 255);
    EXPECT_EQ(Pixel(*rt2, 17, 27).r, 255);
    // One column past each side must stay black, which catches a viewport that is off by one.
    EXPECT_EQ(Pixel(*rt2, 18, 27).r, 0);
    EXPECT_EQ(Pixel(*rt2, 9, 20).r, 0);
}

// Draws both orders because they fail differently: with the near quad first, the far one must be
// rejected; with the far quad first, the near one must replace it.
TEST_F(Rasterizer, DepthTestKeepsTheNearerSurface) {
    Material red(FlatShader("Test/Depth", CullMode::Off, true, CompareFunction::LessEqual));
    red.SetColor("_Color", Color::red());
    Material blue(red);
    blue.SetColor("_Color", Color::blue());
    for (bool nearFirst : {true, false}) {
        auto rt = MakeTarget(8, 8, {0, 0, 0, 255}, 24);
        RenderTexture::active = rt.get();
        // Depth starts at 1, the far end, so the first quad passes wherever it lies in the range.
        Graphics::Clear(Color::black(), 1.0f);
        // The view looks down negative z, so z = 5 is nearer than z = -5 and red has to win in
        // both rounds.
        GL::LoadProjectionMatrix(Matrix4x4::Ortho(0, 8, 0, 8, -10, 10));
        Mesh quad;
        auto draw = [&](const Material& m, float z) {
            quad.SetVertices({{0, 0, z}, {8, 0, z}, {8, 8, z}, {0, 8, z}});
            quad.SetTriangles({0, 1, 2, 0, 2, 3});
            m.SetPass(0);
            Graphics::DrawMeshNow(quad, Matrix4x4::identity());
        };
        if (nearFirst) { draw(red, 5); draw(blue, -5); } else { draw(blue, -5); draw(red, 5); }
        EXPECT_EQ(Pixel(*rt, 4, 4), Color32(255, 0, 0, 255)) << nearFirst;
    }
}

// Draws one triangle in both windings. The depth test always passes and depth is not written, so
// culling alone decides whether pixel (1, 1) lights up.
TEST_F(Rasterizer, BackFacesAreCulledWhenAsked) {
    Material m(FlatShader("Test/Cull", CullMode::Back, false, CompareFunction::Always));
    m.SetColor("_Color", Color::white());
    auto rt = MakeTarget(8, 8);
    RenderTexture::active = rt.get();
    GL::LoadPixelMatrix();
    Mesh tri;
    tri.SetVertices({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}});
    tri.SetTriangles({0, 2, 1});  // clockwise
    m.SetPass(0);
    Graphics::DrawMeshNow(tri, Matrix4x4::identity());
    EXPECT_EQ(Pixel(*rt, 1, 1).r, 0);
    tri.SetTriangles({0, 1, 2});
    // The pass bound above still applies; just the index order has changed.
    Graphics::DrawMeshNow(tri, Matrix4x4::identity());
    EXPECT_EQ(Pixel(*rt, 1, 1).r, 255);
}

TEST_F(Rasterizer, FastSamplingStaysCloseToThePerPixelPath) {
    auto tex = RandomTexture(64, 48, 4);
    // Full alpha keeps the background out of the blend, so the comparison sees differences in
    // sampling.
    for (int i = 0; i < 64 * 48; ++i) tex->RawPixels()[i].a = 255;
    tex->wrapMode = TextureWrapMode::Clamp;
    Material m("Sprites/Default");
    m.SetMainTexture(tex);
    struct Case { const char* name; float angle, scale; TextureWrapMode wrap; };
    for (Case c : {Case{"scaled down", 0, 0.7f, TextureWrapMode::Clamp}, Case{"scaled up", 0, 2.3f, TextureWrapMode::Clamp},
                   Case{"rotated", 33, 1.1f, TextureWrapMode::Clamp}, Case{"rotated repeat", -71, 0.8f, TextureWrapMode::Repeat}}) {
        tex->wrapMode = c.wrap;
        std::vector<Color32> out[2];
        for (int fast = 0; fast < 2; ++fast) {
            raster::SetFastPaths(fast == 1);
            raster::ResetCounters();
            auto rt = MakeTarget(120, 100, {0, 0, 0, 255});
            RenderTexture::active = rt.get();
            GL::LoadPixelMatrix();
            Mesh quad;
            quad.SetVertices({{-32, -24, 0}, {32, -24, 0}, {32, 24, 0}, {-32, 24, 0}});
            // The coordinates run past both sides of the texture, so the wrap mode matters: Clamp
            // stretches the edge texels and Repeat brings in the opposite side.
            quad.SetUVs({{-0.1f, 0}, {1.1f, 0}, {1.1f, 1}, {-0.1f, 1}});
            quad.SetTriangles({0, 1, 2, 0, 2, 3});
            m.SetPass(0);
            Graphics::DrawMeshNow(quad, Matrix4x4::TRS({60.3f, 50.1f, 0}, Quaternion::Euler(0, 0, c.angle),
                                                       {c.scale, c.scale, 1}));
            // Proves that each run took its own path. Without this, a quad that fell back to the
            // general path would be compared with itself and pass.
            EXPECT_EQ(raster::GetCounters().fastTriangles, fast ? 2 : 0) << c.name;
            out[fast].assign(rt->colorBuffer8(), rt->colorBuffer8() + 120 * 100);
        }
        int worst = 0, differing = 0;
        for (size_t i = 0; i < out[0].size(); ++i) {
            int d = MaxChannelDiff(out[0][i], out[1][i]);
            worst = std::max(worst, d);
            differing += d > 0;
        }
        // The paths may round differently, but by no more than 3 levels in a channel and on fewer
        // than 600 of the 12000 pixels.
        EXPECT_LE(worst, 3) << c.name;
        EXPECT_LT(differing, 120 * 100 / 20) << c.name;
    }
}

TEST_F(Rasterizer, WorkerBandsGiveTheSameBytes) {
    auto tex = RandomTexture(256, 256, 8);
    Material sprite("Sprites/Default");
    sprite.SetMainTexture(tex);
    // The colour depends on uv and on the pixel position, so a band that starts from the wrong
    // coordinates gives other bytes. At alpha 0.6 the sprite below shows through, so the order of
    // the two draws matters in every band too.
    Material custom(BlendedShader("Test/UvColour", [](FragmentInput& in) {
        return Color(in.uv.x, in.uv.y, in.position.x / 600.0f, 0.6f);
    }));
    // The worker count outlives the test, so it is saved here and put back at the end.
    int before = raster::WorkerThreads();
    std::vector<Color32> out[2];
    for (int threaded = 0; threaded < 2; ++threaded) {
        raster::SetWorkerThreads(threaded ? 4 : 0);
        raster::ResetCounters();
        auto rt = MakeTarget(600, 450, {10, 20, 30, 255});
        RenderTexture::active = rt.get();
        GL::LoadPixelMatrix();
        Mesh quad;
        quad.SetVertices({{-300, -220, 0}, {300, -220, 0}, {300, 220, 0}, {-300, 220, 0}});
        quad.SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        quad.SetTriangles({0, 1, 2, 0, 2, 3});
        sprite.SetPass(0);
        Graphics::DrawMeshNow(quad, Matrix4x4::TRS({300, 225, 0}, Quaternion::Euler(0, 0, 20), Vector3::one()));
        custom.SetPass(0);
        Graphics::DrawMeshNow(quad, Matrix4x4::TRS({300, 225, 0}, Quaternion::Euler(0, 0, -10), Vector3::one()));
        // Makes sure the threaded run was really split and the other was not, since equal bytes
        // would prove nothing otherwise.
        EXPECT_EQ(raster::GetCounters().bandedDraws > 0, threaded == 1);
        out[threaded].assign(rt->colorBuffer8(), rt->colorBuffer8() + 600 * 450);
    }
    raster::SetWorkerThreads(before);
    // Exact equality, with no tolerance: splitting the work must not change the arithmetic.
    EXPECT_TRUE(out[0] == out[1]);
}

// A frame's steps recorded as one batch: wide turned art (drawn in strips), upright art, a
// per-pixel program and a clear, all overlapping. In bands across workers, and limited to damage
// rects, every pixel gets what one thread drawing the steps one by one gives it; outside the
// rects nothing is touched.
TEST_F(Rasterizer, ABatchInBandsAndDamageGivesTheBytesOfOneThread) {
    auto tex = RandomTexture(256, 256, 11);
    Material sprite("Sprites/Default");
    sprite.SetMainTexture(tex);
    Material custom(BlendedShader("Test/BatchUv", [](FragmentInput& in) { return Color(in.uv.x, in.uv.y, 0.3f, 0.5f); }));
    // Differs from the clear colour of (51, 102, 153), so a clear that spills outside the damage
    // rects is caught as well as a draw.
    const Color32 untouched{7, 8, 9, 255};
    // Draws the whole frame into a new target and returns a copy of its pixels. An empty damage
    // list passes a null buffer, which means no limit; otherwise the limit is tied to this
    // target's colour buffer.
    auto frame = [&](int threads, bool batch, const std::vector<RectInt>& damage) {
        raster::SetWorkerThreads(threads);
        auto rt = MakeTarget(640, 480, untouched);
        RenderTexture::active = rt.get();
        raster::SetDamage(damage.empty() ? nullptr : rt->colorBuffer8(), damage);
        if (batch) raster::BeginBatch();
        GL::LoadPixelMatrix();
        GL::Clear(false, true, Color(0.2f, 0.4f, 0.6f, 1));
        Mesh quad;
        quad.SetVertices({{-300, -200, 0}, {300, -200, 0}, {300, 200, 0}, {-300, 200, 0}});
        quad.SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        quad.SetTriangles({0, 1, 2, 0, 2, 3});
        sprite.SetPass(0);
        Graphics::DrawMeshNow(quad, Matrix4x4::TRS({320, 240, 0}, Quaternion::Euler(0, 0, 25), Vector3::one()));
        Graphics::DrawMeshNow(quad, Matrix4x4::TRS({300.5f, 200.25f, 0}, Quaternion::identity(), {0.7f, 0.6f, 1}));
        custom.SetPass(0);
        Graphics::DrawMeshNow(quad, Matrix4x4::TRS({340, 260, 0}, Quaternion::Euler(0, 0, -8), {0.5f, 0.5f, 1}));
        // The batch has to end while the target is alive and the damage still set, because the
        // recorded steps are carried out here.
        if (batch) raster::EndBatch();
        raster::SetDamage(nullptr, {});
        RenderTexture::active = nullptr;
        return std::vector<Color32>(rt->colorBuffer8(), rt->colorBuffer8() + 640 * 480);
    };
    const int before = raster::WorkerThreads();
    // The reference: no workers, no batch and no damage, so each step is drawn in full before the
    // next.
    const std::vector<Color32> oneByOne = frame(0, false, {});
    raster::ResetCounters();
    EXPECT_TRUE(frame(4, true, {}) == oneByOne);
    EXPECT_EQ(raster::GetCounters().bandedDraws, 1) << "the whole batch shared out once";
    // A thin rect across the top rows only, one the turned quad's lower triangle misses.
    const std::vector<RectInt> damage{{0, 430, 640, 6}, {100, 100, 200, 150}, {500, 20, 100, 60}};
    // Runs the damaged batch with and without workers, so an error in the limiting can be told
    // from one in the sharing out.
    for (int threads : {0, 4}) {
        const std::vector<Color32> limited = frame(threads, true, damage);
        size_t wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                bool inside = false;
                for (RectInt r : damage)
                    inside = inside || (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
                // Inside a rect the pixel must match the full frame, even where several steps
                // overlap; elsewhere it must keep the target's starting colour.
                const Color32 want = inside ? oneByOne[y * 640 + x] : untouched;
                wrong += !(limited[y * 640 + x] == want);
            }
        EXPECT_EQ(wrong, 0u) << threads << " workers";
    }
    raster::SetWorkerThreads(before);
}

// Coordinates far beyond the integer range, an infinity and a NaN go through one draw. The second
// triangle just has to do no harm; where it would land is not checked.
TEST_F(Rasterizer, HugeAndNonFiniteCoordinatesAreSurvived) {
    auto rt = MakeTarget(16, 16);
    RenderTexture::active = rt.get();
    Material m("Unlit/Color");
    m.SetColor(Color::white());
    GL::LoadPixelMatrix();
    Mesh mesh;
    float inf = std::numeric_limits<float>::infinity();
    mesh.SetVertices({{-1e30f, -1e30f, 0}, {1e30f, -1e30f, 0}, {0, 1e30f, 0}, {inf, 0, 0}, {0, std::nanf(""), 0}, {1, 1, 0}});
    mesh.SetTriangles({0, 1, 2, 3, 4, 5});
    m.SetPass(0);
    Graphics::DrawMeshNow(mesh, Matrix4x4::identity());
    EXPECT_EQ(Pixel(*rt, 8, 8).r, 255);  // the giant triangle covers everything
}

// Calls raster::Draw directly with a hand-built target, geometry and transform, because the mask
// is set on the BoundPass.
TEST_F(Rasterizer, PixelMasksLimitBothPaths) {
    // Left half of the mask shows; "inside" draws there, "outside" everywhere else.
    std::vector<Color32> maskPixels(16 * 8, Color32(0, 0, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) maskPixels[y * 16 + x].a = 255;
    auto tex = RandomTexture(16, 8, 3);
    Material m("Sprites/Default");
    m.SetMainTexture(tex);
    for (bool inside : {true, false})
        for (bool fast : {true, false}) {
            raster::SetFastPaths(fast);
            raster::ResetCounters();
            auto rt = MakeTarget(16, 8, {1, 2, 3, 4});
            BoundPass bp = BoundPass::Bind(*m.shader(), 0, &m);
            // The mask points into maskPixels, with 16 pixels to a row, so that vector must
            // outlive the draw.
            bp.mask = {maskPixels.data(), 16, inside};
            RasterTarget target{16, 8, rt->colorBuffer8(), nullptr, nullptr};
            Vector3 pos[4] = {{0, 0, 0}, {16, 0, 0}, {16, 8, 0}, {0, 8, 0}};
            Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            int idx[6] = {0, 1, 2, 0, 2, 3};
            RasterGeometry g{pos, uv, nullptr, 4, idx, 6};
            RasterTransform tr;
            // One unit is one pixel, and the texture is as large as the target, so each pixel
            // samples the texel with its own coordinates.
            tr.viewProjection = Matrix4x4::Ortho(0, 16, 0, 8, -1, 1);
            tr.viewport = {0, 0, 16, 8};
            raster::Draw(target, g, tr, bp);
            // A mask must not push the fast run onto the general path.
            EXPECT_EQ(raster::GetCounters().fastTriangles, fast ? 2 : 0);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 16; ++x) {
                    bool drawn = (x < 8) == inside;
                    // The expected value comes from the blend function itself, applied to the
                    // texel and the starting colour. A masked-out pixel must keep that colour
                    // exactly, alpha included.
                    Color32 expect = drawn ? blend::Apply8(BlendState::Alpha(), tex->GetPixel32(x, y), {1, 2, 3, 4})
                                           : Color32(1, 2, 3, 4);
                    ASSERT_EQ(Pixel(*rt, x, y), expect) << x << "," << y << (inside ? " inside" : " outside")
                                                        << (fast ? " fast" : " general");
                }
        }
}

TEST_F(Rasterizer, ABandThatThrowsOnAWorkerFailsItsDrawOnTheDrawingThread) {
    // Fragments throw on the worker threads only; the drawing thread holds its first band until
    // one has, so a worker surely throws.
    static std::atomic<bool> workerThrew;
    // The flag is static and would still be true if the test ran again in the same process.
    workerThrew = false;
    const std::thread::id drawer = std::this_thread::get_id();
    ShaderDef def;
    ShaderPass pass;
    pass.program = [drawer](const ShaderContext&) -> FragmentProgram {
        return [drawer](FragmentInput&) -> Color {
            if (std::this_thread::get_id() != drawer) {
                workerThrew = true;
                throw std::runtime_error("bad fragment");
            }
            // The wait gives up after two seconds, so if no worker takes a band the test fails on
            // workerThrew instead of hanging.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (!workerThrew && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            return Color(0, 1, 0, 1);
        };
    };
    def.passes.push_back(pass);
    Material broken(Shader::Register("Test/ThrowsOnWorkers", def));
    Material flat(FlatShader("Test/FlatAfterThrow", CullMode::Off, false, CompareFunction::Always));
    flat.SetColor("_Color", Color(1, 0, 0, 1));
    const int before = raster::WorkerThreads();
    raster::SetWorkerThreads(4);
    auto rt = MakeTarget(600, 450);
    RenderTexture::active = rt.get();
    std::exception_ptr error = Capture([&] { DrawRect(broken, 0, 0, 600, 450); });
    EXPECT_TRUE(workerThrew);
    // The text shows that the worker's own exception crossed to the drawing thread, not some
    // general failure.
    EXPECT_EQ(ErrorText(error), "bad fragment");
    // The exception cut DrawRect short, so the GL state is reset before anything else is drawn.
    GL::Reset();
    // The workers are free again: the next draw is shared out and drawn whole.
    raster::ResetCounters();
    DrawRect(flat, 0, 0, 600, 450);
    EXPECT_EQ(raster::GetCounters().bandedDraws, 1);
    // Opposite corners are probed, so a band lost at either end of the target would show.
    EXPECT_EQ(Pixel(*rt, 5, 5), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(*rt, 595, 445), Color32(255, 0, 0, 255));
    raster::SetWorkerThreads(before);
}


// A throw in a batch ends that batch only: thrown by a step, it comes out of End; thrown by the
// caller while recording, the scope drops what it recorded. The next batch draws whole.
TEST_F(Rasterizer, ABatchThatThrowsLeavesTheNextOneWhole) {
    Material broken(BlendedShader("Test/BatchThrows", [](FragmentInput&) -> Color { throw std::runtime_error("bad"); }));
    Material flat(FlatShader("Test/BatchFlat", CullMode::Off, false, CompareFunction::Always));
    flat.SetColor("_Color", Color(0, 0, 1, 1));
    auto rt = MakeTarget(64, 64, {1, 1, 1, 255});
    RenderTexture::active = rt.get();
    std::exception_ptr error = Capture([&] {
        raster::BatchScope batch;
        DrawRect(broken, 0, 0, 64, 64);
        batch.End();
    });
    EXPECT_EQ(ErrorText(error), "bad");
    // Here the scope is left by an exception before End, so its destructor must discard the
    // recorded fill instead of drawing it.
    error = Capture([&] {
        raster::BatchScope batch;
        DrawRect(flat, 0, 0, 64, 64);
        throw std::runtime_error("caller");
    });
    EXPECT_EQ(ErrorText(error), "caller");
    EXPECT_EQ(Pixel(*rt, 5, 5), Color32(1, 1, 1, 255)) << "the dropped batch drew nothing";
    {
        // No End this time: leaving the scope normally is enough to draw the batch.
        raster::BatchScope batch;
        DrawRect(flat, 0, 0, 64, 64);
    }
    EXPECT_EQ(Pixel(*rt, 5, 5), Color32(0, 0, 255, 255));
    EXPECT_EQ(Pixel(*rt, 60, 60), Color32(0, 0, 255, 255));
}
