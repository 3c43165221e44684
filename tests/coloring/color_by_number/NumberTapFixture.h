// A color-by-number picture on the headless host, as small as the pieces need: a host that plays
// the screen's part (selected number, counter, clips), a template root with its character handler,
// numbered parts of one unit each in a row from x = -3, each with its number label, and a palette
// whose content holds the pencils asked for. Taps go through the event system and the 2D
// raycaster to the parts' colliders, as on a device.
#pragma once
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "coloring/color_by_number/CharacterProgressStore.h"
#include "coloring/color_by_number/ColorPaletteTap.h"
#include "coloring/color_by_number/ColorTap.h"
#include "coloring/color_by_number/ColorTapHost.h"
#include "coloring/color_by_number/ColoringCharacterHandler.h"
#include "coloring/color_by_number/TapPaintable.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/Application.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/ui/Physics2DRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/AppFixture.h"

namespace cbn_test {

using namespace _Wombrel::ColorByNumber::Scripts;

class TestHost : public engine::Behaviour, public ColorTapHost {
public:
    ColorNames selected = ColorNames::None;
    int counter = 0, colorTaps = 0, selectButtons = 0;

    ColorNames SelectedColorName() const override { return selected; }
    void SetSelectedColorName(ColorNames n) override { selected = n; }
    int Counter() const override { return counter; }
    void SetCounter(int v) override { counter = v; }
    void PlayColorTap() override { ++colorTaps; }
    void PlaySelectButton() override { ++selectButtons; }
};

/// The progress record's side, with a record to hand out or none.
class TestStore : public engine::Behaviour, public CharacterProgressStore {
public:
    std::optional<Counts> record;
    Counts written;

    std::optional<Counts> LoadCounts() override { return record; }
    void SetPaletteTapCounter(int index, int count) override { written.paletteTapCounter.at(static_cast<size_t>(index)) = count; }
};

inline engine::SpritePtr Square(engine::Color32 c, int side = 20) {
    engine::TexturePtr t = engine::Texture2D::Create(side, side, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(side * side), c));
    t->Apply();
    return engine::Sprite::Create(t, engine::Rect(0, 0, float(side), float(side)), {0.5f, 0.5f}, float(side));
}

class NumberTapTest : public engine::testing::AppFixture {
protected:
    NumberTapTest() : AppFixture(Content::Empty, DevicePanels::Answered) {}

    void SetUp() override {
        AppFixture::SetUp();
        engine::InputInjector::Reset();
        _window = engine::RenderTexture::Make(engine::Screen::width, engine::Screen::height, 24);
        _window->Create();
        engine::Graphics::SetWindowTarget(_window.get());
        engine::Entity* cam = engine::Entity::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        cam->AddComponent<engine::Physics2DRaycaster>();
        engine::Entity::Create("EventSystem")->AddComponent<engine::EventSystem>();
        host = engine::Entity::Create("Screen")->AddComponent<TestHost>();
    }

    void TearDown() override {
        engine::Graphics::SetWindowTarget(nullptr);
        AppFixture::TearDown();
        _window.reset();
    }

    struct Options {
        bool store = false;
        std::optional<CharacterProgressStore::Counts> record;
        bool overlays = true;
    };

    /// Parts numbered as given, named "Part<i>", and one pencil "Pencil<n>" per number listed.
    ColoringCharacterHandler* MakePicture(const std::vector<ColorNames>& parts, const std::vector<ColorNames>& pencils,
                                          const Options& o) {
        engine::Entity* root = engine::Entity::Create("Picture", host->transform());
        root->SetActive(false);  // the handler is created with its scene fields set
        engine::Entity* character = engine::Entity::Create("Character", root->transform());
        for (size_t i = 0; i < parts.size(); ++i) {
            engine::Entity* part = engine::Entity::Create("Part" + std::to_string(i), character->transform());
            part->transform()->SetPosition({-3.0f + 1.5f * float(i), 0, 0});
            part->AddComponent<engine::SpriteRenderer>()->sprite = Square({200, 40, 40, 255});
            part->AddComponent<engine::PolygonCollider2D>();
            if (o.overlays) part->AddComponent<TapPaintable>();
            part->AddComponent<ColorTap>()->colorNames = parts[i];
            engine::Entity::Create("Number", part->transform())->AddComponent<engine::SpriteRenderer>();
        }
        engine::Entity* palette = engine::Entity::Create<engine::RectTransform>("Palette", root->transform());
        palette->AddComponent<engine::ScrollRect>();
        engine::Entity* content = engine::Entity::Create<engine::RectTransform>("Content", palette->transform());
        for (ColorNames n : pencils)
            engine::Entity::Create<engine::RectTransform>(std::string("Pencil") + std::string(ColorNameText(n)),
                                                           content->transform())
                ->AddComponent<ColorPaletteTap>()
                ->colorName = n;
        if (o.store) {
            store = root->AddComponent<TestStore>();
            store->record = o.record;
        }
        auto* handler = root->AddComponent<ColoringCharacterHandler>();
        handler->character = character;
        handler->content = content;
        root->SetActive(true);
        StepFrames(1);
        return handler;
    }

    static ColorTap* Part(ColoringCharacterHandler* h, size_t i) { return h->CharacterParts().at(i).get(); }
    /// The pencil the fixture made for that number, shown or hidden.
    static engine::Entity* Pencil(ColoringCharacterHandler* h, ColorNames n) {
        for (const auto& p : h->ColorPaletteTaps())
            if (p && p->entity()->name() == "Pencil" + std::string(ColorNameText(n))) return p->entity();
        ADD_FAILURE() << "no pencil " << ColorNameText(n);
        return engine::Entity::Create("NoPencil");
    }

    /// A touch on the part's centre, held a frame, then lifted.
    void TapPart(ColorTap* part) {
        const engine::Vector3 s = camera->WorldToScreenPoint(part->transform()->position());
        engine::InputInjector::TouchBegin(0, s.x, s.y);
        StepFrames(1);
        engine::InputInjector::TouchEnd(0, s.x, s.y);
        StepFrames(2);
    }

    /// Picks the number and taps the part, as a child does: pencil, then part.
    void ColorPart(ColoringCharacterHandler* h, size_t i) {
        host->selected = Part(h, i)->colorNames;
        TapPart(Part(h, i));
    }

    /// The host's matching step: the parts to color are hidden and listed.
    void GetMatchingListFor(ColoringCharacterHandler*) {
        match2.clear();
        pensils.clear();
        ColorTap::GetMatchingList(*host->entity(), match2, pensils);
    }

    std::vector<engine::Ref<engine::Entity>> match2;
    std::vector<engine::Ref<ColorPaletteTap>> pensils;
    engine::Camera* camera = nullptr;
    TestHost* host = nullptr;
    TestStore* store = nullptr;
    engine::RenderTexturePtr _window;
};

}  // namespace cbn_test
