// Loading a library picture: decoding its stored form and composing what a coloring screen
// shows, at an item's size. The picture is made here (rings of regions with lines between them),
// so the figures do not depend on the baked content.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include "coloring/pictures/StoredPicture.h"
#include "engine/gfx/Png.h"

namespace {

// Ids run from 1 to 48, which fits one byte and leaves 0 for pixels outside the rings.
constexpr int Side = 1536, Rings = 6, Sectors = 8;  // 48 regions, about what a rich item has

struct Files {
    std::string json;
    std::vector<uint8_t> line, regions;
};

// Built on the first call and kept. Callers ask for it before their timed loop, so drawing and PNG
// encoding stay out of the figures.
const Files& Picture() {
    static const Files files = [] {
        std::vector<uint8_t> line(size_t(Side) * Side, 255), ids(size_t(Side) * Side, 0);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                double dx = x - Side / 2.0, dy = y - Side / 2.0, r = std::sqrt(dx * dx + dy * dy);
                // ring counts bands of 1536 * 0.45 / 6 = 115.2 pixels from the centre; a maps the
                // angle onto 0 to 8 sectors.
                double ring = r / (Side * 0.45 / Rings), a = (std::atan2(dy, dx) + std::numbers::pi) / (2 * std::numbers::pi) * Sectors;
                if (ring >= Rings) continue;
                size_t i = size_t(x) + size_t(y) * Side;
                // atan2 can return pi itself, making a 8; the modulo wraps that to sector 0 rather
                // than into the next ring's ids. Ring 2.3 with a 5.7 gives 1 + 2 * 8 + 5 = 22.
                ids[i] = uint8_t(1 + int(ring) * Sectors + int(a) % Sectors);
                // Pixels to the nearest circle or ray. The sector fraction is scaled by the arc
                // length at this radius, so rays keep one thickness from centre to rim.
                double edge = std::min(std::abs(ring - std::round(ring)) * Side * 0.45 / Rings,
                                       std::abs(a - std::round(a)) * r * 2 * std::numbers::pi / Sectors);
                // Black on the boundary, fading outwards: 2 pixels away gives 120.
                if (edge < 4) line[i] = uint8_t(std::min(255.0, edge * 60));
            }
        Files f;
        engine::png::EncodeGray(line.data(), Side, Side, f.line);
        engine::png::EncodeGray(ids.data(), Side, Side, f.regions);
        f.json = "{\"name\": \"Bench\", \"width\": 1536, \"height\": 1536, \"parts\": [";
        for (int p = 0; p < Sectors; ++p) {
            f.json += std::string(p ? "," : "") + "{\"name\": \"P" + std::to_string(p) +
                      "\", \"color\": \"#FF5C9A\", \"rect\": [0, 0, 1536, 1536], \"regions\": [";
            // Must match the id formula above: part p is one sector through all rings, so part 0
            // lists 1, 9, 17, 25, 33 and 41.
            for (int k = 0; k < Rings; ++k) f.json += std::string(k ? "," : "") + std::to_string(1 + k * Sectors + p);
            f.json += "]}";
        }
        f.json += "]}";
        return f;
    }();
    return files;
}

void BM_PictureDecode(benchmark::State& state) {
    const Files& f = Picture();
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(Coloring::StoredPicture::FromMemory(f.json, f.line, f.regions, {}, error));
}
BENCHMARK(BM_PictureDecode)->Unit(benchmark::kMillisecond);

void BM_PictureCompose(benchmark::State& state) {
    const Files& f = Picture();
    std::string error;
    auto pic = Coloring::StoredPicture::FromMemory(f.json, f.line, f.regions, {}, error);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pic->Colored());
        benchmark::DoNotOptimize(pic->LineArt());
    }
}
BENCHMARK(BM_PictureCompose)->Unit(benchmark::kMillisecond);

void BM_PicturePartSprites(benchmark::State& state) {
    const Files& f = Picture();
    std::string error;
    auto pic = Coloring::StoredPicture::FromMemory(f.json, f.line, f.regions, {}, error);
    // One iteration covers all the parts, so the time is for the set and not per sprite.
    for (auto _ : state)
        for (int p = 0; p < int(pic->parts().size()); ++p) benchmark::DoNotOptimize(pic->PartSprite(p, true));
}
BENCHMARK(BM_PicturePartSprites)->Unit(benchmark::kMillisecond);

}  // namespace
