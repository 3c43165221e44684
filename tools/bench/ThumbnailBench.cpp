// A page's thumbnail as the coloring screen saves it on its way out: the "Character" layer of a
// 2048 x 1536 page (line art over a dozen painted parts) rendered by a throw-away camera at the
// thumbnail's size, read back, resampled, encoded as PNG and written through the atomic write,
// with its time stamp flushed to the preferences. The whole save runs inside the frame that asks
// for it, so its time is the longest a frame can freeze for it (goal: 50 ms).
//
//   BM_ThumbnailSave/256, /512   one whole Save at that size (render = final, as the callers ask);
//                                max_ms the slowest one.
//   BM_ThumbnailSaveLater/256, /512  the coloring screen's save: the render in the call, the
//                                encode and the flushed write on the engine's worker, the time
//                                stamp the frame after; max_ms the longer of the two.
//   BM_ThumbnailEncode/256, /512 the PNG encode alone, for where the time goes.
//   BM_ScreenCapture             the gallery export's read and encode of the whole screen.
//
// Measured here (Release, load average 10 to 24 from other builds): a save costs 3 ms of CPU at
// 256 and 6 to 7 at 512, of which the encode is 0.9 and 3 ms. Its wall time is 5 to 16 ms at 256
// and 12 to 24 at 512, the rest being the flushes to disk of the picture's atomic write and of
// the time stamp's preferences; the slowest save of a run took 35 to 37 ms at 256 and 42 to 61 at
// 512 while the disk was shared. Save stays synchronous for callers that need the file when it
// returns; SaveLater takes the encode and the picture's flush off the frame: its call costs 1.3
// ms of CPU at 256 and 2.7 at 512, its slowest frame about 20 ms (the time stamp's preferences
// flush, still on the main thread), against 27 and 36 for Save in the same run. The full-screen
// capture's read and encode: about 29 ms.
//
// Build with -DZORBEL_BENCH=ON in a Release build and run bench_thumbnails.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>
#include "BenchCamera.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/core/Background.h"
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
    double maxMs = 0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        saved += ColoringGames::PaintableScreenshot::Save("Thumbnails/Animals", "3", engine::Color::clear(), "Character",
                                                          size, size, size, size, -1.8f);
        maxMs = std::max(maxMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
    }
    if (saved != static_cast<int>(state.iterations())) state.SkipWithError("a save failed");
    state.counters["max_ms"] = maxMs;
    state.counters["bytes"] = static_cast<double>(fs::file_size(page.data / "Thumbnails" / "Animals" / "3.png"));
}
BENCHMARK(BM_ThumbnailSave)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

// The coloring screen's save: the render in the call, the encode and the flushed write on the
// engine's worker, the time stamp in the frame after. max_ms the longest the call or that frame
// took; the worker's time is its own.
void BM_ThumbnailSaveLater(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Page page;
    int started = 0;
    double maxMs = 0;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); };
    for (auto _ : state) {
        auto t = Clock::now();
        started += ColoringGames::PaintableScreenshot::SaveLater("Thumbnails/Animals", "3", engine::Color::clear(),
                                                                 "Character", size, size, size, size, -1.8f);
        double call = ms(t);
        state.PauseTiming();
        engine::Background::WaitAll();
        state.ResumeTiming();
        t = Clock::now();
        page.host.StepFrame();
        maxMs = std::max({maxMs, call, ms(t)});
    }
    if (started != static_cast<int>(state.iterations())) state.SkipWithError("a save did not start");
    state.counters["max_ms"] = maxMs;
    state.counters["bytes"] = static_cast<double>(fs::file_size(page.data / "Thumbnails" / "Animals" / "3.png"));
}
BENCHMARK(BM_ThumbnailSaveLater)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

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

// The gallery export's read of the whole 2048 x 1536 screen and its RGB encode, in the frame
// after the camera button.
void BM_ScreenCapture(benchmark::State& state) {
    Page page;
    std::vector<uint8_t> png;
    for (auto _ : state) {
        if (!ColoringGames::PaintableScreenshot::ReadScreenPng(png)) state.SkipWithError("no screen");
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_ScreenCapture)->Unit(benchmark::kMillisecond);

}  // namespace
