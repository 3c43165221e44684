/*
 * Drives a character of three paintable parts through saving, restoring, its animations, deletion
 * and its thumbnail. Most tests build the character with MakeCat, step a frame so that the handler
 * collects its parts, and then compare buffers, files or log lines. Painting makes a recognisable
 * picture, Paint writes it straight into a part's buffer and PixelsOf reads it back. The frame
 * after MakeCat matters: until it has run, the handler's list of savers is empty. Static events
 * and flags are shared by all characters, so tests remove what they add to them.
 */
#include "coloring/character/CharacterHandler.h"

#include <filesystem>
#include <gtest/gtest.h>
#include "coloring/character/FadeShader.h"
#include "coloring/character_coloring/ColoringScreenHandler.h"
#include "coloring/palettes/RightPanelItems.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "coloring/sprite_coloring/old/SaveLoad.h"
#include "engine/core/Log.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/scene/SortingGroup.h"
#include "engine/gfx/Png.h"
#include "engine/storage/AtomicFile.h"
#include "tests/coloring/sprite_coloring/PaintPageFixture.h"

namespace character_test {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using ColoringGames::CharacterHandler;
using ColoringGames::CharacterInfo;
using Old::SpriteColoring::Paintable;
using sprite_coloring_test::SolidSprite;

// The value of every pixel in a part without paint; IsClean compares against it.
const Color32 Clear{0, 0, 0, 0};
// In the order the parts are created under the character, so an index here is also an index into
// Parts(). The names double as the file names of the saved paintings.
const char* const PartNames[] = {"Head", "Body", "Tail"};

/// Paint of a part: a colour per part, with a stripe so a flipped or shifted copy shows.
std::vector<Color32> Painting(int part, int w, int h) {
    // Part 0 has red 40 and blue 255, part 1 has 100 and 205, part 2 has 160 and 155. Part 3
    // exists in no character and serves as foreign paint.
    std::vector<Color32> px(static_cast<size_t>(w * h), Color32{uint8_t(60 * part + 40), 200, uint8_t(255 - 50 * part), 255});
    // The stripe lies in row part + 1, near the bottom edge, so h must be greater than that. Its
    // alpha of 128 makes a saved copy prove that partly transparent pixels survive as well.
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(x + (part + 1) * w)] = {255, 255, 0, 128};
    return px;
}

// Returns a copy, so a result that is kept does not change when the buffer is painted again.
std::vector<Color32> PixelsOf(const RenderTexture& rt) {
    return {rt.colorBuffer8(), rt.colorBuffer8() + static_cast<size_t>(rt.width()) * rt.height()};
}

// The copy has no bounds check: px may hold no more pixels than the buffer, which is 40 * 20 = 800
// for the parts of MakeCat. The buffer is told of the change because its pixels are written
// directly.
void Paint(Paintable& p, const std::vector<Color32>& px) {
    std::copy(px.begin(), px.end(), p.Buffer()->colorBuffer8());
    p.Buffer()->MarkContentsChanged();
}

bool IsClean(const Paintable& p) {
    for (Color32 c : PixelsOf(*p.Buffer()))
        if (!(c == Clear)) return false;
    return true;
}

class CharacterHandlerTest : public sprite_coloring_test::PaintPageTest {
protected:
    const std::string Folder = "Coloring Images/Animals/Cat";

    /// A character "Cat" of three parts (40 x 20 buffers) under a handler with its own sprite.
    CharacterHandler* MakeCat(bool withOutline = true, bool runtime = false, Transform* parent = nullptr) {
        Entity* root = Entity::Create("Cat", parent);
        root->SetActive(false);  // the handler is created with its scene fields set
        root->AddComponent<SpriteRenderer>()->sprite = SolidSprite(8, 8, {255, 255, 255, 255}, 8, "cat");
        // Places the parts at x -3, 0 and 3. The thumbnail test relies on the head standing at -3.
        float x = -3;
        for (const char* n : PartNames) {
            MakePartEntity(n, {x, 0, 0}, root->transform())->AddComponent<Paintable>();
            x += 3;
        }
        auto* h = root->AddComponent<CharacterHandler>();
        h->runtimeCharacter = runtime;
        auto info = std::make_shared<CharacterInfo>();
        info->coloringPos = {1.5f, -0.5f};
        info->coloringScale = 2.1f;
        h->characterInfo = info;
        // The outline starts inactive, so a test can see the handler switch it on. Without one,
        // the handler collects its parts a second time later on.
        if (withOutline) {
            Entity* line = Entity::Create("Outline", root->transform());
            line->AddComponent<SpriteRenderer>();
            line->SetActive(false);
            h->outline = line;
        }
        root->SetActive(true);
        return h;
    }

    // Includes inactive parts and returns them in the order of PartNames, which the tests rely on
    // when they pair parts with paintings by index.
    static std::vector<Paintable*> Parts(const CharacterHandler& h) {
        return h.GetComponentsInChildren<Paintable>(true);
    }

    fs::path PartFile(const char* part) const { return dataDir() / "Coloring Images" / "Animals" / "Cat" / (std::string(part) + ".png"); }
};

TEST_F(CharacterHandlerTest, EveryPartsPaintingRoundTripsThroughTheCharactersFolder) {
    CharacterHandler* cat = MakeCat();
    StepFrames(1);
    ASSERT_EQ(cat->SaveLoads().size(), 3u);
    std::vector<std::vector<Color32>> painted;
    int i = 0;
    for (Paintable* p : Parts(*cat)) {
        painted.push_back(Painting(i++, 40, 20));
        Paint(*p, painted.back());
    }
    ASSERT_TRUE(cat->SaveColoringState("Animals", "Cat"));
    for (const char* n : PartNames) EXPECT_TRUE(fs::exists(PartFile(n))) << n << " is written when the save returns";

    // The character is replaced at once, as a screen does; a new one restores before its parts
    // are known and waits for them.
    Destroy(cat->entity());
    StepFrames(1);
    CharacterHandler* again = MakeCat();
    again->RestoreColoringState("Animals", "Cat");
    ASSERT_TRUE(again->SaveLoads().empty());
    // The restore was asked for while there were no parts to load into, so these frames let the
    // handler collect them and then carry it out.
    StepFrames(3);
    i = 0;
    for (Paintable* p : Parts(*again)) EXPECT_EQ(PixelsOf(*p->Buffer()), painted[static_cast<size_t>(i++)]) << p->name();
}

TEST_F(CharacterHandlerTest, RestoringAPartWhoseFileIsBadOrMissingStartsItClean) {
    CharacterHandler* cat = MakeCat();
    StepFrames(1);
    std::vector<Paintable*> parts = Parts(*cat);
    for (size_t i = 0; i < parts.size(); ++i) Paint(*parts[i], Painting(static_cast<int>(i), 40, 20));
    ASSERT_TRUE(cat->SaveColoringState("Animals", "Cat"));
    // One restore meets three cases: Head keeps its good file, Body's file exists but is no
    // picture, and Tail's file is gone while the folder still holds others.
    ASSERT_TRUE(WriteFileAtomic(PartFile("Body"), std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}));
    fs::remove(PartFile("Tail"));

    // Paint from another picture that must not survive the restore.
    for (Paintable* p : parts) Paint(*p, Painting(3, 40, 20));
    LogCapture logs;
    cat->RestoreColoringState("Animals", "Cat");
    StepFrames(1);
    EXPECT_EQ(PixelsOf(*parts[0]->Buffer()), Painting(0, 40, 20)) << "a good file still loads";
    EXPECT_TRUE(IsClean(*parts[1])) << "an unreadable file";
    EXPECT_TRUE(IsClean(*parts[2])) << "a missing file";
    EXPECT_EQ(logs.Count("no usable painting of Body"), 1);
    EXPECT_EQ(logs.Count("no saved painting of Tail"), 1);
}

// Differs from a single missing file, which clears its part: when the character has no saved
// painting at all, the restore leaves the present paint alone.
TEST_F(CharacterHandlerTest, ACharacterNeverSavedKeepsItsPartsAndCreatesNothing) {
    CharacterHandler* cat = MakeCat();
    StepFrames(1);
    std::vector<Paintable*> parts = Parts(*cat);
    Paint(*parts[0], Painting(0, 40, 20));
    fs::create_directories(dataDir() / "Coloring Images" / "Animals" / "Empty");
    LogCapture logs;
    // "Cat" has no folder at all, while "Empty" has a folder with no files in it. Both must count
    // as never saved.
    for (const char* character : {"Cat", "Empty"}) {
        cat->RestoreColoringState("Animals", character);
        StepFrames(1);
        EXPECT_EQ(PixelsOf(*parts[0]->Buffer()), Painting(0, 40, 20)) << character;
    }
    EXPECT_FALSE(fs::exists(dataDir() / "Coloring Images" / "Animals" / "Cat"));
    EXPECT_TRUE(logs.Lines(LogLevel::Error).empty());
}

TEST_F(CharacterHandlerTest, AFailedWriteIsReportedToTheCaller) {
    CharacterHandler* cat = MakeCat();
    StepFrames(1);
    // A file where the folder should be: no part can be written.
    ASSERT_TRUE(WriteFileAtomic(dataDir() / "Coloring Images", std::vector<uint8_t>{1}));
    LogCapture logs;
    EXPECT_FALSE(cat->SaveColoringState("Animals", "Cat"));
    // One message for each of the three parts: a failed part does not stop the save from trying
    // the others.
    EXPECT_EQ(logs.Count("was not saved"), 3);
}

TEST_F(CharacterHandlerTest, FolderNamesOfHandlerAndInfoAgree) {
    struct Case { std::string got, want; };
    for (const Case& c : std::vector<Case>{
             {CharacterHandler::GetColoringFolderPath("Animals", "Cat"), "Coloring Images/Animals/Cat"},
             {CharacterInfo::GetColoringFolderPath("Animals", "Cat"), "Coloring Images/Animals/Cat"},
             {CharacterHandler::GetThumbnailFolderPath("Nature"), "Thumbnails/Nature"},
             {CharacterInfo::GetThumbnailFolderPath("Nature"), "Thumbnails/Nature"}})
        EXPECT_EQ(c.got, c.want);
    for (bool runtime : {false, true}) {
        CharacterHandler* cat = MakeCat(true, runtime);
        StepFrames(1);
        ASSERT_TRUE(cat->SaveColoringState("Animals", "Cat"));
        EXPECT_TRUE(fs::exists(PartFile("Head"))) << "runtime " << runtime;
        // Removes the files of the first round, so the second has to write Head itself to pass.
        // The runtime flag must not change the folder.
        fs::remove_all(dataDir() / "Coloring Images");
    }
}

TEST_F(CharacterHandlerTest, AnimationsEndWhereTheyShould) {
    struct Case { bool runtime; float startY; Vector3 endPos; float endScale; };
    // A runtime character ends at a fixed place and scale. The other one takes its position from
    // the info set in MakeCat, whose y is also the height it starts from, and ends at 2.0 where
    // the info's scale is 2.1.
    for (const Case& c : std::vector<Case>{{true, 0, {-1.5f, 0, 0}, 2.7f}, {false, -0.5f, {1.5f, -0.5f, 0}, 2.0f}}) {
        CharacterHandler* cat = MakeCat(true, c.runtime);
        EXPECT_FLOAT_EQ(cat->PlayEntryAnimation(9), 0.5f);
        Transform* t = cat->transform();
        EXPECT_NEAR(t->position().x, 9, 1e-4) << "placed at the start at once";
        EXPECT_NEAR(t->position().y, c.startY, 1e-4);
        EXPECT_NEAR(t->localScale().x, 0.01f, 1e-4);
        // z starts at 0 while x starts at 0.01, so multiplying the starting scale could never
        // bring z to the end value that is checked after the run.
        EXPECT_NEAR(t->localScale().z, 0, 1e-4);
        RunSeconds(0.6f);
        EXPECT_NEAR(t->position().x, c.endPos.x, 1e-4) << "runtime " << c.runtime;
        EXPECT_NEAR(t->position().y, c.endPos.y, 1e-4);
        EXPECT_NEAR(t->localScale().x, c.endScale, 1e-4);
        EXPECT_NEAR(t->localScale().z, c.endScale, 1e-4) << "scaled uniformly";

        // A Ref tests false once its entity is destroyed, which a plain pointer could not show
        // without being read after its target is gone.
        Ref<Entity> character = cat->entity();
        EXPECT_FLOAT_EQ(cat->PlayExitAnimation(-7), 0.5f);
        RunSeconds(0.3f);
        ASSERT_TRUE(character) << "still sliding out";
        EXPECT_LT(character->transform()->localScale().x, c.endScale);
        RunSeconds(0.3f);
        EXPECT_FALSE(character) << "destroyed at the end of the exit";
    }
}

TEST_F(CharacterHandlerTest, FirstFrameShowsTheOutlineAndAppliesTheSpriteOrder) {
    CharacterHandler* cat = MakeCat();
    std::vector<Paintable*> parts = Parts(*cat);
    // Body has no entry and must keep its order of 0. The third entry has no renderer and must be
    // passed over.
    cat->spriteSortings = {{parts[0]->Renderer(), 7}, {parts[2]->Renderer(), -4}, {{}, 3}};
    // The flag is static and outlives a character, so the first frame has to set it back to false.
    CharacterHandler::isRuntimeCharacter = true;
    StepFrames(1);
    EXPECT_TRUE(cat->outline->activeSelf());
    EXPECT_EQ(cat->outline->GetComponent<SpriteRenderer>()->sortingOrder, -2);
    EXPECT_EQ(parts[0]->Renderer()->sortingOrder, 7);
    EXPECT_EQ(parts[1]->Renderer()->sortingOrder, 0);
    EXPECT_EQ(parts[2]->Renderer()->sortingOrder, -4);
    EXPECT_FALSE(CharacterHandler::isRuntimeCharacter);
}

TEST_F(CharacterHandlerTest, WithoutAnOutlinePartsAreCollectedAgainTwoSecondsLater) {
    CharacterHandler* cat = MakeCat(false);
    StepFrames(1);
    ASSERT_EQ(cat->Paintables().size(), 3u);
    MakePartEntity("Ear", {0, 2, 0}, cat->transform())->AddComponent<Paintable>();
    RunSeconds(1.5f);
    EXPECT_EQ(cat->Paintables().size(), 3u);
    RunSeconds(0.6f);
    // Four and not seven: the second collection clears the three old entries before it adds the
    // parts it finds.
    EXPECT_EQ(cat->Paintables().size(), 4u) << "collected again, from empty lists";
    EXPECT_EQ(cat->SaveLoads().size(), 4u);
}

TEST_F(CharacterHandlerTest, DeleteFadesTheCharacterAndReportsItOnceWithoutDestroyingIt) {
    // A screen that only holds the fade material: disabled, it never loads a character of its own.
    Entity* screenEntity = Entity::Create("Screen");
    screenEntity->SetActive(false);
    auto* screen = screenEntity->AddComponent<ColoringGames::ColoringScreenHandler>();
    screen->SetEnabled(false);
    screenEntity->SetActive(true);
    MaterialPtr fade = ColoringGames::NewFadeMaterial();
    fade->SetFloat(CharacterHandler::FadeProperty, 1);
    fade->SetFloat("_Which", 7);  // tells the fade material's copies from any other
    screen->fadeMaterial = fade;
    // Puts one entity between the screen and the character, so the handler has to search further
    // up than its direct parent to find the fade material.
    Entity* holder = Entity::Create("Holder", screenEntity->transform());

    std::vector<Vector3> reported;
    Subscription sub = CharacterHandler::StickerDeleted.Add([&](Vector3 at) { reported.push_back(at); });
    struct Case { const char* what; bool underScreen; bool enabled; bool fades; };
    for (const Case& c : std::vector<Case>{{"under the coloring screen", true, true, true},
                                           {"with no screen above", false, true, false},
                                           {"disabled", true, false, false}}) {
        reported.clear();
        CharacterHandler* cat = MakeCat(true, false, c.underScreen ? holder->transform() : nullptr);
        cat->transform()->SetPosition({1, -2, 0});
        StepFrames(1);
        // Disabled only after its first frame, so the character has already been set up and must
        // stop reacting to the delete button.
        cat->SetEnabled(c.enabled);
        const MaterialPtr before = cat->OutlineSprite()->sharedMaterial();
        LogCapture logs;
        PaintingGame::RightPanelItems::DeleteButtonClicked.Raise();
        RunSeconds(0.3f);
        EXPECT_TRUE(reported.empty()) << c.what << ": not before the fade has run";
        if (c.fades) {
            // Reads the renderer's own material. The fade has to run on a copy, because the
            // screen's material serves other characters too and is checked below to be still at 1.
            const float midway = cat->OutlineSprite()->material()->GetFloat(CharacterHandler::FadeProperty);
            EXPECT_GT(midway, 0.1f) << "fading, not cut";
            EXPECT_LT(midway, 0.9f);
        }
        RunSeconds(0.4f);
        Ref<Entity> character = cat->entity();
        EXPECT_TRUE(character) << c.what << ": the fade never destroys the character";
        if (c.fades) {
            ASSERT_EQ(reported.size(), 1u) << c.what;
            EXPECT_NEAR(reported[0].x, 1, 1e-4);
            EXPECT_NEAR(reported[0].y, -2, 1e-4);
            Material* own = cat->OutlineSprite()->material();
            EXPECT_FLOAT_EQ(own->GetFloat("_Which"), 7) << "the renderer shows the fade material";
            EXPECT_FLOAT_EQ(own->GetFloat(CharacterHandler::FadeProperty), 0) << "faded out";
            EXPECT_FLOAT_EQ(fade->GetFloat(CharacterHandler::FadeProperty), 1) << "the screen's material stays whole";
        } else {
            EXPECT_TRUE(reported.empty()) << c.what;
            EXPECT_EQ(cat->OutlineSprite()->sharedMaterial(), before) << c.what;
        }
        // Only the enabled character without a screen looks for the material and misses it. The
        // disabled one never reacts, so it logs nothing either.
        EXPECT_EQ(logs.Count("no fade material"), c.enabled && !c.fades ? 1 : 0) << c.what;
        // The delete event reaches every living character, so this one must be gone before the
        // next case raises it.
        Destroy(character.get());
        StepFrames(1);
    }
    // The event is static and the handler refers to the local list, so it must not stay subscribed
    // after the test returns.
    sub.Remove();
}

TEST_F(CharacterHandlerTest, TheFadeMaterialShowsTheSpriteAsFarAsItsFadeValue) {
    struct Case { float value; uint8_t alpha; };
    // Alpha is scaled by the value: 0.5 * 255 is about 128. A value of 2 gives 255, as 1 does, so
    // values above 1 add nothing.
    for (const Case& c : std::vector<Case>{{1, 255}, {0.5f, 128}, {0, 0}, {2, 255}}) {
        MaterialPtr fade = ColoringGames::NewFadeMaterial();
        fade->SetFloat(CharacterHandler::FadeProperty, c.value);
        RenderTexturePtr target = RenderTexture::Make(4, 4, 0);
        target->Create();
        Graphics::Blit(sprite_coloring_test::SolidTexture(4, 4, {255, 255, 255, 255}), target.get(), *fade);
        // The target is released at the end of the round and must not remain the active render
        // texture.
        RenderTexture::active = nullptr;
        EXPECT_NEAR(sprite_coloring_test::Pixel(*target, 1, 2).a, c.alpha, 1) << "fade " << c.value;
    }
}

TEST_F(CharacterHandlerTest, APlacedCharactersGroupOrderComesFromHowFarItStandsFromTheMiddle) {
    struct Case { float y; bool runtime; int order; };
    // The order is the distance from the middle rounded up, whichever side it is on: 2.3 and -2.3
    // both give 3, and 0 gives 0. A runtime character keeps the 9 set below.
    for (const Case& c : std::vector<Case>{{2.3f, false, 3}, {-2.3f, false, 3}, {0, false, 0}, {-2.3f, true, 9}}) {
        CharacterHandler* cat = MakeCat(true, c.runtime);
        // The order is worked out on enabling, so the group and the position are set while the
        // handler is off and take effect when it is switched on again.
        cat->SetEnabled(false);
        auto* group = cat->entity()->AddComponent<SortingGroup>();
        group->sortingOrder = 9;
        cat->transform()->SetPosition({0, c.y, 0});
        cat->SetEnabled(true);
        EXPECT_EQ(group->sortingOrder, c.order) << "y " << c.y << " runtime " << c.runtime;
        Destroy(cat->entity());
        StepFrames(1);
    }
}

TEST_F(CharacterHandlerTest, TheThumbnailShowsThePaintedCharacterAloneOnTransparency) {
    Layers::Define(8, CharacterHandler::LayerName);
    CharacterHandler* cat = MakeCat();
    StepFrames(1);
    // Each entity carries its own layer, so every child has to be moved, inactive ones included.
    for (Transform* t : cat->GetComponentsInChildren<Transform>(true)) t->entity()->layer = 8;
    for (Paintable* p : Parts(*cat)) Paint(*p, std::vector<Color32>(40 * 20, Color32{255, 0, 0, 255}));
    // Something of the screen behind, at the thumbnail's centre: it must stay out.
    MakePartEntity("Backdrop", {-1.8f, 3, 0});

    // The call names only a folder and a file, no character: what appears in the picture is
    // decided by the layer.
    ASSERT_TRUE(CharacterHandler::SaveThumbnail("Animals", "3"));
    int w = 0, h = 0;
    std::vector<Color32> px;
    std::string error;
    ASSERT_TRUE(png::LoadFile((dataDir() / "Thumbnails" / "Animals" / "3.png").string(), w, h, px, error)) << error;
    ASSERT_EQ(w, 256);
    ASSERT_EQ(h, 256);
    // The camera stands at x -1.8 and sees 10 x 10 units: the head (x -3) is left of the middle.
    auto at = [&](float x, float y) {
        // The view starts at x -6.8 and y -5 with 25.6 pixels to a unit, and rows count from the
        // bottom. The head at (-3, 0) falls on column 97, row 128.
        return px[static_cast<size_t>(int((x + 6.8f) / 10 * 256) + int((y + 5) / 10 * 256) * 256)];
    };
    EXPECT_EQ(at(-3, 0), (Color32{255, 0, 0, 255})) << "the head's paint";
    EXPECT_EQ(at(-1.8f, 3).a, 0) << "what is not on the character layer stays out";
    EXPECT_EQ(at(-6, -4).a, 0) << "the background is transparent";
}

}  // namespace
}  // namespace character_test
