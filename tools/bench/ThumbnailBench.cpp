// A page's thumbnail as the coloring screen saves it on its way out: the "Character" layer of a
// 2048 x 1536 page (line art over a dozen painted parts) rendered by a throw-away camera at the
// thumbnail's size, read back, resampled, encoded as PNG and written through the atomic write,
// with its time stamp flushed to the preferences. The whole save runs inside the frame that asks
// for it, so its time is the longest a frame can freeze for it (goal: 50 ms).
//
//   BM_ThumbnailSave/256, /512   one whole Save at that size (render = final, as the callers ask).
//   BM_ThumbnailEncode/256, /512 the PNG encode alone, for where the time goes.
//
// Measured here (Release): a save takes about 5 ms at 256 and 12 ms at 512 (wall clock; 3 and
// 7 ms of CPU, the rest is the atomic write's flush), of which the encode is 0.9 and 3 ms. Far
// inside a frame, so the save stays synchronous and the file exists when Save returns.
//
// Build with -DZORBEL_BENCH=ON in a Release build and run bench_thumbnails.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>
#include "BenchCamera.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/host/HeadlessHost.h"

namespace {
namespace fs = std::filesystem;

constexpr int PageWidth = 2048, PageHeight = 1536;
constexpr int CharacterLayer = 8;

// A page-sized picture: bands of colour with dark outlines, clear around a central shape, so
// the encoder sees edges and flat runs as in a painted page.
engine::TexturePtr PagePicture(uint32_t seed, bool lineArt) {
    auto tex = engine::Texture2D::Create(PageWidth, PageHeight);
    engine::Color32* px = tex->RawPixels();
    engine::Random::InitState(seed);
    const engine::Color32 fill(static_cast<uint8_t>(engine::Random::Range(0, 255)),
                               static_cast<uint8_t>(engine::Random::Range(0, 255)),
                               static_cast<uint8_t>(engine::Random::Range(0, 255)), 255);
    for (int y = 0; y < PageHeight; ++y)
        for (int x = 0; x < PageWidth; ++x) {
            const int dx = x - PageWidth / 2, dy = y - PageHeight / 2;
            const int r2 = dx * dx + dy * dy;
            const bool inside = r2 < 700 * 700;
            const bool outline = inside && ((x / 4) % 64 == 0 || (y / 4) % 48 == 0 || r2 > 690 * 690);
            engine::Color32 c{0, 0, 0, 0};
            if (lineArt) c = outline ? engine::Color32(30, 30, 30, 255) : engine::Color32(0, 0, 0, 0);
            else if (inside && ((x / 256 + y / 192 + static_cast<int>(seed)) % 5 == 0)) c = fill;
            px[x + y * PageWidth] = c;
        }
    tex->Apply(true);
    return tex;
}

struct Page {
    fs::path data;
    engine::HeadlessHost host;
    engine::RenderTexturePtr frame;

    Page() {
        data = fs::temp_directory_path() / ("zorbel-thumbnail-bench-" + std::to_string(::getpid()));
        fs::create_directories(data);
        engine::HostOptions options;
        options.dataDir = data.string();
        options.width = PageWidth;
        options.height = PageHeight;
        options.nosound = true;
        options.quiet = true;
        frame = engine::RenderTexture::Make(PageWidth, PageHeight, 24);
        frame->Create();
        engine::Graphics::SetWindowTarget(frame.get());
        host.Start(options, [] {}, "");
        engine::Layers::Define(CharacterLayer, "Character");
        bench::PageCamera();
        // The character stands at x = -2, as on the coloring screen; its parts, then the line art.
        engine::Entity* character = engine::Entity::Create("Character");
        character->layer = CharacterLayer;
        character->transform()->SetPosition({-2, 0, 0});
        for (int i = 0; i <= 12; ++i) {
            engine::Entity* part = engine::Entity::Create("Part", character->transform());
            part->layer = CharacterLayer;
            auto* r = part->AddComponent<engine::SpriteRenderer>();
            engine::TexturePtr tex = PagePicture(static_cast<uint32_t>(i + 1), i == 12);
            r->sprite = engine::Sprite::Create(tex, {0, 0, PageWidth, PageHeight}, {0.5f, 0.5f}, 100);
            r->sortingOrder = i;
        }
        host.StepFrame();
    }
    ~Page() {
        host.Shutdown();
        engine::World::Reset();
        engine::Graphics::SetWindowTarget(nullptr);
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

void BM_ThumbnailSave(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Page page;
    int saved = 0;
    for (auto _ : state) {
        saved += ColoringGames::PaintableScreenshot::Save("Thumbnails/Animals", "3", engine::Color::clear(), "Character",
                                                          size, size, size, size, -1.8f);
    }
    if (saved != static_cast<int>(state.iterations())) state.SkipWithError("a save failed");
    state.counters["bytes"] = static_cast<double>(fs::file_size(page.data / "Thumbnails" / "Animals" / "3.png"));
}
BENCHMARK(BM_ThumbnailSave)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

void BM_ThumbnailEncode(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Page page;
    engine::SpritePtr shot =
        ColoringGames::PaintableScreenshot::SaveTemp(engine::Color::clear(), "Character", size, size, false);
    std::vector<uint8_t> png;
    for (auto _ : state) {
        png = shot->texture()->EncodeToPNG();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_ThumbnailEncode)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace
