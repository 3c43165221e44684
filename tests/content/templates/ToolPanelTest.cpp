// The painting tool panel as a coloring screen hosts it, with the shipped art, touched by taps.
#include "content/templates/ToolPanel.h"
#include <gtest/gtest.h>
#include <algorithm>
#include "app/framework/PluginManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringGameManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "coloring/palettes/PaletteRecords.h"
#include "engine/input/InputInjector.h"
#include "coloring/palettes/ColorPickerManger.h"
#include "engine/ui/ColorPickerPanel.h"
#include "engine/ui/Image.h"
#include "tests/content/templates/ScreenFixture.h"

using PaintingGame::RightPanelItems;
using VoskBase::Core::GameTemplates::Coloring::ColoringGameManager;
using VoskBase::Core::GameTemplates::Coloring::ColoringMultipleSprites;

namespace {

class ToolPanelTest : public content_templates_test::ScreenFixture {
protected:
    // Filled by the builder that SetUp hands to LoadScreen; the widgets it points to belong to the
    // scene.
    content::coloring::ToolPanel tools;
    ColoringMultipleSprites* character = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        // Injected input is reset before the screen loads, so no touch carries over from an
        // earlier test.
        engine::InputInjector::Reset();
        LoadScreen([this](engine::RectTransform* canvas) {
            tools = content::coloring::MakeToolPanel(canvas);
            character = engine::Entity::Create("Character")->AddComponent<ColoringMultipleSprites>();
            // The character is given no picture, so it must not initialize itself on start. The
            // tests only read back the mode and brush settings that the panel hands it.
            character->InitializeOnStart = false;
            tools.panel->UseManager(character);
        });
        // Lets the strip come to rest with its first swatch under the ring before a test touches
        // anything.
        RunSeconds(1.0f);
    }

    // Presses and releases at the transform's position, taken directly as window pixels. The press
    // gets a frame of its own, so the UI sees it before the release, and the two frames afterwards
    // let the click take effect. The touch is aimed at a point and not at a widget, so the target
    // must be on the screen with nothing over it.
    static void Tap(const engine::Transform* t) {
        const engine::Vector3 at = t->position();
        engine::InputInjector::TouchBegin(0, at.x, at.y);
        StepFrames(1);
        engine::InputInjector::TouchEnd(0, at.x, at.y);
        StepFrames(2);
    }
};

TEST_F(ToolPanelTest, EveryToolAndSwatchHasItsShippedArt) {
    RightPanelItems* p = tools.panel;
    for (engine::Button* b : {p->pencilBtn.get(), p->watercolorBtn.get(), p->crayonBtn.get(), p->patternBtn.get(),
                              p->brushBtn.get(), p->fillBtn.get(), p->glitterBtn.get(), p->eraserBtn.get(),
                              p->realisticBtn.get(), p->pickerBtn.get(), tools.undoButton, tools.deleteButton}) {
        // Ends the test on a null button, because the next line dereferences it.
        ASSERT_NE(b, nullptr);
        EXPECT_NE(b->GetComponent<engine::Image>()->sprite, nullptr) << b->entity()->name();
    }
    struct Case {
        engine::RectTransform* palette;
        int swatches;
    };
    for (const Case& c : {Case{p->colorParent.get(), 24}, Case{p->palleteParent.get(), 8}, Case{p->glitterParent.get(), 7},
                          Case{p->realisticParent.get(), 6}}) {
        SCOPED_TRACE(c.palette->entity()->name());
        // The exact count is asserted first, so GetChild stays in range below, and a missing or
        // extra swatch fails under its palette's name.
        ASSERT_EQ(c.palette->childCount(), c.swatches);
        for (int i = 0; i < c.swatches; ++i)
            EXPECT_NE(c.palette->GetChild(i)->entity()->GetComponent<engine::Image>()->sprite, nullptr);
    }
    // The sprites behind the tools are checked as well as the swatch images: a glitter tap, for
    // one, hands the brush the texture of a glitterPalette entry.
    for (const auto& list : {p->patternPalette, p->glitterPalette, p->realisticPalette})
        for (const engine::SpritePtr& s : list) EXPECT_NE(s, nullptr);
    EXPECT_NE(p->defaultBrush, nullptr);
    EXPECT_NE(p->sprayTex, nullptr);
    EXPECT_EQ(tools.particles->sfxs.size(), 6u);
    for (const auto& pair : tools.particles->sfxs) EXPECT_NE(pair.audioClip, nullptr);
    Shot("toolpanel-colors.png");
}

TEST_F(ToolPanelTest, TapsChooseToolsAndSwatchesOnScreen) {
    RightPanelItems* p = tools.panel;
    EXPECT_EQ(p->currentSelected(), p->pencilBtn.get());

    Tap(p->fillBtn->transform());
    RunSeconds(0.3f);
    EXPECT_EQ(RightPanelItems::soundName, "bucketfill");
    EXPECT_TRUE(character->IsBucketColoring());

    // The swatch under the ring paints; a tapped one is brought under the ring.
    Tap(p->colorParent->GetChild(1)->transform());
    // Long enough for the strip to slide the tapped swatch under the ring, which the height check
    // below relies on.
    RunSeconds(0.7f);
    // Swatches stand in the order of the palette list, so child 1 must give entry 1.
    EXPECT_EQ(character->CurrentBrushData.BrushColor, p->colorPaletteListAsset->colorPaletteList.at(1));
    EXPECT_NEAR(p->colorParent->GetChild(1)->position().y, p->rect1->position().y, 2.0f);

    Tap(p->glitterBtn->transform());
    RunSeconds(0.3f);
    EXPECT_TRUE(p->glitterParent->entity()->activeSelf());
    Tap(p->glitterParent->GetChild(0)->transform());
    RunSeconds(0.7f);
    EXPECT_TRUE(character->CurrentBrushData.UsePattern);
    EXPECT_EQ(character->CurrentBrushData.PatternTexture, p->glitterPalette.at(0)->texture());
    Shot("toolpanel-glitter.png");

    Tap(p->realisticBtn->transform());
    RunSeconds(0.6f);
    // The realistic brushes have no mode name of their own here; choosing them sets the pattern
    // mode.
    EXPECT_EQ(ColoringGameManager::currentMode, "pattern");
    Shot("toolpanel-realistic.png");

    // The picker opens over the picture; the colour settled on is the new colour.
    Tap(p->pickerBtn->transform());
    RunSeconds(0.3f);
    ASSERT_TRUE(p->pickerMang->ColorPickerObj->activeSelf());
    EXPECT_TRUE(p->disablePanel->activeSelf());
    Shot("toolpanel-picker.png");
    auto* picker = p->pickerMang->ColorPickerObj->GetComponent<engine::ColorPickerPanel>();
    picker->SetColor(engine::Color(0.2f, 0.6f, 0.3f, 1));
    // Choose closes the picker, lifts the blocking panel and passes the colour on within the call,
    // so the checks follow without a frame.
    picker->Choose();
    EXPECT_FALSE(p->pickerMang->ColorPickerObj->activeSelf());
    EXPECT_FALSE(p->disablePanel->activeSelf());
    EXPECT_EQ(p->currentColor, engine::Color(0.2f, 0.6f, 0.3f, 1));
}

// A drag along the strip scrolls the plates under the ring, which then paints with the plate it rests on.
TEST_F(ToolPanelTest, DraggingTheStripChangesTheColourUnderTheRing) {
    RightPanelItems* p = tools.panel;
    RunSeconds(0.3f);
    const engine::Color first = character->CurrentBrushData.BrushColor;
    EXPECT_EQ(first, p->colorPaletteListAsset->colorPaletteList.at(0));
    const engine::Vector3 ring = p->rect1->position();
    // The finger goes down 120 pixels below the ring and rises 30 a frame, ending at -120 + 10 *
    // 30 = 180 above it. It is let go at that same point, so the release adds no movement.
    engine::InputInjector::TouchBegin(0, ring.x, ring.y - 120);
    StepFrames(1);
    for (int i = 1; i <= 10; ++i) {
        engine::InputInjector::TouchMove(0, ring.x, ring.y - 120 + 30.0f * float(i));
        StepFrames(1);
    }
    engine::InputInjector::TouchEnd(0, ring.x, ring.y + 180);
    // After the finger lifts, the strip needs time to settle on a plate before the colour is read.
    RunSeconds(1.5f);
    EXPECT_NE(character->CurrentBrushData.BrushColor, first);
    // Whatever plate it rests on, the colour is one of the palette's.
    const auto& colors = p->colorPaletteListAsset->colorPaletteList;
    EXPECT_NE(std::find(colors.begin(), colors.end(), character->CurrentBrushData.BrushColor), colors.end());
}

}  // namespace
