// The shipped screens drawn the quick ways (only what changed, art copied at its drawn scale)
// against the plain ways (every frame in full, every draw filtered), on the headless host with
// the baked content. Runs are seeded and stepped alike, so two runs show the same frame.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/framework/PluginManager.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "content/Content.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/ScaledArt.h"
#include "engine/gfx/WindowFrame.h"
#include "engine/host/HeadlessHost.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/PixelSnap.h"
#include "tests/BakedContent.h"
#include "tests/app/screens/ScreensFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;

struct Way {
    bool damage;        // only what changed is drawn
    bool scaled;        // still art copied from its resampled picture
    bool snapped = true;  // graphics on the pixel grid, moved in whole-pixel steps
};

class ScreenPixelsTest : public ScreensFixture {
protected:
    fs::path shipped;
    int partialFrames = 0;
    int64_t copiedDraws = 0;
    void SetUp() override {
        ScreensFixture::SetUp();
        const char* dir = ::getenv("ZORBEL_CONTENT_DIR");
        shipped = dir ? fs::path(dir) : fs::path();
        testcontent::RequireBakedContent(shipped);
    }
    void TearDown() override {
        engine::WindowFrame::enabled = true;
        engine::raster::ScaledArt::SetEnabled(true);
        engine::PixelSnap::enabled = true;
        ScreensFixture::TearDown();
    }

    static void Press(const std::string& name) {
        engine::Entity* e = engine::FindEntity(name);
        ASSERT_NE(e, nullptr) << name;
        e->GetComponent<engine::Button>()->Press();
    }

    // The frames shown at home, in the selection hub and on home's settings panel, each after
    // the same steps, drawn one way.
    std::vector<std::vector<Color32>> Walk(Way way) {
        engine::Catalog::Clear();
        engine::Settings::Clear();
        VazeDuzOzadiv::SceneTransitionEventHandler::IsLoadAnimationComplete = false;
        auto frame = engine::RenderTexture::Make(1280, 960, 24);
        frame->Create();
        engine::Graphics::SetWindowTarget(frame.get());
        engine::HeadlessHost host;
        engine::HostOptions options;
        options.dataDir = data.string();
        options.width = 1280;
        options.height = 960;
        options.nosound = true;
        host.Start(options, content::RegisterAll, content::FirstScene);
        // After the start: its world reset puts both back on.
        engine::WindowFrame::enabled = way.damage;
        engine::raster::ScaledArt::SetEnabled(way.scaled);
        engine::PixelSnap::enabled = way.snapped;
        std::vector<std::vector<Color32>> shots;
        const engine::RenderTexture& shown = *frame;
        auto shoot = [&] { shots.emplace_back(shown.colorBuffer8(), shown.colorBuffer8() + 1280 * 960); };
        auto run = [&](float seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                host.StepFrame();
                const auto& changed = engine::WindowFrame::changedRects();
                bool whole = changed.size() == 1 && changed[0] == engine::RectInt{0, 0, 1280, 960};
                partialFrames += !changed.empty() && !whole;
            }
        };
        run(9);
        shoot();
        Press("PlayButton");
        run(3.5f);
        shoot();
        VazeDuzOzadiv::PluginManager::Instance->SwitchScene("Scene1_HomeScreen", true, 0.5f);
        run(3);
        Press("SettingsButton");
        run(2);
        shoot();
        copiedDraws = engine::raster::ScaledArt::stats().hits;
        host.Shutdown();
        engine::World::Reset();
        engine::Graphics::SetWindowTarget(nullptr);
        for (const auto& entry : fs::directory_iterator(data)) fs::remove_all(entry.path());
        return shots;
    }
};

const char* const kShots[] = {"home", "hub", "settings"};

TEST_F(ScreenPixelsTest, DrawingOnlyWhatChangedShowsTheFramesDrawnInFull) {
    if (shipped.empty() || !fs::exists(shipped / "catalog.json")) return;
    auto full = Walk({false, false});
    ASSERT_EQ(partialFrames, 0);
    auto damage = Walk({true, false});
    EXPECT_GT(partialFrames, 100) << "the idle motions redraw their own rects";
    ASSERT_EQ(full.size(), damage.size());
    for (size_t i = 0; i < full.size(); ++i) {
        size_t differing = 0, first = 0;
        for (size_t p = 0; p < full[i].size(); ++p)
            if (!(full[i][p] == damage[i][p]) && differing++ == 0) first = p;
        EXPECT_EQ(differing, 0u) << kShots[i] << ": first at " << first % 1280 << "," << first / 1280;
    }
}

TEST_F(ScreenPixelsTest, ArtCopiedAtItsScaleLooksAsFiltered) {
    if (shipped.empty() || !fs::exists(shipped / "catalog.json")) return;
    auto filtered = Walk({false, false});
    ASSERT_EQ(copiedDraws, 0);
    auto copied = Walk({false, true});
    EXPECT_GT(copiedDraws, 1000);
    ASSERT_EQ(filtered.size(), copied.size());
    for (size_t i = 0; i < filtered.size(); ++i) {
        int worst = 0;
        size_t differing = 0;
        for (size_t p = 0; p < filtered[i].size(); ++p) {
            const Color32 a = filtered[i][p], b = copied[i][p];
            int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, d);
            differing += d > 0;
        }
        // The copies are the filtered bytes but for a 1/256-texel rounding here and there.
        EXPECT_LE(worst, 8) << kShots[i];
        EXPECT_LT(differing, filtered[i].size() / 200) << kShots[i];
    }
}

TEST_F(ScreenPixelsTest, GraphicsOnThePixelGridLookAsPlacedExactly) {
    if (shipped.empty() || !fs::exists(shipped / "catalog.json")) return;
    auto exact = Walk({false, false, false});
    auto snapped = Walk({false, false, true});
    ASSERT_EQ(exact.size(), snapped.size());
    for (size_t i = 0; i < exact.size(); ++i) {
        // Edges move by under a pixel and the idle motions lag by under one, so single pixels
        // differ a lot along outlines; the picture as a whole stays close (a graphic a few pixels
        // off brings this far below).
        double squares = 0;
        for (size_t p = 0; p < exact[i].size(); ++p) {
            const Color32 a = exact[i][p], b = snapped[i][p];
            for (int d : {a.r - b.r, a.g - b.g, a.b - b.b}) squares += double(d) * d;
        }
        const double psnr = 10 * std::log10(255.0 * 255.0 / std::max(squares / (3.0 * exact[i].size()), 1e-9));
        EXPECT_GT(psnr, 27.0) << kShots[i];
    }
}

}  // namespace
