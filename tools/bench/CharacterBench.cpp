// A sticker character's save as the screens run it on their way out: every part's paint layer
// encoded as PNG and written through the atomic write, then the 256 x 256 thumbnail, all inside
// the frame that asks (goal: no frame frozen for more than 50 ms).
//
//   BM_CharacterSave/parts   SaveColoringState of a character of that many 512 x 512 parts.
//   BM_CharacterThumbnail    SaveThumbnail of the same character.
//
// Measured here (Release): about 3.6 ms a part (wall clock; the encode and the atomic write's
// flush), so 4 parts take 15 ms, 8 take 29 ms and 12 take 43 ms, and the thumbnail 4 ms more.
// A character of up to a dozen such parts saves inside the 50 ms, so the save stays synchronous;
// one of many more parts would have to spread its parts over frames with the screen waiting.
//
// Build with -DZORBEL_BENCH=ON in a Release build and run bench_character.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>
#include "BenchCamera.h"
#include "coloring/character/CharacterHandler.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/host/HeadlessHost.h"

namespace {
namespace fs = std::filesystem;

constexpr int Width = 2048, Height = 1536, PartSize = 512, CharacterLayer = 8;

struct Stage {
    fs::path data;
    engine::HeadlessHost host;
    engine::RenderTexturePtr frame;
    ColoringGames::CharacterHandler* character = nullptr;

    explicit Stage(int parts) {
        data = fs::temp_directory_path() / ("zorbel-character-bench-" + std::to_string(::getpid()));
        fs::create_directories(data);
        engine::HostOptions options;
        options.dataDir = data.string();
        options.width = Width;
        options.height = Height;
        options.nosound = true;
        options.quiet = true;
        frame = engine::RenderTexture::Make(Width, Height, 24);
        frame->Create();
        engine::Graphics::SetWindowTarget(frame.get());
        host.Start(options, [] {}, "");
        engine::Layers::Define(CharacterLayer, ColoringGames::CharacterHandler::LayerName);
        bench::PageCamera();
        engine::Entity* root = engine::Entity::Create("Cat");
        root->layer = CharacterLayer;
        for (int i = 0; i < parts; ++i) {
            engine::Entity* e = engine::Entity::Create("Part" + std::to_string(i), root->transform());
            e->layer = CharacterLayer;
            e->transform()->SetPosition({-4.0f + 1.5f * static_cast<float>(i % 6), static_cast<float>(i / 6), 0});
            auto tex = engine::Texture2D::Create(PartSize, PartSize);
            tex->SetPixels32(std::vector<engine::Color32>(PartSize * PartSize, {255, 255, 255, 255}));
            tex->Apply();
            auto sprite = engine::Sprite::Create(tex, {0, 0, PartSize, PartSize}, {0.5f, 0.5f}, 100);
            sprite->name = e->name();
            e->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
            auto* part = e->AddComponent<Old::SpriteColoring::Paintable>();
            // Paint of a stroked part: bands with soft edges, so the encoder meets runs and edges.
            engine::Color32* px = part->Buffer()->colorBuffer8();
            for (int y = 0; y < PartSize; ++y)
                for (int x = 0; x < PartSize; ++x)
                    px[x + y * PartSize] = ((x + 2 * y + 40 * i) / 48) % 3 == 0
                                               ? engine::Color32(200, static_cast<uint8_t>(x / 2), 60, 255)
                                               : engine::Color32(0, 0, 0, static_cast<uint8_t>(y % 7 == 0 ? 90 : 0));
            part->Buffer()->MarkContentsChanged();
        }
        character = root->AddComponent<ColoringGames::CharacterHandler>();
        host.StepFrame();
    }
    ~Stage() {
        host.Shutdown();
        engine::World::Reset();
        engine::Graphics::SetWindowTarget(nullptr);
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

void BM_CharacterSave(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    int failed = 0;
    for (auto _ : state) failed += !stage.character->SaveColoringState("Animals", "Cat");
    if (failed) state.SkipWithError("a save failed");
}
BENCHMARK(BM_CharacterSave)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_CharacterThumbnail(benchmark::State& state) {
    Stage stage(8);
    int failed = 0;
    for (auto _ : state) failed += !ColoringGames::CharacterHandler::SaveThumbnail("Animals", "3");
    if (failed) state.SkipWithError("a thumbnail failed");
}
BENCHMARK(BM_CharacterThumbnail)->Unit(benchmark::kMillisecond);

}  // namespace
