/*
 * Builds sprites from texture rects, loads atlases from JSON text and from disk, and feeds a mesh
 * good and bad input, checking the numbers that come out. Sprite vertices are rect pixels measured
 * from the pivot and divided by pixels per unit, while uvs are the rect's corners divided by the
 * texture size. Textures are made in memory, except for the test that writes PNG and JSON files to
 * a temporary folder and removes it at the end. Failed loads are judged by both a null result and
 * the error text.
 */
#include "GfxTestUtil.h"

#include <filesystem>
#include <fstream>

#include "engine/gfx/Png.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteAtlas.h"

using namespace gfxtest;

TEST(Sprite, QuadAroundThePivotInUnits) {
    auto tex = Texture2D::Create(256, 128);
    // The normalized pivot (0.25, 0.5) of a 200 x 100 rect is pixel (50, 50). At 50 pixels per
    // unit the left edge is (0 - 50) / 50 = -1, the right (200 - 50) / 50 = 3, and the bottom and
    // top are -1 and 1.
    auto s = Sprite::Create(tex, Rect(56, 28, 200, 100), {0.25f, 0.5f}, 50, {10, 0, 20, 5});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pivot(), Vector2(50, 50));
    EXPECT_EQ(s->pivotNormalized(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(s->border(), Vector4(10, 0, 20, 5));
    ASSERT_EQ(s->vertices().size(), 4u);
    EXPECT_EQ(s->vertices()[0], Vector2(-1, -1));
    EXPECT_EQ(s->vertices()[2], Vector2(3, 1));
    EXPECT_EQ(s->uv()[0], Vector2(56.0f / 256, 28.0f / 128));
    // The rect ends at 56 + 200 = 256 and 28 + 100 = 128, exactly the texture's far corner.
    EXPECT_EQ(s->uv()[2], Vector2(1, 1));
    EXPECT_EQ(s->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(s->bounds().center, Vector3(1, 0, 0));
    EXPECT_EQ(s->bounds().size(), Vector3(4, 2, 0));
    EXPECT_FLOAT_EQ(Sprite::Create(tex, Rect(0, 0, 10, 10), {0.5f, 0.5f})->pixelsPerUnit(), 100);
}

TEST(Sprite, RectOutsideTheTextureIsClampedAndLogged) {
    LogCapture log;
    auto tex = Texture2D::Create(64, 32);
    auto s = Sprite::Create(tex, Rect(40, -5, 100, 20), {0.5f, 0.5f});
    ASSERT_NE(s, nullptr);
    // The edges are clamped, not the size: x runs from 40 to 140, cut at 64, which leaves 24; y
    // runs from -5 to 15, cut at 0, which leaves 15.
    EXPECT_EQ(s->rect(), Rect(40, 0, 24, 15));
    EXPECT_TRUE(log.Contains("clamped"));
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), {0, 0}), nullptr);
}

TEST(Sprite, OutlineFromAlphaHugsTheShape) {
    // An opaque diamond in a clear 20 x 20 texture.
    auto tex = Texture2D::Create(20, 20, TextureFormat::RGBA32, false);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (std::abs(x - 10) + std::abs(y - 10) <= 5) tex->SetPixel32(x, y, {255, 255, 255, 255});
    auto s = Sprite::Create(tex, Rect(0, 0, 20, 20), {0.5f, 0.5f}, 100, {}, SpriteMeshType::Tight);
    ASSERT_GE(s->outline().size(), 4u);
    // The diamond covers pixels 5 to 15 each way, and pixel 15 ends at 16, so no outline point may
    // lie beyond 5 or 16.
    for (Vector2 p : s->outline()) {
        EXPECT_GE(p.x, 5);
        EXPECT_LE(p.x, 16);
        EXPECT_GE(p.y, 5);
        EXPECT_LE(p.y, 16);
    }
    float area = 0;  // counter-clockwise: positive
    for (size_t i = 0; i < s->outline().size(); ++i) {
        Vector2 a = s->outline()[i], b = s->outline()[(i + 1) % s->outline().size()];
        // Shoelace sum: twice the signed area, hence the halving in the checks below. The modulo
        // above closes the polygon from the last point to the first.
        area += a.x * b.y - b.x * a.y;
    }
    EXPECT_GT(area / 2, 61);   // the 61 opaque pixels fit inside
    EXPECT_LT(area / 2, 100);  // far tighter than the 400 pixel rect
    EXPECT_EQ(s->vertices().size(), s->outline().size());
    // Cutting a simple polygon of n corners into triangles gives n - 2 of them, with three indices
    // each.
    EXPECT_EQ(s->triangles().size(), (s->outline().size() - 2) * 3);

    auto clear = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    // With no opaque pixel there is no shape to trace, so the call reports false.
    EXPECT_FALSE(Sprite::Create(clear, Rect(0, 0, 4, 4), {0, 0})->ComputeOutlineFromAlpha());
}

TEST(SpriteAtlas, LoadsSpritesByName) {
    auto tex = Texture2D::Create(64, 64);
    std::string error;
    // Only Star and Moon are usable. An entry with a two-number rect, a pivot too large for a
    // float or no name is left out, and the atlas still loads with the rest.
    auto atlas = SpriteAtlas::FromJson(R"({"texture": "x.png", "sprites": [
        {"name": "Star", "rect": [0, 32, 32, 32], "pivot": [0.5, 0], "ppu": 64, "border": [1, 2, 3, 4]},
        {"name": "Moon", "rect": [32, 0, 32, 16]},
        {"name": "Broken", "rect": [1, 2]},
        {"name": "BeyondFloat", "rect": [0, 0, 4, 4], "pivot": [1e300, 0]},
        {"rect": [0, 0, 4, 4]}]})", tex, error);
    ASSERT_NE(atlas, nullptr) << error;
    EXPECT_EQ(atlas->spriteCount(), 2);
    auto star = atlas->GetSprite("Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "Star(Clone)");
    EXPECT_EQ(star->rect(), Rect(0, 32, 32, 32));
    // The pivot is given as a share of the rect but read in pixels: 0.5 * 32 = 16 across and 0 up.
    EXPECT_EQ(star->pivot(), Vector2(16, 0));
    EXPECT_FLOAT_EQ(star->pixelsPerUnit(), 64);
    EXPECT_EQ(star->border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(star->texture(), tex);
    // Moon names no pivot, so it gets the centre.
    EXPECT_EQ(atlas->GetSprite("Moon")->pivotNormalized(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(atlas->GetSprite("Sun"), nullptr);

    // Unlike one bad entry, a document that is empty, unparsable, not an object or without a
    // sprite list fails as a whole.
    for (const char* bad : {"", "not json", "[1, 2]", R"({"sprites": 3})"}) {
        error.clear();
        EXPECT_EQ(SpriteAtlas::FromJson(bad, tex, error), nullptr) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SpriteAtlas, LoadsFromFilesAndStaysInItsFolder) {
    // The process id keeps test runs going at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("zorbel-atlas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "atlases");
    std::vector<Color32> px(8 * 4, {9, 8, 7, 255});
    std::string error;
    ASSERT_TRUE(png::SaveFile((dir / "atlases" / "Icons.png").string(), px.data(), 8, 4, true, error));
    // A valid image just above the atlas folder: the relative escape below points at a file that
    // exists and decodes, so only the folder rule can turn it down.
    ASSERT_TRUE(png::SaveFile((dir / "Outside.png").string(), px.data(), 8, 4, true, error));
    auto write = [&](const char* name, const char* text) {
        std::ofstream(dir / "atlases" / name) << text;
        return (dir / "atlases" / name).string();
    };
    auto atlas = SpriteAtlas::LoadFile(
        write("Icons.atlas.json", R"({"texture": "Icons.png", "sprites": [{"name": "A", "rect": [0, 0, 4, 4]}]})"), error);
    ASSERT_NE(atlas, nullptr) << error;
    // Both suffixes go: Icons.atlas.json gives the name Icons.
    EXPECT_EQ(atlas->name, "Icons");
    EXPECT_EQ(atlas->texture()->width(), 8);
    EXPECT_EQ(atlas->GetSprite("A")->texture()->GetPixel32(1, 1), Color32(9, 8, 7, 255));

    for (const char* escape : {R"({"texture": "../Outside.png", "sprites": []})", R"({"texture": "/etc/passwd", "sprites": []})"}) {
        error.clear();
        EXPECT_EQ(SpriteAtlas::LoadFile(write("Bad.atlas.json", escape), error), nullptr) << escape;
        EXPECT_NE(error.find("leaves"), std::string::npos) << error;
    }
    // These paths stay inside the folder, so they pass the folder rule and fail at loading
    // instead: one file is missing, and "." is the folder itself.
    for (const char* unreadable : {R"({"texture": "None.png", "sprites": []})", R"({"texture": ".", "sprites": []})"}) {
        error.clear();
        EXPECT_EQ(SpriteAtlas::LoadFile(write("Gone.atlas.json", unreadable), error), nullptr) << unreadable;
        EXPECT_NE(error.find("cannot load texture"), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

TEST(Mesh, RejectsBadIndicesAndKeepsBounds) {
    LogCapture log;
    Mesh m;
    m.SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 4, -2}});
    // The bounds come from the vertices alone, before any triangle is set: z runs from -2 to 0, so
    // its centre is -1.
    EXPECT_EQ(m.bounds().center, Vector3(1, 2, -1));
    EXPECT_EQ(m.bounds().size(), Vector3(2, 4, 2));
    m.SetTriangles({0, 1, 2});
    // Index 3 is past the last of three vertices, and two indices make no whole triangle. Each
    // call logs one error and leaves the earlier triangles in place.
    m.SetTriangles({0, 1, 3});
    m.SetTriangles({0, 1});
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
    // One uv for three vertices does not match, so none is stored.
    m.SetUVs({{0, 0}});
    EXPECT_TRUE(m.uv().empty());
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_TRUE(m.triangles().empty());
}

// A trimmed sprite holds only part of its texel space; everything placed by the space (geometry,
// outline, the texture's share of the rect) must come out as for the whole picture.
TEST(Sprite, TrimmedSpriteIsPlacedAsTheWholePicture) {
    constexpr int W = 32, H = 16;
    // kept is the part of the 32 x 16 space that the trimmed texture holds; rect is the sprite's
    // own area in that same space.
    struct Case { RectInt kept; Rect rect; };
    for (const Case& c : std::vector<Case>{{{5, 3, 12, 9}, {0, 0, W, H}},     // inside
                                           {{0, 0, 10, 16}, {0, 0, W, H}},    // at the corner
                                           {{5, 3, 12, 9}, {4, 2, 20, 12}}}) {  // a rect of the space
        SCOPED_TRACE(c.kept.x);
        auto whole = Texture2D::Create(W, H);
        auto kept = Texture2D::Create(c.kept.width, c.kept.height);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // A slanted shape inside the kept texels, clear around it.
                const bool in = x > c.kept.x && x < c.kept.x + c.kept.width - 1 && y > c.kept.y &&
                                y < c.kept.y + c.kept.height - 1 && x - c.kept.x >= (y - c.kept.y) / 2;
                const Color32 px = in ? Color32{200, 10, 10, 255} : Color32{0, 0, 0, 0};
                whole->SetPixel32(x, y, px);
                // The trimmed texture's texel (0, 0) is the space's texel at the corner of kept.
                if (x >= c.kept.x && y >= c.kept.y && x < c.kept.x + c.kept.width && y < c.kept.y + c.kept.height)
                    kept->SetPixel32(x - c.kept.x, y - c.kept.y, px);
            }
        auto a = Sprite::Create(whole, c.rect, {0.3f, 0.6f}, 20);
        auto b = Sprite::CreateTrimmed(kept, {c.kept.x, c.kept.y}, {W, H}, c.rect, {0.3f, 0.6f}, 20);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->space(), (Vector2Int{W, H}));
        EXPECT_EQ(b->rect(), a->rect());
        EXPECT_EQ(b->pivot(), a->pivot());
        EXPECT_EQ(b->vertices(), a->vertices());
        EXPECT_EQ(b->bounds().center, a->bounds().center);
        EXPECT_EQ(b->bounds().size(), a->bounds().size());
        // Each uv lands on the same texel of the kept texture as of the whole one.
        for (size_t i = 0; i < a->uv().size(); ++i) {
            // Uvs of the trimmed sprite may leave 0 to 1. In the first case the rect's left edge
            // is space column 0 while the kept texels start at 5, so u is (0 - 5) / 12, about
            // -0.42, and maps back to 0.
            EXPECT_FLOAT_EQ(b->uv()[i].x * float(c.kept.width) + float(c.kept.x), a->uv()[i].x * W);
            EXPECT_FLOAT_EQ(b->uv()[i].y * float(c.kept.height) + float(c.kept.y), a->uv()[i].y * H);
        }
        const Rect tr = b->textureRect();
        // The overlap of rect and kept, counted in kept texels. In the third case x runs from
        // max(0, 4 - 5) = 0 to min(12, 24 - 5) = 12, and y from 0 to 9: the whole kept picture.
        EXPECT_EQ(tr, Rect::MinMaxRect(std::max(0.0f, c.rect.x - float(c.kept.x)), std::max(0.0f, c.rect.y - float(c.kept.y)),
                                       std::min(float(c.kept.width), c.rect.xMax() - float(c.kept.x)),
                                       std::min(float(c.kept.height), c.rect.yMax() - float(c.kept.y))));
        ASSERT_TRUE(a->ComputeOutlineFromAlpha());
        ASSERT_TRUE(b->ComputeOutlineFromAlpha());
        EXPECT_EQ(b->outline(), a->outline());
    }
}
