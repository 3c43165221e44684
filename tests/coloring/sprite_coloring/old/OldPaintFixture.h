// A tiny page of the older sprite-painting engine on the shared paint page (PaintPageFixture.h):
// the render camera carrying the input, brush and rendering controllers with their tool sounds
// and the history, a fill-effect manager, and two parts of 4 x 2 units (40 x 20 pixel buffers)
// at (2, 1) and (-3, -2).
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "coloring/sprite_coloring/old/BrushController.h"
#include "coloring/sprite_coloring/old/FillEffectManager.h"
#include "coloring/sprite_coloring/old/FillEffectScaler.h"
#include "coloring/sprite_coloring/old/HistoryController.h"
#include "coloring/sprite_coloring/old/InputController.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "coloring/sprite_coloring/old/RenderingController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "tests/coloring/sprite_coloring/PaintPageFixture.h"

namespace old_paint_test {

using namespace engine;
using namespace Old::SpriteColoring;

using sprite_coloring_test::Pixel;
using sprite_coloring_test::SolidSprite;
using sprite_coloring_test::SolidTexture;

/// A second of silence, long enough to be playing when the next stamp asks.
inline std::shared_ptr<AudioClip> Tone(const char* name) {
    return AudioClip::FromSamples(name, std::vector<float>(44100, 0.0f), 1, 44100);
}

class OldPaintTest : public sprite_coloring_test::PaintPageTest {
protected:
    static constexpr Vector3 APosition{2, 1, 0};
    static constexpr Vector3 BPosition{-3, -2, 0};
    static constexpr const char* BlobKey = "test.FillBlob";

    /// The tool sounds the renderer is built with; a test may shorten the list before SetUp.
    size_t soundCount = 5;

    void SetUp() override {
        PaintPageTest::SetUp();
        a = MakePart("PartA", APosition);
        b = MakePart("PartB", BPosition);

        Templates::Register(BlobKey, [](Entity& root) {
            root.AddComponent<SpriteRenderer>()->sprite = SolidSprite(4, 4, {255, 255, 255, 255}, 4, "blob");
            root.AddComponent<ColoringGames::FillEffectScaler>();
        });
        fill = Entity::Create("FillEffects")->AddComponent<ColoringGames::FillEffectManager>();
        fill->fillEffectPref = BlobKey;

        Entity* rig = MakeRig();
        rig->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        input = rig->AddComponent<InputController>();
        input->steps = 10;
        brush = rig->AddComponent<BrushController>();
        brush->inputController = input;
        brush->brushColor = Color::red();
        brush->brushScale = 40;  // a stamp of about 6 x 6 pixels on the 40 x 20 buffers
        brush->brushTexture = SolidSprite(10, 10, {255, 255, 255, 255}, 10, "brush");
        brush->patternTexture = SolidSprite(4, 4, {255, 255, 255, 255}, 4, "pattern");
        brush->sprayTexture = SolidSprite(4, 4, {255, 255, 255, 255}, 4, "spray");
        renderer = rig->AddComponent<RenderingController>();
        renderer->inputController = input;
        renderer->brushController = brush;
        renderer->fillMang = fill;
        for (size_t i = 0; i < soundCount; ++i)
            renderer->sfxs.push_back({static_cast<BrushType>(i), Tone("tool")});
        history = rig->AddComponent<HistoryController>();
        history->inputController = input;
        rig->SetActive(true);
        StepFrames(1);
    }

    Paintable* MakePart(const char* name, Vector3 at) { return MakePartEntity(name, at)->AddComponent<Paintable>(); }

    /// One stroke of the current brush on a part, in colour c.
    void PaintStroke(Paintable* part, Color c) {
        brush->SetBrushColor(c);
        TapAt(part->transform()->position());
    }

    static Color32 Centre(const Paintable* p) { return Pixel(*p->Buffer(), 20, 10); }

    Paintable* a = nullptr;
    Paintable* b = nullptr;
    ColoringGames::FillEffectManager* fill = nullptr;
    InputController* input = nullptr;
    BrushController* brush = nullptr;
    RenderingController* renderer = nullptr;
    HistoryController* history = nullptr;
};

}  // namespace old_paint_test
