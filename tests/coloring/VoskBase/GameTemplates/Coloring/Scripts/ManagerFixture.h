// A screen controller of tap-to-fill pages with its tool bar and palettes, on the headless host:
// the pieces the scene content would give it, built small.
#pragma once
#include <gtest/gtest.h>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringGameManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringPartManager.h"
#include "engine/core/Entity.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

namespace managertest {

using namespace VoskBase::Core::GameTemplates::Coloring;

// The Image goes on the same entity as the Button, because MakePalette fetches it from there to
// set the colour or sprite. Tool buttons pass no parent.
inline engine::Button* MakeButton(const std::string& name, engine::Transform* parent = nullptr) {
    engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name, parent);
    e->AddComponent<engine::Image>();
    return e->AddComponent<engine::Button>();
}

// A 4 x 4 texture of one colour; the vector's 16 entries must stay equal to width times height.
// Each call makes a new texture and sprite, so two sprites of the same colour are still different
// objects.
inline engine::SpritePtr MakeSprite(engine::Color32 c) {
    auto t = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<engine::Color32>(16, c));
    t->Apply();
    return engine::Sprite::Create(t, {0, 0, 4, 4}, {0.5f, 0.5f});
}

/// The two screen controllers and the pictures each drives.
template <class M> struct PictureOf;
// The primary template is only declared, so a Screen over a manager without a specialisation does
// not compile. A new manager type needs its own pair of picture type and list.
template <> struct PictureOf<ColoringGameManager> {
    using type = ColoringMultipleSprites;
    // Returned by reference, so that Screen appends to the manager's own list and not to a copy.
    static auto& List(ColoringGameManager& m) { return m._coloringManger; }
};
template <> struct PictureOf<ColoringPartManager> {
    using type = ColoringIndividualPart;
    static auto& List(ColoringPartManager& m) { return m._coloringPartManger; }
};

/// A palette under its panel (two levels up), one button per colour or sprite.
struct Palette {
    engine::Entity* panel = nullptr;
    engine::Transform* palette = nullptr;
    std::vector<engine::Button*> buttons;
};

// Makes as many buttons as the longer list has entries. Where the shorter list has run out, the
// image keeps its default: two colours and no sprites give buttons "0" and "1" with a colour set
// and no sprite.
inline Palette MakePalette(const std::string& name, const std::vector<engine::Color>& colors,
                           const std::vector<engine::SpritePtr>& sprites) {
    Palette p;
    p.panel = engine::Entity::Create<engine::RectTransform>(name + "Panel");
    // The level between panel and palette. Dropping it would put the panel one level above the
    // palette instead of two.
    engine::Entity* view = engine::Entity::Create<engine::RectTransform>(name + "View", p.panel->transform());
    p.palette = engine::Entity::Create<engine::RectTransform>(name, view->transform())->transform();
    for (size_t i = 0; i < std::max(colors.size(), sprites.size()); ++i) {
        engine::Button* b = MakeButton(std::to_string(i), p.palette);
        auto* image = b->GetComponent<engine::Image>();
        if (i < colors.size()) image->color = colors[i];
        if (i < sprites.size()) image->sprite = sprites[i];
        p.buttons.push_back(b);
    }
    return p;
}

/// Builds a manager of type M over `pictures` pictures; nothing of it has run its first frame.
template <class M>
struct Screen {
    using Picture = typename PictureOf<M>::type;
    M* manager = nullptr;
    // Same order as the manager's list, so pictures[i] is the manager's picture i.
    std::vector<Picture*> pictures;
    Palette colors, patterns;
    // Stays null when the screen is built without a swatch, and the manager then gets null for it
    // as well.
    engine::Image* swatch = nullptr;
    // Initialised before the constructor body runs, which hands it to the patterns palette. Kept
    // as a member so a test can compare a chosen pattern with this very sprite.
    engine::SpritePtr stripes = MakeSprite({255, 0, 255, 255});

    explicit Screen(int pictureCount, bool withSwatch = true) {
        colors = MakePalette("Colors", {engine::Color::red(), engine::Color::green()}, {});
        patterns = MakePalette("Patterns", {}, {stripes});
        engine::Entity* root = engine::Entity::Create<engine::RectTransform>("Manager");
        root->SetActive(false);  // every field is set before the manager wakes
        manager = root->AddComponent<M>();
        for (int i = 0; i < pictureCount; ++i) {
            engine::Entity* e = engine::Entity::Create("Picture" + std::to_string(i));
            auto* picture = e->AddComponent<Picture>();
            // The picture entities are active from the start, unlike the manager's, so this flag
            // has to be off before any frame is stepped.
            picture->InitializeOnStart = false;
            pictures.push_back(picture);
            PictureOf<M>::List(*manager).emplace_back(picture);
        }
        if (withSwatch) swatch = engine::Entity::Create<engine::RectTransform>("Swatch")->AddComponent<engine::Image>();
        manager->_currentSelected = swatch;
        manager->_colorPalette = colors.palette;
        manager->_texturePalette = patterns.palette;
        manager->_brushTool = MakeButton("Brush");
        manager->_colorTool = MakeButton("ColorTool");
        manager->_patternTool = MakeButton("PatternTool");
        manager->_bucketTool = MakeButton("Bucket");
        manager->_undoButton = MakeButton("Undo");
        manager->_redoButton = MakeButton("Redo");
        manager->_saveButton = MakeButton("Save");
        manager->_saveText = engine::Entity::Create<engine::RectTransform>("Saving");
        // Both texts start hidden, so a test that finds one active knows it was switched on after
        // the build.
        manager->_saveText->SetActive(false);
        manager->_saveFailedText = engine::Entity::Create<engine::RectTransform>("NotSaved");
        manager->_saveFailedText->SetActive(false);
    }
    // Call this once the test has made its own changes to the manager or the pictures. Activating
    // the entity wakes the manager with its fields filled in, and the one frame stepped then gives
    // its first-frame work a chance to run.
    void Wake() {
        manager->entity()->SetActive(true);
        engine::testing::AppFixture::StepFrames(1);
    }
};

}  // namespace managertest
