/*
 * Exercises textures through their pixels: access past the edge, array size checks, mip levels,
 * PNG round trips, bilinear sampling and reads from a render target. The later tests cover change
 * tracking, where a content version moves with each kind of write tried but not with reads, and
 * ChangedSince lists the rects written after a given version. RenderTexture::active is shared
 * state that ReadPixels takes its source from, so the tests that set it put it back to null.
 */
#include "GfxTestUtil.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/gfx/Sampler.h"

using namespace gfxtest;

namespace {

// A texture one row high without mip levels, so x or u alone decides which texel is read.
TexturePtr Strip(std::vector<Color32> px, TextureWrapMode wrap) {
    auto t = Texture2D::Create(static_cast<int>(px.size()), 1, TextureFormat::RGBA32, false);
    t->SetPixels32(px);
    t->wrapMode = wrap;
    return t;
}

}  // namespace

TEST(Texture2D, PixelsOutsideWrapOrClamp) {
    auto t = Strip({{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}}, TextureWrapMode::Clamp);
    struct Case { TextureWrapMode wrap; int x; uint8_t r; };
    // With three texels, Repeat takes -1 to 2, 4 to 1 and -6 to 0. A plain C++ remainder would
    // give -1 for the first, so negative positions need care.
    for (Case c : {Case{TextureWrapMode::Clamp, -1, 10}, Case{TextureWrapMode::Clamp, 5, 30},
                   Case{TextureWrapMode::Repeat, -1, 30}, Case{TextureWrapMode::Repeat, 4, 20},
                   Case{TextureWrapMode::Repeat, -6, 10}}) {
        t->wrapMode = c.wrap;
        EXPECT_EQ(t->GetPixel32(c.x, 0).r, c.r) << c.x;
    }
    // The wrap mode is still Repeat here and 7 would wrap to texel 1, so this shows that writes,
    // unlike reads, do not wrap.
    t->SetPixel32(7, 0, {99, 99, 99, 99});  // outside: ignored
    EXPECT_EQ(t->GetPixels32(), (std::vector<Color32>{{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}}));
}

TEST(Texture2D, WrongSizedArraysAreRejected) {
    LogCapture log;
    auto t = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    // A 2 x 2 texture needs four pixels. With three, nothing is written, not even the part that
    // would fit.
    t->SetPixels32(std::vector<Color32>(3, {1, 2, 3, 4}));
    EXPECT_EQ(t->GetPixel32(0, 0), Color32(0, 0, 0, 0));
    EXPECT_TRUE(log.Contains("SetPixels32"));
    // Here the array does match the 2 x 2 block, but a block starting at (1, 1) runs past the
    // texture, so this is the second error.
    t->SetPixels32(1, 1, 2, 2, std::vector<Color32>(4));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
}

TEST(Texture2D, Rgb24KeepsAlphaOpaque) {
    auto t = Texture2D::Create(2, 1, TextureFormat::RGB24, false);
    t->SetPixels32({{1, 2, 3, 4}, {5, 6, 7, 0}});
    // The float colour asks for alpha 0, yet the format has no alpha to store, so it reads back as
    // 255.
    t->SetPixel(0, 0, Color(1, 0, 0, 0));
    EXPECT_EQ(t->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(t->GetPixel32(1, 0), Color32(5, 6, 7, 255));
    // Saved without alpha, loaded back as RGB24.
    auto back = Texture2D::Create(1, 1);
    // LoadImage takes size and format from the image: the 1 x 1 texture becomes 2 x 1.
    ASSERT_TRUE(back->LoadImage(t->EncodeToPNG()));
    EXPECT_EQ(back->format(), TextureFormat::RGB24);
    EXPECT_EQ(back->GetPixels32(), t->GetPixels32());
}

TEST(Texture2D, MipChainHalvesDownToOnePixel) {
    auto t = Texture2D::Create(13, 5);
    ASSERT_EQ(t->mipmapCount(), 4);
    // Each side halves rounding down but never below 1: 13, 6, 3, 1 and 5, 2, 1, 1. The chain ends
    // when both are 1.
    int sizes[4][2] = {{13, 5}, {6, 2}, {3, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t->Level(i).width, sizes[i][0]);
        EXPECT_EQ(t->Level(i).height, sizes[i][1]);
    }
    // Left half black, right half white: level 1 keeps the split, deeper levels average it.
    auto u = Texture2D::Create(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) u->SetPixel32(x, y, x < 4 ? Color32(0, 0, 0, 255) : Color32(255, 255, 255, 255));
    u->Apply();
    ASSERT_EQ(u->mipmapCount(), 4);
    // The last argument is the mip level. Level 1 is 4 x 4, so columns 1 and 2 lie on either side
    // of the split.
    EXPECT_EQ(u->GetPixel32(1, 1, 1).r, 0);
    EXPECT_EQ(u->GetPixel32(2, 1, 1).r, 255);
    // Level 3 is the single last pixel: the mean of 0 and 255 is 127.5, rounded up to 128.
    EXPECT_EQ(u->GetPixel32(0, 0, 3).r, 128);
    EXPECT_EQ(Texture2D::Create(8, 8, TextureFormat::RGBA32, false)->mipmapCount(), 1);
}

TEST(Texture2D, ReinitializeResizesAndClears) {
    auto t = Texture2D::Create(4, 4);
    t->SetPixel32(1, 1, {9, 9, 9, 9});
    ASSERT_TRUE(t->Reinitialize(6, 3));
    EXPECT_EQ(t->width(), 6);
    EXPECT_EQ(t->height(), 3);
    EXPECT_EQ(t->GetPixels32(), std::vector<Color32>(18));
    // The chain follows the new size: 6 x 3, 3 x 1, 1 x 1.
    EXPECT_EQ(t->mipmapCount(), 3);
}

TEST(Texture2D, BadImageLeavesTextureAlone) {
    LogCapture log;
    auto t = Texture2D::Create(3, 2);
    t->SetPixel32(0, 0, {1, 2, 3, 4});
    // Three bytes are too few for any image header. A failed load must leave size and pixels as
    // they were, so nothing may be resized before the data is known to decode.
    EXPECT_FALSE(t->LoadImage(std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->GetPixel32(0, 0), Color32(1, 2, 3, 4));
    EXPECT_TRUE(log.Contains("LoadImage"));
}

TEST(Texture2D, BilinearAtTexelCentresAndEdges) {
    Color32 black{0, 0, 0, 255}, white{255, 255, 255, 255};
    struct Case { TextureWrapMode wrap; float u; uint8_t r; };
    // A position u lies at 2u - 0.5 between the two texel centres. For u = 0.375 that is 0.25, so
    // 0.25 * 255 = 63.75 gives 64. At u = 0, Repeat mixes the first texel equally with the last
    // one and gives 128, while Clamp stays on the first.
    for (Case c : {Case{TextureWrapMode::Clamp, 0.25f, 0}, Case{TextureWrapMode::Clamp, 0.75f, 255},
                   Case{TextureWrapMode::Clamp, 0.5f, 128}, Case{TextureWrapMode::Clamp, 0.0f, 0},
                   Case{TextureWrapMode::Clamp, 1.0f, 255}, Case{TextureWrapMode::Clamp, -3.0f, 0},
                   Case{TextureWrapMode::Repeat, 0.0f, 128}, Case{TextureWrapMode::Repeat, 1.0f, 128},
                   Case{TextureWrapMode::Repeat, 1.25f, 0}, Case{TextureWrapMode::Repeat, -0.25f, 255},
                   Case{TextureWrapMode::Clamp, 0.375f, 64}}) {
        auto t = Strip({black, white}, c.wrap);
        // v = 0.5 is the centre of the only row, so nothing is mixed vertically.
        EXPECT_EQ(Color32(t->GetPixelBilinear(c.u, 0.5f)).r, c.r)
            << "u " << c.u << (c.wrap == TextureWrapMode::Clamp ? " clamp" : " repeat");
    }
}

TEST(Texture2D, ReadPixelsClampsFloatTargets) {
    auto rt = RenderTexture::Make(2, 1, 0, RenderTextureFormat::ARGBFloat);
    rt->Create();
    // A float target can hold values outside 0 to 1, which must be clamped before the conversion
    // to bytes: -1 becomes 0, 2 becomes 255, and 0.5 becomes 127.5, rounded to 128.
    rt->colorBufferF()[0] = {-1.0f, 0.5f, 2.0f, 1.5f};
    rt->colorBufferF()[1] = {0.25f, 1.0f, 0.0f, -0.5f};
    RenderTexture::active = rt.get();
    auto t = Texture2D::Create(3, 2, TextureFormat::RGBA32, false);
    t->ReadPixels(Rect(0, 0, 2, 1), 1, 1);
    EXPECT_EQ(t->GetPixel32(1, 1), Color32(0, 128, 255, 255));
    EXPECT_EQ(t->GetPixel32(2, 1), Color32(64, 255, 0, 0));
    // The copy starts at column 1, so column 0 keeps its clear pixel.
    EXPECT_EQ(t->GetPixel32(0, 1), Color32(0, 0, 0, 0));
    RenderTexture::active = nullptr;
}

TEST(Texture2D, ReadPixelsOutOfBoundsCopiesWhatFits) {
    auto rt = MakeTarget(4, 4, {7, 7, 7, 7});
    RenderTexture::active = rt.get();
    LogCapture log;
    auto t = Texture2D::Create(3, 3, TextureFormat::RGBA32, false);
    // The rect reaches from 2 to 6 on a target 4 wide and high, so only 2 x 2 pixels exist to
    // copy. They land on (0, 0) to (1, 1), and the rest of the texture is untouched.
    t->ReadPixels(Rect(2, 2, 4, 4), 0, 0);
    EXPECT_TRUE(log.Contains("out of bounds"));
    EXPECT_EQ(t->GetPixel32(1, 1), Color32(7, 7, 7, 7));
    EXPECT_EQ(t->GetPixel32(2, 2), Color32(0, 0, 0, 0));
    RenderTexture::active = nullptr;
}

TEST(Texture2D, ContentVersionFollowsEveryWritePathAndNoRead) {
    auto t = Texture2D::Create(4, 4, TextureFormat::RGBA32, true);
    auto rt = RenderTexture::Make(4, 4);
    rt->Create();
    struct Case {
        const char* what;
        const Texture* texture;
        std::function<void()> touch;
        bool changes;
    };
    // Encoded before the cases run, so that the LoadImage case measures the load alone.
    const std::vector<uint8_t> png = t->EncodeToPNG();
    // The cases share one texture and one render target and run in order: "created" needs
    // "released" before it to have a buffer to make. Asking for writable pixels counts as a write,
    // since the texture cannot see what is done through the pointer; as_const picks the read-only
    // access that does not count.
    const Case cases[] = {
        {"GetPixel", t.get(), [&] { (void)t->GetPixel32(1, 1); }, false},
        {"const pixels", t.get(), [&] { (void)std::as_const(*t).RawPixels(); }, false},
        {"sampling", t.get(), [&] { (void)t->Sample({0.5f, 0.5f}); }, false},
        {"SetPixel32", t.get(), [&] { t->SetPixel32(1, 1, {1, 2, 3, 4}); }, true},
        {"SetPixels32", t.get(), [&] { t->SetPixels32(std::vector<Color32>(16)); }, true},
        {"block", t.get(), [&] { t->SetPixels(0, 0, 1, 1, {Color::red()}); }, true},
        {"RawPixels", t.get(), [&] { t->RawPixels()[0] = {9, 9, 9, 9}; }, true},
        {"Apply", t.get(), [&] { t->Apply(); }, true},
        {"LoadImage", t.get(), [&] { t->LoadImage(png); }, true},
        {"Reinitialize", t.get(), [&] { t->Reinitialize(4, 4); }, true},
        {"render texture read", rt.get(), [&] { (void)std::as_const(*rt).colorBuffer8(); }, false},
        {"render texture buffer", rt.get(), [&] { rt->colorBuffer8()[0] = {1, 1, 1, 1}; }, true},
        {"drawn into", rt.get(), [&] { rt->MarkContentsChanged(); }, true},
        {"released", rt.get(), [&] { rt->Release(); }, true},
        {"created", rt.get(), [&] { rt->Create(); }, true},
    };
    for (const Case& c : cases) {
        uint64_t before = c.texture->contentVersion();
        c.touch();
        EXPECT_EQ(c.texture->contentVersion() != before, c.changes) << c.what;
        EXPECT_EQ(c.texture->contentVersion(), c.texture->contentVersion()) << c.what << ": asking changes nothing";
    }
    // A texture made later never repeats an earlier number, even at a freed one's address.
    uint64_t old = t->contentVersion();
    // Freed first, so that the next texture may get the same address. The higher number still
    // tells the two apart for anyone who remembers an address and a version.
    t.reset();
    auto again = Texture2D::Create(4, 4, TextureFormat::RGBA32, true);
    EXPECT_GT(again->contentVersion(), old);
}

namespace engine {
namespace {

TEST(TextureChanges, RectWritesAreKnownAnyOtherWriteIsNot) {
    auto t = Texture2D::Create(32, 32, TextureFormat::RGBA32, false);
    const uint64_t start = t->contentVersion();
    std::vector<RectInt> rects;
    // From the current version the answer is "known" with an empty list, which differs from the
    // false given when the changes are unknown.
    EXPECT_TRUE(t->ChangedSince(start, rects));
    EXPECT_TRUE(rects.empty());
    // Two frames of rect writes: both rects, from the first version.
    t->RawPixelsFor({1, 2, 3, 4})[0] = Color32{1, 1, 1, 1};
    // Taken between the two writes, so asking from here must leave out the first rect.
    const uint64_t mid = t->contentVersion();
    t->RawPixelsFor({10, 10, 5, 5});
    ASSERT_TRUE(t->ChangedSince(start, rects));
    EXPECT_EQ(rects, (std::vector<RectInt>{{1, 2, 3, 4}, {10, 10, 5, 5}}));
    rects.clear();
    ASSERT_TRUE(t->ChangedSince(mid, rects));
    EXPECT_EQ(rects, (std::vector<RectInt>{{10, 10, 5, 5}}));
    // A write that does not say where: unknown from any earlier version, known again after.
    struct Case { const char* what; std::function<void(Texture2D&)> write; };
    // None of these calls reports a rect, so ChangedSince answers false and adds nothing to the
    // list. A caller must then treat the whole texture as changed.
    for (const Case& c : std::vector<Case>{{"pixel", [](Texture2D& x) { x.SetPixel32(0, 0, {}); }},
                                           {"raw", [](Texture2D& x) { x.RawPixels(); }},
                                           {"block", [](Texture2D& x) { x.SetPixels32(std::vector<Color32>(32 * 32)); }}}) {
        const uint64_t before = t->contentVersion();
        c.write(*t);
        rects.clear();
        EXPECT_FALSE(t->ChangedSince(before, rects)) << c.what;
        EXPECT_TRUE(rects.empty()) << c.what;
        // A version taken after the unplaced write is a fresh starting point, from which rect
        // writes can be followed again.
        const uint64_t after = t->contentVersion();
        t->RawPixelsFor({0, 0, 1, 1});
        EXPECT_TRUE(t->ChangedSince(after, rects)) << c.what;
    }
    // Versions too far back are forgotten.
    const uint64_t old = t->contentVersion();
    // Each of these writes names its rect, but the history is limited: after eight, with the
    // version read each time, the starting version is out of reach and the answer is false.
    for (int i = 0; i < 8; ++i) {
        t->RawPixelsFor({i, 0, 1, 1});
        t->contentVersion();
    }
    EXPECT_FALSE(t->ChangedSince(old, rects));
}

}  // namespace
}  // namespace engine
