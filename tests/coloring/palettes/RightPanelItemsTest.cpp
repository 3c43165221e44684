// The painting tool panel on a small page of the older engine (two paintables, its brush and
// history), with the framework for sounds and the touch block, and two tap-to-fill managers
// beside an empty slot.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringGameManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "coloring/palettes/ColorPickerManger.h"
#include "coloring/palettes/PaletteRecords.h"
#include "coloring/palettes/RightPanelItems.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Scene.h"
#include "engine/paint/Brush.h"
#include "engine/ui/Image.h"
#include "tests/app/framework/FrameworkFixture.h"
#include "tests/coloring/sprite_coloring/old/OldPaintFixture.h"

namespace {

using namespace old_paint_test;
using PaintingGame::RightPanelItems;
using VoskBase::Core::GameTemplates::Coloring::ColoringGameManager;
using VoskBase::Core::GameTemplates::Coloring::ColoringMultipleSprites;

// The Image is needed as well as the Button: a swatch carries its sprite there, and the palette
// order is read back from it.
Button* MakeButton(const std::string& name, Transform* parent) {
    Entity* e = Entity::Create<RectTransform>(name, parent);
    e->AddComponent<Image>();
    return e->AddComponent<Button>();
}

// The name is set on the sprite itself because the palette order and the swatch checks go by it.
SpritePtr Named(const char* name) {
    SpritePtr s = SolidSprite(4, 4, {255, 255, 255, 255}, 4, name);
    s->name = name;
    return s;
}

// Holds two live managers and records in raised each colour the static ChangeColor event sends.
// The framework is built before any panel, since the panel plays its sounds and blocks touch
// through it.
class RightPanelItemsTest : public OldPaintTest {
protected:
    void SetUp() override {
        OldPaintTest::SetUp();
        fw = framework_test::BuildFramework();
        StepFrames(1);
        for (const char* n : {"CharacterA", "CharacterB"}) {
            Entity* e = Entity::Create(n);
            auto* m = e->AddComponent<ColoringMultipleSprites>();
            // Keeps the managers from initialising by themselves; most tests look only at their
            // bucket flag and brush data. It has to be set before the manager's first frame.
            m->InitializeOnStart = false;
            managers.push_back(m);
        }
        ChangeColorSeen = RightPanelItems::ChangeColor.Add([this](Color c) { raised.push_back(c); });
    }

    void TearDown() override {
        // ChangeColor is static and the handler holds this fixture, so a subscription left behind
        // would write into a destroyed object when a later test raises the event.
        ChangeColorSeen.Remove();
        OldPaintTest::TearDown();
    }

    /// The panel with its nine tools, picker, four palettes and the managers, built inactive so it
    /// is created with its fields set; its first frame has run (pencil chosen) when this returns.
    RightPanelItems* MakePanel(std::vector<SpritePtr> colorSprites, std::vector<Color> colors) {
        Entity* canvas = Entity::Create<RectTransform>("Canvas");
        Entity* e = Entity::Create<RectTransform>("RightPanel", canvas->transform());
        e->SetActive(false);
        auto* p = e->AddComponent<RightPanelItems>();
        Transform* t = e->transform();
        p->pencilBtn = MakeButton("Pencil", t);
        p->watercolorBtn = MakeButton("Watercolor", t);
        p->crayonBtn = MakeButton("Crayon", t);
        p->patternBtn = MakeButton("Pattern", t);
        p->brushBtn = MakeButton("Spray", t);
        p->fillBtn = MakeButton("Fill", t);
        p->glitterBtn = MakeButton("Glitter", t);
        p->eraserBtn = MakeButton("Eraser", t);
        p->realisticBtn = MakeButton("Realistic", t);
        p->pickerBtn = MakeButton("Picker", t);
        p->disablePanel = Entity::Create<RectTransform>("DisablePanel", t);
        p->colorSwatchTemplate = MakeButton("ColorSwatch", t);
        // The templates sit beside the palettes and not inside them, so the children of a palette
        // parent are its real swatches only, and index 0 is the first of them.
        p->colorSwatchTemplate->entity()->SetActive(false);
        p->patternSwatchTemplate = MakeButton("PatternSwatch", t)->entity();
        p->patternSwatchTemplate->SetActive(false);
        // Goes through pointers to the fields so that one loop can create and assign all four. The
        // cast holds because each entity is created with a RectTransform.
        for (auto [field, name] : {std::pair{&p->colorParent, "Colors"}, {&p->palleteParent, "Patterns"},
                                   {&p->glitterParent, "Glitters"}, {&p->realisticParent, "Realistic"}})
            *field = static_cast<RectTransform*>(Entity::Create<RectTransform>(name, t)->transform());
        p->colorPalette = std::move(colorSprites);
        p->colorPaletteListAsset = std::make_shared<ColoringGames::ColorPaletteListAsset>();
        p->colorPaletteListAsset->colorPaletteList = std::move(colors);
        p->patternPalette = {pattern};
        p->glitterPalette = {Named("glitter")};
        p->realisticPalette = {Named("wood")};
        // Each stamp is a texture object of its own. The tool table compares the pointers, so two
        // tools sharing one object could not be told apart.
        p->defaultBrush = SolidTexture(2, 2, {255, 255, 255, 255});
        p->watercolorBrush = SolidTexture(2, 2, {255, 255, 255, 128});
        p->crayonBrush = SolidTexture(2, 2, {255, 255, 255, 64});
        p->sprayTex = SolidTexture(2, 2, {255, 255, 255, 32});
        p->brushController = brush;
        p->historyController = history;
        p->myPaintable = {a, b};
        p->_brushPicker = Tone("pick");
        p->_glitterColorPicker = Tone("glitterPick");
        p->_trash = Tone("trash");
        // The empty slot lies between the two live managers on purpose: a loop that stopped at the
        // first null would never reach the second, and one that did not check would crash.
        p->_coloringManger = {managers[0], nullptr, managers[1]};
        // Created outside the panel and hidden, so that the Picker button can be seen to open it.
        // When a test builds several panels, pickerObj refers to the latest one.
        pickerObj = Entity::Create("PickerPanel");
        pickerObj->SetActive(false);
        p->pickerMang = Entity::Create("Picker")->AddComponent<ColoringGames::ColorPickerManger>();
        p->pickerMang->ColorPickerObj = pickerObj;
        e->SetActive(true);
        StepFrames(1);
        RunSeconds(0.3f);  // the pencil's selection animation
        // Drops the colours raised while the panel started up, so a test counts only what its own
        // presses cause.
        raised.clear();
        return p;
    }

    RightPanelItems* MakePanel() { return MakePanel({Named("0"), Named("1"), Named("2")}, {Color::red(), Color::green(), Color::blue()}); }

    // A running total for the sounds channel, never reset here, so tests compare the values before
    // and after a press.
    int Sounds() const { return audio::GetMixer().OneShotCount(fw.audio->soundsSource()->channel()); }
    // IsTouchEnabled is true while touch is blocked: after BlockTouch(true) the tests expect true
    // from here, and after BlockTouch(false) they expect false.
    bool TouchBlocked() const { return fw.pm->IsTouchEnabled(); }

    // Counts in child order, which for colours is the sorted order. With the default sprites "0",
    // "1" and "2", swatch 1 is the green one. The child has to exist, as nothing is checked.
    static Button* Swatch(RectTransform* parent, int i) { return parent->GetChild(i)->entity()->GetComponent<Button>(); }

    framework_test::Framework fw;
    Entity* pickerObj = nullptr;
    // Plain pointers that own nothing: an entry is dead as soon as a test destroys its entity.
    std::vector<ColoringMultipleSprites*> managers;
    std::vector<Color> raised;
    Subscription ChangeColorSeen;
    SpritePtr pattern = Named("stars");
};

// What each tool writes, from the pencil's state with sentinels where a tool leaves things alone.
TEST_F(RightPanelItemsTest, TheToolTable) {
    // Unchanged stands for the realistic palette, because each row turns that one on before the
    // press; a tool that leaves the palettes alone therefore still shows it.
    enum Palette { Colors, Patterns, Glitters, Realistic, Unchanged };
    struct Case {
        const char* tool;
        const char* stamp;  // "default", "watercolor", "crayon", or "" for unchanged
        const char* mode;   // currentMode after, "keep" for the sentinel
        bool bucket, pattern;
        bool sprayTexture;  // the pattern texture is sprayTex
        const char* newModes;
        const char* sound;
        Palette palette;
        bool disableShown, pickerShown;
        // One-shot sounds the press itself plays: two for Pattern and Glitter, none for Picker,
        // one for the rest.
        int picks;
        int raises;  // ChangeColor raises (one per live manager)
    };
    // Read across, the Fill row says: default stamp, mode "color", bucket on, pattern off, no
    // spray texture, empty newModes, sound "bucketfill", the colour palette shown, disable panel
    // and picker hidden, one sound and no colour event.
    const Case cases[] = {
        {"Watercolor", "watercolor", "color", false, false, false, "", "paintbrush", Colors, false, false, 1, 0},
        {"Crayon", "crayon", "color", false, false, false, "", "paintbrush", Colors, false, false, 1, 0},
        {"Fill", "default", "color", true, false, false, "", "bucketfill", Colors, false, false, 1, 0},
        {"Spray", "default", "pattern", false, true, true, "spray", "paintspray", Colors, false, false, 1, 2},
        {"Pattern", "default", "keep", false, true, false, "", "patterncolor", Patterns, false, false, 2, 0},
        {"Glitter", "default", "keep", false, true, false, "", "glitterpen", Glitters, false, false, 2, 0},
        {"Realistic", "default", "pattern", false, true, false, "", "patterncolor", Realistic, false, false, 1, 0},
        {"Eraser", "default", "color", false, false, false, "", "eraser", Unchanged, true, false, 1, 2},
        {"Picker", "", "keep", true, true, false, "", "sentinel", Unchanged, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        RightPanelItems* p = MakePanel();
        // The static instance has to point at the panel of this row, although the rows before had
        // panels of their own.
        EXPECT_EQ(RightPanelItems::instance.get(), p);
        // Sentinels: what a tool must leave alone shows through.
        ColoringGameManager::currentMode = "keep";
        RightPanelItems::soundName = "sentinel";
        const TexturePtr sentinelStamp = SolidTexture(1, 1, {1, 2, 3, 4});
        SharedBrush().texture = sentinelStamp;
        // Both flags start out true, so a false afterwards proves that the tool cleared it, while
        // the Picker row, which touches neither, still reads true.
        for (auto* m : managers) {
            m->SetIsBucketColoring(true);
            m->CurrentBrushData.UsePattern = true;
        }
        p->TurnOnRealistic();
        // Starts hidden, so that only the Eraser and Picker rows can be what shows it.
        p->disablePanel->SetActive(false);
        // Blue differs from the white the eraser paints with, so the checks can tell whether a
        // tool passed on the current colour or replaced it.
        p->currentColor = Color::blue();

        // The tool is found by entity name, so the first column must repeat the names given in
        // MakePanel: "Spray" is brushBtn there.
        Button* button = p->transform()->Find(c.tool)->entity()->GetComponent<Button>();
        const int before = Sounds();
        button->onClick.Raise();
        EXPECT_EQ(Sounds() - before, c.picks);
        // Lets the selection animation finish before the state is compared.
        RunSeconds(0.3f);

        // An empty stamp name falls through to the sentinel texture, which means the tool must not
        // have touched the shared brush.
        const TexturePtr stamp = std::string(c.stamp) == "watercolor" ? p->watercolorBrush
                                 : std::string(c.stamp) == "crayon"   ? p->crayonBrush
                                 : std::string(c.stamp) == "default"  ? p->defaultBrush
                                                                      : sentinelStamp;
        EXPECT_EQ(SharedBrush().texture, stamp);
        EXPECT_EQ(ColoringGameManager::currentMode, c.mode);
        for (auto* m : managers) {
            EXPECT_EQ(m->IsBucketColoring(), c.bucket);
            EXPECT_EQ(m->CurrentBrushData.UsePattern, c.pattern);
            if (c.sprayTexture) {
                EXPECT_EQ(m->CurrentBrushData.PatternTexture, p->sprayTex);
                EXPECT_EQ(m->CurrentBrushData.BrushColor, Color::blue());
            }
        }
        // The current colour was blue before the press, so white here comes from the eraser.
        if (std::string(c.tool) == "Eraser") {
            for (auto* m : managers) EXPECT_EQ(m->CurrentBrushData.BrushColor, Color::white());
        }
        EXPECT_EQ(p->newModes(), c.newModes);
        EXPECT_EQ(RightPanelItems::soundName, c.sound);
        const RectTransform* shown = c.palette == Colors     ? p->colorParent.get()
                                     : c.palette == Patterns ? p->palleteParent.get()
                                     : c.palette == Glitters ? p->glitterParent.get()
                                                             : p->realisticParent.get();
        for (const RectTransform* palette : {p->colorParent.get(), p->palleteParent.get(), p->glitterParent.get(),
                                             p->realisticParent.get()})
            EXPECT_EQ(palette->entity()->activeSelf(), palette == shown) << palette->entity()->name();
        EXPECT_EQ(p->disablePanel->activeSelf(), c.disableShown);
        EXPECT_EQ(pickerObj->activeSelf(), c.pickerShown);
        EXPECT_EQ(raised.size(), static_cast<size_t>(c.raises));
        // The pencil family hands the colour to the older brush too.
        if (std::string(c.tool) != "Picker" && std::string(c.tool) != "Eraser" && c.palette == Colors) {
            EXPECT_EQ(brush->brushColor, Color::blue());
        }
        // The picker neither animates nor becomes the selected tool.
        EXPECT_EQ(p->currentSelected() == button, std::string(c.tool) != "Picker");
        // The panel goes, and a frame runs, before the next row builds its own, so two panels
        // never answer at the same time.
        engine::Destroy(p->entity());
        StepFrames(1);
    }
}

TEST_F(RightPanelItemsTest, PressingTheSelectedToolAgainChangesNothingAndPlaysNothing) {
    RightPanelItems* p = MakePanel();
    p->fillBtn->onClick.Raise();
    RunSeconds(0.3f);
    // Both values are changed by hand after the first press. If the second press ran the tool
    // again, it would set the flag back to true and the sound to "bucketfill".
    managers[0]->SetIsBucketColoring(false);
    RightPanelItems::soundName = "sentinel";
    const int before = Sounds();
    p->fillBtn->onClick.Raise();
    EXPECT_EQ(Sounds(), before);
    EXPECT_FALSE(managers[0]->IsBucketColoring());
    EXPECT_EQ(RightPanelItems::soundName, "sentinel");
    // Checked without waiting: a real selection blocks touch at once, so an open touch shows that
    // no animation began.
    EXPECT_FALSE(TouchBlocked());
}

TEST_F(RightPanelItemsTest, SwatchesApplyColoursAndImagesAndFollowTheEraser) {
    RightPanelItems* p = MakePanel();
    Swatch(p->colorParent.get(), 1)->onClick.Raise();
    for (auto* m : managers) {
        EXPECT_EQ(m->CurrentBrushData.BrushColor, Color::green());
        EXPECT_FALSE(m->CurrentBrushData.UsePattern);
    }
    EXPECT_EQ(brush->brushColor, Color::green());
    EXPECT_EQ(raised, std::vector<Color>{Color::green()});  // once, whatever the managers

    // Emptied so that the count below covers the image press alone.
    raised.clear();
    Swatch(p->palleteParent.get(), 0)->onClick.Raise();
    for (auto* m : managers) {
        EXPECT_TRUE(m->CurrentBrushData.UsePattern);
        EXPECT_EQ(m->CurrentBrushData.PatternTexture, pattern->texture());
        EXPECT_EQ(m->CurrentBrushData.BrushColor, Color::white());
    }
    // An image raises the event once for each live manager, whereas a colour raises it once in
    // all; the empty slot adds nothing.
    EXPECT_EQ(raised.size(), 2u);

    // After the eraser a colour paints white and an image switches patterns off.
    p->eraserBtn->onClick.Raise();
    RunSeconds(0.3f);
    Swatch(p->colorParent.get(), 0)->onClick.Raise();
    // Swatch 0 is the red one, yet the panel's own current colour becomes white while the eraser
    // is selected.
    EXPECT_EQ(p->currentColor, Color::white());
    // Switched on by hand first, so that the false below can only come from the image press.
    for (auto* m : managers) m->CurrentBrushData.UsePattern = true;
    Swatch(p->palleteParent.get(), 0)->onClick.Raise();
    for (auto* m : managers) EXPECT_FALSE(m->CurrentBrushData.UsePattern);
    // Any other tool hides the disable panel again.
    p->crayonBtn->onClick.Raise();
    RunSeconds(0.3f);
    EXPECT_FALSE(p->disablePanel->activeSelf());
    // Blue arriving as blue shows that the crayon ended the eraser's hold on the swatches, not
    // just the disable panel.
    Swatch(p->colorParent.get(), 2)->onClick.Raise();
    EXPECT_EQ(managers[0]->CurrentBrushData.BrushColor, Color::blue());
}

TEST_F(RightPanelItemsTest, SprayModeStaysUntilGlitterOrRealisticSoAColourKeepsPatternFlags) {
    RightPanelItems* p = MakePanel();
    // The field brushBtn is the spray tool: pressing it sets newModes to "spray".
    p->brushBtn->onClick.Raise();
    RunSeconds(0.3f);
    p->pencilBtn->onClick.Raise();
    RunSeconds(0.3f);
    // The pencil selects itself but leaves the mode string as the spray set it.
    EXPECT_EQ(p->newModes(), "spray");
    // Outside spray mode a colour press clears this flag, as the swatch test shows. Here it is set
    // by hand and has to survive the press.
    for (auto* m : managers) m->CurrentBrushData.UsePattern = true;
    Swatch(p->colorParent.get(), 0)->onClick.Raise();
    for (auto* m : managers) EXPECT_TRUE(m->CurrentBrushData.UsePattern);
    p->glitterBtn->onClick.Raise();
    RunSeconds(0.3f);
    EXPECT_EQ(p->newModes(), "");
}

// Next and previous hand the panel a fresh character: it colors with the tool on screen.
TEST_F(RightPanelItemsTest, ANewCharacterTakesOverTheToolState) {
    RightPanelItems* p = MakePanel();
    p->fillBtn->onClick.Raise();
    RunSeconds(0.3f);
    // The state to hand over is now the fill tool with blue, which differs from the pencil the
    // panel starts with.
    Swatch(p->colorParent.get(), 2)->onClick.Raise();
    auto* next = Entity::Create("NextCharacter")->AddComponent<ColoringMultipleSprites>();
    next->InitializeOnStart = false;
    // The new manager takes the first slot, and both the bucket flag and the colour must be on it
    // when the call returns, with no frame in between.
    p->UseManager(next);
    EXPECT_EQ(p->_coloringManger.front().get(), next);
    EXPECT_TRUE(next->IsBucketColoring());
    EXPECT_EQ(next->CurrentBrushData.BrushColor, Color::blue());

    // The one before is gone: the panel's own colour and tool.
    Destroy(next->entity());
    StepFrames(1);
    auto* third = Entity::Create("ThirdCharacter")->AddComponent<ColoringMultipleSprites>();
    third->InitializeOnStart = false;
    p->UseManager(third);
    EXPECT_TRUE(third->IsBucketColoring());
    EXPECT_EQ(third->CurrentBrushData.BrushColor, Color::blue());
}

// A character let go as it starts to leave hands its tool on even when it is gone before the
// next one comes: a pattern stays a pattern.
TEST_F(RightPanelItemsTest, ACharacterLetGoHandsOnItsPatternAfterItHasGone) {
    RightPanelItems* p = MakePanel();
    p->patternBtn->onClick.Raise();
    RunSeconds(0.3f);
    Swatch(p->palleteParent.get(), 0)->onClick.Raise();
    ColoringMultipleSprites* leaving = p->_coloringManger.front().get();
    ASSERT_TRUE(leaving->CurrentBrushData.UsePattern);
    // Read now because the manager cannot be asked once its entity is destroyed; the panel has to
    // give this same texture to the next one.
    const TexturePtr pattern = leaving->CurrentBrushData.PatternTexture;
    ASSERT_NE(pattern, nullptr);
    // Letting go empties the first slot. This is the last call at which the leaving manager still
    // exists, so its pattern has to be remembered by the time it returns.
    p->UseManager(nullptr);
    EXPECT_EQ(p->_coloringManger.front().get(), nullptr);
    Destroy(leaving->entity());
    StepFrames(1);
    auto* next = Entity::Create("NextCharacter")->AddComponent<ColoringMultipleSprites>();
    next->InitializeOnStart = false;
    p->UseManager(next);
    EXPECT_TRUE(next->CurrentBrushData.UsePattern);
    EXPECT_TRUE(next->CurrentBrushData.PatternTexture == pattern);
    // The pattern tool is no bucket tool, so the newcomer must not start out filling.
    EXPECT_FALSE(next->IsBucketColoring());
}

TEST_F(RightPanelItemsTest, ColourSwatchesFollowTheNumbersOfTheirNamesWithinTheColourList) {
    struct Case {
        std::vector<const char*> sprites;
        size_t colors;
        std::vector<std::string> shown;  // sprite names, in swatch order
    };
    // The order is numeric, not alphabetic: "2" comes before "10". The cut then goes by position
    // and not by the number in the name: with three colours the sprite "10" stays as the third
    // swatch, while with two colours "2" and "3" drop out.
    const Case cases[] = {
        {{"10", "2", "1"}, 3, {"1", "2", "10"}},
        {{"2", "leaf", "0", "1b"}, 3, {"0", "2"}},  // names that are not numbers are skipped
        {{"1(Clone)", "0(Clone)"}, 3, {"0(Clone)", "1(Clone)"}},  // atlas copies read as their originals
        {{"0", "1", "2", "3"}, 2, {"0", "1"}},      // a short colour list cuts the palette
    };
    for (const Case& c : cases) {
        std::vector<SpritePtr> sprites;
        for (const char* n : c.sprites) sprites.push_back(Named(n));
        const std::vector<Color> colors = {Color::red(), Color::green(), Color::blue()};
        RightPanelItems* p = MakePanel(sprites, std::vector<Color>(colors.begin(), colors.begin() + long(c.colors)));
        std::vector<std::string> shown;
        for (int i = 0; i < p->colorParent->childCount(); ++i)
            shown.push_back(p->colorParent->GetChild(i)->entity()->GetComponent<Image>()->sprite->name);
        EXPECT_EQ(shown, c.shown);
        // Swatch i paints colour i.
        Swatch(p->colorParent.get(), 1)->onClick.Raise();
        // In the first row swatch 1 shows the sprite named "2" and still paints green, the colour
        // at index 1: position links swatch and colour, not the number.
        EXPECT_EQ(p->currentColor, Color::green());
        engine::Destroy(p->entity());
        StepFrames(1);
    }
}

// The screen blocks touch while it loads a character; the panel's animation must not open it.
TEST_F(RightPanelItemsTest, TheSelectionAnimationRestoresTheTouchBlockItFound) {
    RightPanelItems* p = MakePanel();
    EXPECT_FALSE(TouchBlocked());
    p->crayonBtn->onClick.Raise();
    // The block has to be there as soon as the press returns, before any frame runs.
    EXPECT_TRUE(TouchBlocked());
    RunSeconds(0.3f);
    EXPECT_FALSE(TouchBlocked());

    fw.pm->BlockTouch(true);  // a character is loading
    p->fillBtn->onClick.Raise();
    RunSeconds(0.3f);
    // The animation found touch blocked and must leave it so, or the player could paint on a
    // character that is still loading.
    EXPECT_TRUE(TouchBlocked());

    // The load ends during the animation: it stays open.
    p->pencilBtn->onClick.Raise();
    RunSeconds(0.1f);
    // The block is lifted while the animation is still running. Putting back the state saved at
    // the press would close touch again with nobody left to open it.
    fw.pm->BlockTouch(false);
    RunSeconds(0.3f);
    EXPECT_FALSE(TouchBlocked());
    EXPECT_EQ(p->currentSelected(), p->pencilBtn.get());
}

TEST_F(RightPanelItemsTest, DeleteClearsTheOlderPaintablesAndRaisesItsEventsByScene) {
    RightPanelItems* p = MakePanel();
    for (const char* scene : {RightPanelItems::ColoringScene, "Scene12_PaintingGame"}) {
        SCOPED_TRACE(scene);
        // The scene builds nothing, as only its name matters here; loading it additively keeps the
        // panel and the paintables alive.
        SceneManager::Register(scene, [] {});
        ASSERT_TRUE(SceneManager::LoadScene(scene, LoadSceneMode::Additive));
        SceneManager::SetActiveScene(SceneManager::GetSceneByName(scene));
        // Sampled before the stroke, and the stroke is then proved to show, so the equality after
        // the delete means that something was really wiped.
        const Color32 blank = Centre(a);
        PaintStroke(a, Color::red());
        ASSERT_NE(Centre(a), blank);
        int deletes = 0, clears = 0;
        Subscription d = RightPanelItems::DeleteButtonClicked.Add([&] { ++deletes; });
        Subscription h = RightPanelItems::ClearHistoryClicked.Add([&] { ++clears; });
        const int before = Sounds();
        p->OnDeleteBtnClicked();
        EXPECT_EQ(Centre(a), blank);
        // The history event is raised in both scenes, while DeleteButtonClicked stays quiet when
        // the active scene is ColoringScene.
        EXPECT_EQ(deletes, std::string(scene) == RightPanelItems::ColoringScene ? 0 : 1);
        EXPECT_EQ(clears, 1);
        EXPECT_EQ(Sounds() - before, 1);
        // The events are static and these handlers refer to counters that end with this pass of
        // the loop, so both have to be removed here.
        d.Remove();
        h.Remove();
    }
}

TEST_F(RightPanelItemsTest, UndoStepsTheOlderHistoryBackAndSpinsItsIcon) {
    RightPanelItems* p = MakePanel();
    // MakePanel leaves this field unset, so the icon to spin is supplied here.
    p->historyRect = static_cast<RectTransform*>(Entity::Create<RectTransform>("UndoIcon", p->transform())->transform());
    PaintStroke(a, Color::red());
    // Taken between the two strokes: one undo must return to the red stroke and not to the blank
    // page.
    const Color32 first = Centre(a);
    PaintStroke(a, Color::blue());
    ASSERT_NE(Centre(a), first);
    p->OnUndoBtnClicked();
    EXPECT_EQ(Centre(a), first);
    RunSeconds(0.3f);
    // Caught in the middle of the turn; a second later the icon has to be upright again.
    EXPECT_NE(p->historyRect->localEulerAngles().z, 0.0f);
    RunSeconds(1.0f);
    EXPECT_NEAR(p->historyRect->localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(RightPanelItemsTest, ClearToWhiteFillsEveryLayerButTheOutlineOfLiveManagers) {
    RightPanelItems* p = MakePanel();
    std::vector<PaintManager*> layers;
    // All three layers belong to the first manager, so the clear also has to cope with an empty
    // slot and with a manager that has no layers.
    for (const char* n : {"Part0", "Part1", "Outline"}) {
        Entity* part = Entity::Create(n, managers[0]->transform());
        part->AddComponent<SpriteRenderer>()->sprite = SolidSprite(4, 4, {255, 0, 0, 255}, 4, n);
        layers.push_back(part->AddComponent<PaintManager>());
    }
    // Gives the paint managers frames to take up their sprites before they are filled.
    StepFrames(2);
    p->DustbinButtonClick();
    // Index 5 in a 4 by 4 image is column 1 of row 1, a pixel away from the border.
    EXPECT_EQ(layers[0]->ReadPixels()[5], (Color32{255, 255, 255, 255}));
    EXPECT_EQ(layers[1]->ReadPixels()[5], (Color32{255, 255, 255, 255}));
    EXPECT_EQ(layers[2]->ReadPixels()[5], (Color32{255, 0, 0, 255}));
}

}  // namespace
