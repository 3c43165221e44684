// The window's graphics on the pixel grid: glides in whole pixels, small turns and pulses held
// until they would show.
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Quaternion.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/ScaledArt.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/PixelSnap.h"

namespace engine::testing {
namespace {

constexpr int Side = 64;

class PixelSnapTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        Screen::width = Screen::height = Side;
        window = RenderTexture::Make(Side, Side);
        window->Create();
        Graphics::SetWindowTarget(window.get());
        canvas = MakeCanvas("Canvas");
    }
    std::vector<Color32> Frame() {
        Color32* px = window->colorBuffer8();
        std::fill(px, px + Side * Side, Color32(0, 0, 0, 255));
        Step();
        return {px, px + Side * Side};
    }
    /// 16 x 16 texels of smooth colour, filtered: drawn at 20 x 20 every pixel is a blend.
    static SpritePtr Gradient() {
        TexturePtr t = Texture2D::Create(16, 16, TextureFormat::RGBA32, false);
        t->wrapMode = TextureWrapMode::Clamp;
        t->filterMode = FilterMode::Bilinear;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) t->SetPixel32(x, y, Color32(uint8_t(x * 16), uint8_t(y * 16), uint8_t(255 - x * 8), 255));
        t->Apply();
        return Sprite::Create(t, {0, 0, 16, 16}, {0, 0}, 100, {});
    }

    RenderTexturePtr window;
    Canvas* canvas = nullptr;
};

TEST_F(PixelSnapTest, GlideDrawsAsAtTheNearestWholePixel) {
    Image* img = MakeImage(canvas->transform(), "Art", {10, 12, 20, 20});
    img->sprite = Gradient();
    struct Case {
        float x, y;
        int wholeX, wholeY;
    };
    // Each offset in turn, several frames apiece (the resampled picture serves after a frame
    // or two); every frame must show what the whole-pixel draw shows.
    const Case cases[] = {{10, 12, 10, 12}, {10.3f, 12, 10, 12},  {10.6f, 12.2f, 11, 12},
                          {13.45f, 11.7f, 13, 12}, {13.55f, 11.4f, 14, 11}, {10, 12, 10, 12}};
    std::vector<std::vector<Color32>> whole;
    PixelSnap::enabled = false;
    for (const Case& c : cases) {
        img->rectTransform()->SetAnchoredPosition({float(c.wholeX), float(c.wholeY)});
        whole.push_back(Frame());
    }
    PixelSnap::enabled = true;
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size(cases); ++i) {
            img->rectTransform()->SetAnchoredPosition({cases[i].x, cases[i].y});
            for (int f = 0; f < 3; ++f) EXPECT_EQ(Frame(), whole[i]) << cases[i].x << "," << cases[i].y << " frame " << f;
        }
    EXPECT_GT(raster::ScaledArt::stats().hits, 0) << "every position is copied from one picture";
}

TEST_F(PixelSnapTest, SlowGlideIsCopiedFromItsPicture) {
    // A third of a pixel a frame: two frames in three the art is not drawn, while something
    // else on the screen changes every frame, so the art is asked for only when it steps.
    Image* img = MakeImage(canvas->transform(), "Art", {10, 12, 20, 20});
    img->sprite = Gradient();
    Image* blink = MakeImage(canvas->transform(), "Blink", {50, 50, 8, 8});
    Frame();
    for (int i = 1; i <= 60; ++i) {
        img->rectTransform()->SetAnchoredPosition({10 + i / 3.0f, 12});
        blink->color = Color(i % 2, 0, 0, 1);
        Step();
    }
    EXPECT_GT(raster::ScaledArt::stats().hits, 10);
}

TEST_F(PixelSnapTest, SmallChangesWaitUntilTheyShow) {
    // A 100 x 60 rect about its centre, one canvas unit a pixel.
    const Rect local{-50, -30, 100, 60};
    auto turned = [](float degrees, float x = 200.25f) {
        return Matrix4x4::TRS({x, 100, 0}, Quaternion::Euler(0, 0, degrees), {1, 1, 1});
    };
    auto scaled = [](float s) { return Matrix4x4::TRS({200, 100, 0}, Quaternion::identity(), {s, s, 1}); };
    struct Case {
        const char* what;
        Matrix4x4 first, next;
        bool shows;
    };
    // 0.4 degree moves a corner 0.35 px, 1.5 degrees 1.3 px; scale 1.005 moves the corners a
    // quarter pixel (the snapped one and the far one half a pixel apart).
    const Case cases[] = {
        {"a small turn waits", turned(0), turned(0.4f), false},
        {"a turn past a pixel shows", turned(0), turned(1.5f), true},
        {"a small growth waits", scaled(1), scaled(1.005f), false},
        {"growth past a pixel shows", scaled(1), scaled(1.03f), true},
        {"a turned glide below a pixel waits", turned(5), turned(5, 200.8f), false},
    };
    int64_t id = 1;
    for (const Case& c : cases) {
        ++id;
        const Matrix4x4 a = PixelSnap::Settle(id, c.first, local, 1, 1);
        PixelSnap::EndPlan();
        const Matrix4x4 b = PixelSnap::Settle(id, c.next, local, 1, 1);
        PixelSnap::EndPlan();
        EXPECT_EQ(PixelSnap::Shift(a, b, local, 1, 1) > 0, c.shows) << c.what;
        // Come to rest, it goes where it asks to be.
        const Matrix4x4 rest = PixelSnap::Settle(id, c.next, local, 1, 1);
        PixelSnap::EndPlan();
        EXPECT_LT(PixelSnap::Shift(rest, PixelSnap::Settle(id + 1000, c.next, local, 1, 1), local, 1, 1), 1e-4f)
            << c.what;
        PixelSnap::EndPlan();
    }
    // Many small steps add up: the held placement is never more than a step behind.
    Matrix4x4 drawn;
    for (int i = 0; i <= 100; ++i) {
        drawn = PixelSnap::Settle(99, turned(i * 0.05f), local, 1, 1);
        PixelSnap::EndPlan();
        EXPECT_LT(PixelSnap::Shift(drawn, turned(i * 0.05f), local, 1, 1), PixelSnap::Step) << i;
    }
    EXPECT_GT(PixelSnap::Shift(drawn, turned(0), local, 1, 1), 3.0f) << "the turn went on";
    // A graphic missing from a plan starts again from where it asks to be.
    PixelSnap::EndPlan();
    EXPECT_LT(PixelSnap::Shift(PixelSnap::Settle(99, turned(5.2f), local, 1, 1), turned(5.2f), local, 1, 1), 1e-4f);
}

}  // namespace
}  // namespace engine::testing
