/*
 * Checks where drawing goes and how long targets live: which target is active, the fall back to
 * the window, creation, release, pooling and mipmaps. RenderTexture::active and the window target
 * are shared pointers to the current destination, so the tests switch them, draw, and read each
 * target back to see who received the pixels. A null active target means the window.
 */
#include "GfxTestUtil.h"

using namespace gfxtest;

class RenderTargets : public GfxTest {};

TEST_F(RenderTargets, DrawsGoToTheActiveTargetAndRestoreCleanly) {
    auto window = MakeTarget(8, 8);
    Graphics::SetWindowTarget(window.get());
    auto a = MakeTarget(8, 8), b = MakeTarget(8, 8);
    // Nothing has been made active yet, so the window is the current target.
    EXPECT_EQ(Graphics::CurrentTarget(), window.get());

    RenderTexture::active = a.get();
    Graphics::Clear(Color::red());
    // Saves and restores the active pointer the way nested drawing code does. The green clear must
    // then land on a and leave b blue.
    RenderTexture* previous = RenderTexture::active;
    RenderTexture::active = b.get();
    Graphics::Clear(Color::blue());
    RenderTexture::active = previous;
    Graphics::Clear(Color::green(), 1, true, false);  // back on a
    RenderTexture::active = nullptr;
    Graphics::Clear(Color::white());                  // the window

    EXPECT_EQ(Pixel(*a, 3, 3), Color32(0, 255, 0, 255));
    EXPECT_EQ(Pixel(*b, 3, 3), Color32(0, 0, 255, 255));
    EXPECT_EQ(Pixel(*window, 3, 3), Color32(255, 255, 255, 255));

    // A blit leaves its destination active; a null destination is the window.
    Graphics::Blit(a, b.get());
    EXPECT_EQ(RenderTexture::active, b.get());
    EXPECT_EQ(Pixel(*b, 3, 3), Color32(0, 255, 0, 255));
    Graphics::Blit(b, nullptr);
    EXPECT_EQ(RenderTexture::active, nullptr);
    EXPECT_EQ(Pixel(*window, 3, 3), Color32(0, 255, 0, 255));
}

// A viewport belongs to the target it was set on: switching to the small target replaces the 4 by
// 4 rectangle with the full 8 by 8.
TEST_F(RenderTargets, ViewportFollowsTheTarget) {
    auto big = MakeTarget(32, 32), small = MakeTarget(8, 8);
    RenderTexture::active = big.get();
    GL::Viewport(Rect(0, 0, 4, 4));
    EXPECT_EQ(GL::CurrentViewport(), (RectInt{0, 0, 4, 4}));
    RenderTexture::active = small.get();
    EXPECT_EQ(GL::CurrentViewport(), (RectInt{0, 0, 8, 8}));
}

// A released target stays released: unlike one that was never created, it is not brought back by
// drawing. Nine drawing calls give one message, so a loop that keeps using it does not flood the
// log.
TEST_F(RenderTargets, ReleasedTargetsLogOnceAndDrawNothing) {
    auto rt = MakeTarget(4, 4, {1, 2, 3, 4});
    rt->Release();
    EXPECT_FALSE(rt->IsCreated());
    RenderTexture::active = rt.get();
    LogCapture log;
    Material m("Unlit/Color");
    for (int i = 0; i < 3; ++i) {
        Graphics::Clear(Color::red());
        DrawRect(m, 0, 0, 4, 4);
        Graphics::Blit(Texture2D::whiteTexture(), rt.get());
    }
    EXPECT_EQ(log.Count("released"), 1);
    EXPECT_FALSE(rt->IsCreated());
    EXPECT_EQ(rt->colorBuffer8(), nullptr);
    // An explicit Create revives it, and as it is still active the next clear reaches it.
    ASSERT_TRUE(rt->Create());
    Graphics::Clear(Color::red());
    EXPECT_EQ(Pixel(*rt, 0, 0), Color32(255, 0, 0, 255));
}

// Make alone allocates nothing that has to be asked for; the first clear creates the target.
TEST_F(RenderTargets, UncreatedTargetsAreCreatedOnFirstUse) {
    auto rt = RenderTexture::Make(4, 4);
    RenderTexture::active = rt.get();
    Graphics::Clear(Color::blue());
    EXPECT_TRUE(rt->IsCreated());
    EXPECT_EQ(Pixel(*rt, 1, 1), Color32(0, 0, 255, 255));
}

// Both globals hold plain pointers, so the destructor must null them or the next draw would use
// freed memory.
TEST_F(RenderTargets, DestroyingTheActiveTargetClearsIt) {
    {
        auto rt = MakeTarget(4, 4);
        RenderTexture::active = rt.get();
        Graphics::SetWindowTarget(rt.get());
    }
    EXPECT_EQ(RenderTexture::active, nullptr);
    EXPECT_EQ(Graphics::windowTarget(), nullptr);
    LogCapture log;
    Graphics::Clear(Color::red());  // nowhere to draw: logged, survived
}

TEST_F(RenderTargets, TemporariesArePooled) {
    // Empties the pool first, so the count taken next is a steady baseline.
    RenderTexture::ReleaseUnusedTemporaries();
    int before = RenderTexture::pooledTemporaryCount();
    auto a = RenderTexture::GetTemporary(16, 8);
    auto b = RenderTexture::GetTemporary(16, 8);
    // The first texture is still out, so a second request of the same size cannot share it. Once
    // released, it is the one handed to c.
    EXPECT_NE(a, b);
    RenderTexture::ReleaseTemporary(a);
    auto c = RenderTexture::GetTemporary(16, 8);
    EXPECT_EQ(a, c);
    // The format is part of the match: equal size is not enough to reuse a texture.
    auto f = RenderTexture::GetTemporary(16, 8, 0, RenderTextureFormat::ARGBFloat);
    EXPECT_NE(f, a);
    EXPECT_TRUE(f->isFloat());
    // a is left out because c is the same texture, and listing both would release it twice.
    for (auto& t : {b, c, f}) RenderTexture::ReleaseTemporary(t);
    a.reset();
    b.reset();
    c.reset();
    f.reset();
    RenderTexture::ReleaseUnusedTemporaries();
    EXPECT_EQ(RenderTexture::pooledTemporaryCount(), before);
}

TEST_F(RenderTargets, MipmappedTargetsDownscaleTrilinearly) {
    // A 1-pixel checkerboard drawn into a mipmapped target, then read at an eighth of its size:
    // the chain must be rebuilt from what was drawn, so every sample is the average grey.
    auto checker = Texture2D::Create(128, 128, TextureFormat::RGBA32, false);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            checker->SetPixel32(x, y, (x + y) % 2 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255));
    checker->filterMode = FilterMode::Point;
    auto rt = RenderTexture::Make(128, 128);
    // Set before Create, so the target is created with its mip chain.
    rt->useMipMap = true;
    rt->Create();
    rt->filterMode = FilterMode::Trilinear;
    Graphics::Blit(checker, rt.get());
    // 128 halves down to 1 in seven steps, which makes 8 levels.
    EXPECT_EQ(rt->mipmapCount(), 8);
    auto small = MakeTarget(16, 16);
    Graphics::Blit(rt, small.get());
    for (int i = 0; i < 16 * 16; ++i) EXPECT_NEAR(small->colorBuffer8()[i].r, 128, 1) << i;

}

TEST_F(RenderTargets, TrilinearTexturesGiveGreyFromACheckerboard) {
    auto checker = Texture2D::Create(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            checker->SetPixel32(x, y, (x + y) % 2 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255));
    checker->Apply();
    checker->filterMode = FilterMode::Trilinear;
    // The sizes shrink by 8, about 5.7 and 2.56, so the level wanted is exactly 3 or lies between
    // two levels. Each level below the full one is already grey, so sampling too sharp a level
    // would show up as black or white.
    for (int size : {32, 45, 100}) {
        auto out = MakeTarget(size, size);
        Graphics::Blit(checker, out.get());
        for (int i = 0; i < size * size; ++i) ASSERT_NEAR(out->colorBuffer8()[i].r, 128, 2) << size << " " << i;
    }
}
