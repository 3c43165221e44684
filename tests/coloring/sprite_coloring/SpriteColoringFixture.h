// A tiny learn-to-draw page on the shared paint page (PaintPageFixture.h): the render camera
// carrying the input, brush and rendering controllers, and one paintable part of 4 x 2 units at
// (2, 1) under a lesson, whose buffer is 40 x 20 pixels.
#pragma once
#include <gtest/gtest.h>
#include <vector>
#include "coloring/palettes/CustomColorHandler.h"
#include "coloring/sprite_coloring/BrushController.h"
#include "coloring/sprite_coloring/InputController.h"
#include "coloring/sprite_coloring/Paintable.h"
#include "coloring/sprite_coloring/RenderingController.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/ParticleSystem.h"
#include "learn_to_draw/step_by_step/Step_by_Step_Coloring.h"
#include "tests/coloring/sprite_coloring/PaintPageFixture.h"

namespace sprite_coloring_test {

using namespace engine;
using namespace LearnToDraw::SpriteColoring::Scripts;

class SpriteColoringTest : public PaintPageTest {
protected:
    static constexpr Vector3 PartPosition{2, 1, 0};

    void SetUp() override {
        PaintPageTest::SetUp();
        lesson = Entity::Create("Lesson")->AddComponent<DrawingLessons::Step_by_Step_Coloring>();
        part = MakePart("Part", PartPosition);

        // The trail: a colour handler over its two emitters.
        Templates::Register("Trail", [](Entity& root) {
            auto* handler = root.AddComponent<ColoringGames::CustomColorHandler>();
            for (const char* n : {"Sparks", "Glow"})
                handler->particleSystems.push_back(Entity::Create(n, root.transform())->AddComponent<ParticleSystem>());
        });

        Entity* rig = MakeRig();
        input = rig->AddComponent<InputController>();
        input->steps = 10;
        input->trailObj = "Trail";
        brush = rig->AddComponent<BrushController>();
        brush->inputController = input;
        brush->brushColor = Color::red();
        brush->brushTexture = SolidSprite(10, 10, {255, 255, 255, 255}, 10, "brush");
        brush->patternTexture = SolidSprite(4, 4, {255, 255, 255, 255}, 4, "pattern");
        renderer = rig->AddComponent<RenderingController>();
        renderer->inputController = input;
        renderer->brushController = brush;
        rig->SetActive(true);
        StepFrames(1);
    }

    /// A 4 x 2 unit part (40 x 20 texture at 10 pixels a unit) under the lesson.
    Paintable* MakePart(const char* name, Vector3 at) {
        return MakePartEntity(name, at, lesson->transform())->AddComponent<Paintable>();
    }

    Color32 BufferPixel(int x, int y) const { return Pixel(*part->Buffer(), x, y); }

    DrawingLessons::Step_by_Step_Coloring* lesson = nullptr;
    Paintable* part = nullptr;
    InputController* input = nullptr;
    BrushController* brush = nullptr;
    RenderingController* renderer = nullptr;
};

}  // namespace sprite_coloring_test
