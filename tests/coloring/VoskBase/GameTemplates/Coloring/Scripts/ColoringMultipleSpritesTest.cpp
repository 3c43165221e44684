// The split pictures, both twins: initialization over frames, bucket fills and their undo, the
// save and its reading back, and the failures that must still let a page finish loading.
#include <gtest/gtest.h>
#include <filesystem>
#include <utility>
#include "app/foundation/selection/GameSelectionManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSpritesParallax.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/FilterTexture.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SavedPicture.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SplitTexture.h"
#include "engine/core/Task.h"
#include "coloring/palettes/ParticleSystemController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/paint/PaintManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/PageFixture.h"

using namespace VoskBase::Core::GameTemplates::Coloring;
using namespace page;
namespace fs = std::filesystem;

namespace {
constexpr Color32 Red{255, 0, 0, 255};

// Shared helpers for both twins. Page builds a component, Load runs frames until it is ready, and
// Shown reads colours back in picture coordinates, so tests needn't know how the picture was cut.
class SplitPicture : public PageFixture {
protected:
    // The settings are written before any frame runs, and tests add their own changes in the same
    // gap, so loading sees them. The entity name and the id "page" matter for the Parallax twin:
    // they are the two halves of the save path that tests write to beforehand.
    template <class T>
    T* Page(const Picture& p, bool bucket = true, const std::string& name = "Page") {
        engine::Entity* e = Show(p, name);
        auto* c = e->AddComponent<T>();
        c->UniqueId = "page";
        c->SetIsBucketColoring(bucket);
        c->CurrentBrushData.BrushColor = engine::Color::red();
        c->FillDuration = 0.2f;
        return c;
    }
    static bool Loaded(const PartsColoringBase* c) { return c->_loadComplete; }
    // RunUntilDone gives a negative number when the time runs out, which is kept apart here from a
    // load that ended with the wrong number of parts. Tests of a failing load pass the count they
    // expect, even 0.
    static ::testing::AssertionResult Load(const PartsColoringBase* c, size_t parts = 2) {
        if (RunUntilDone([c] { return Loaded(c); }, 5) < 0) return ::testing::AssertionFailure() << "never finished loading";
        if (c->PaintManagers().size() != parts)
            return ::testing::AssertionFailure() << c->PaintManagers().size() << " paint layers, not " << parts;
        return ::testing::AssertionSuccess();
    }
    // Picture pixel (x, y) as the part holding it shows it, or clear when no part does.
    static Color32 Shown(const PartsColoringBase& c, int x, int y, int W) {
        (void)W;
        // A padding is where the part's square begins in the picture. With a padding of (20, 0),
        // picture pixel (30, 4) would be texel (10, 4), at index 10 + 4 * S. A clear texel doesn't
        // end the search, because squares can overlap and a later part may own the pixel.
        for (size_t i = 0; i < c.PaintManagers().size(); ++i) {
            engine::PaintManager* pm = c.PaintManagers()[i];
            const auto& pad = PaddingOf(c, i);
            const int u = x - pad.x, v = y - pad.y, S = pm->width();
            if (u < 0 || v < 0 || u >= S || v >= S) continue;
            const Color32 px = pm->ReadPixels()[size_t(u + v * S)];
            if (px.a != 0) return px;
        }
        return Clear;
    }
    // Only declared here, because the body needs PaddingReader, which is defined after the
    // fixture.
    static engine::Vector2Int PaddingOf(const PartsColoringBase& c, size_t i);
};

// Derives from the component base to reach _paddings, which the fixture can't read itself. The
// index is that of the paint layer, and at() throws when there is no such part.
struct PaddingReader : PartsColoringBase {
    static engine::Vector2Int Of(const PartsColoringBase& c, size_t i) {
        return static_cast<const PaddingReader&>(c)._paddings.at(i);
    }
};
engine::Vector2Int SplitPicture::PaddingOf(const PartsColoringBase& c, size_t i) { return PaddingReader::Of(c, i); }

// Tells whether a component still keeps the picture it read from disk, by testing _loadedTexture
// for null.
struct SavedPictureReader : PartsColoringBase {
    static bool Holds(const PartsColoringBase& c) {
        return static_cast<const engine::TexturePtr&>(static_cast<const SavedPictureReader&>(c)._loadedTexture) != nullptr;
    }
};
}  // namespace

TEST_F(SplitPicture, InitializationBuildsOnePartPerRegionOverFramesThenTheBorder) {
    Picture p = TwoRooms();
    p.Room(3, 3, 1, 1);  // a lone paper pixel inside a frame of its own: no part for it
    for (bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed points" : "whole picture");
        auto* c = Page<ColoringMultipleSprites>(p, true, fixed ? "Fixed" : "Split");
        // Points are in units from the picture's centre, at 100 pixels a unit, and the added half
        // aims at the middle of a pixel. In this 40 x 20 picture pixel (10, 10) becomes ((10.5 -
        // 20) / 100, (10.5 - 10) / 100) = (-0.095, 0.005).
        if (fixed) {
            // Left room, right room, the lone pixel: a one-pixel region is skipped here too.
            for (auto [x, y] : std::vector<std::pair<int, int>>{{10, 10}, {30, 10}, {3, 3}})
                c->Points.push_back({(float(x) + 0.5f - 20) / 100, (float(y) + 0.5f - 10) / 100});
        }
        c->UseFixedPoints = fixed;
        int completes = 0;
        c->OnLoadingComplete.Add([&] { ++completes; });
        // One frame is enough to begin loading but not to end it, so the Initialize call below
        // arrives in the middle. A second load started by it would show as a second completion or
        // as extra parts.
        StepFrames(1);
        EXPECT_TRUE(c->Loading());
        EXPECT_FALSE(c->Loaded());
        c->Initialize();  // ignored while loading
        ASSERT_TRUE(Load(c));
        EXPECT_FALSE(c->Loading());
        EXPECT_TRUE(c->Loaded());
        EXPECT_EQ(completes, 1);
        ASSERT_EQ(c->PaintManagers().size(), 2u);
        // A loaded part keeps no square of its own: its sprite shows the layer's cropped
        // texture over the square's texel space.
        for (engine::PaintManager* pm : c->PaintManagers()) {
            const engine::Sprite& s = *pm->renderer()->sprite;
            EXPECT_EQ(s.texture(), pm->layer()->texture());
            EXPECT_EQ(s.space(), (engine::Vector2Int{pm->width(), pm->height()}));
            EXPECT_EQ(s.rect().width, float(pm->width()));
        }
        engine::Transform* t = c->transform();
        EXPECT_NE(t->Find("Part_0"), nullptr);
        EXPECT_NE(t->Find("Part_1"), nullptr);
        EXPECT_EQ(t->Find("Part_2"), nullptr);
        ASSERT_NE(t->Find("Border"), nullptr);
        const auto* border = t->Find("Border")->entity()->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(border->sortingOrder, 3);
        EXPECT_EQ(c->partname, c->entity()->name());
        // Every part starts white on its whole region and clear outside it.
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                // The lone pixel is paper in the picture but has no part, so it's expected clear
                // like the lines.
                const bool room = p.at(x, y) == Paper && !(x == 3 && y == 3);
                EXPECT_EQ(Shown(*c, x, y, p.width), room ? Paper : Clear) << x << "," << y;
            }
    }
}

// The outline is kept at one byte a texel, and the page on screen, drawn scaled (filtered, then
// copied from its resampled picture), is the one its colour copy would show.
TEST_F(SplitPicture, TheOutlineIsIndexedAndShowsAsItsColourCopyWould) {
    Picture p = TwoRooms();
    // A line's soft edge in greys, and a line over nothing outside the rooms.
    p.at(5, 0) = Color32{51, 51, 51, 255};
    p.at(6, 0) = Color32{85, 85, 85, 255};
    p.at(0, 5) = Color32{0, 0, 0, 200};
    auto* c = Page<ColoringMultipleSprites>(p);
    // An uneven scale makes the page draw the outline resampled instead of texel for texel, which
    // is where an indexed texture could come out differently from a colour one.
    c->transform()->SetLocalScale({7.3f, 7.3f, 1});
    ASSERT_TRUE(Load(c));
    auto* border = c->transform()->Find("Border")->entity()->GetComponent<engine::SpriteRenderer>();
    const engine::TexturePtr outline = border->sprite->texture();
    EXPECT_EQ(outline->format(), engine::TextureFormat::Indexed8);
    // The reference is the same filtering of the same picture, kept as a colour texture. The
    // texels are compared first, so a later difference on screen can only come from drawing.
    FilterTexture colour(p.Texture(), Line, 100);
    ASSERT_EQ(outline->GetPixels32(), colour.GetTexture()->GetPixels32());

    camera->targetTexture = engine::RenderTexture::Make(1024, 768, 0, engine::RenderTextureFormat::ARGB32);
    camera->targetTexture->Create();
    auto frame = [this] {
        StepFrames(1);
        const Color32* px = camera->targetTexture->colorBuffer8();
        return std::vector<Color32>(px, px + 1024 * 768);
    };
    // The page once it stays the same from frame to frame (its art resampled).
    auto shown = [&] {
        // Draws until two frames in a row are equal, giving up after 20 more. The exchange moves
        // the newest frame into now and the previous one into last, so each round compares
        // neighbours.
        std::vector<Color32> last = frame(), now = frame();
        for (int n = 0; !(now == last) && n < 20; ++n) last = std::exchange(now, frame());
        return now;
    };
    const std::vector<Color32> indexed = shown();
    const engine::Sprite& s = *border->sprite;
    // Only the texture is replaced; the rectangle, pivot and pixels per unit stay as they were, so
    // the format is the single thing that changes between the two pictures.
    border->sprite = engine::Sprite::Create(colour.GetTexture(), s.rect(), {0.5f, 0.5f}, s.pixelsPerUnit());
    const std::vector<Color32> copy = shown();
    ASSERT_EQ(indexed.size(), copy.size());
    size_t differ = 0;
    // Differing pixels are counted rather than asserted one by one, so a failure reports one
    // number instead of up to 786432 messages.
    for (size_t i = 0; i < copy.size(); ++i) differ += indexed[i] == copy[i] ? 0 : 1;
    EXPECT_EQ(differ, 0u);
}

// A page of many regions comes in a few regions and parts a frame, not one of each: 50 regions
// are ready in a fraction of the frames, and the parts keep the regions' order.
TEST_F(SplitPicture, ManyRegionsLoadSeveralAFrameInRegionOrder) {
    constexpr int Columns = 10, Rows = 5;
    // Rooms are 4 x 4 with one line pixel between them, a step of 5, and the extra 1 is for the
    // closing line: 51 x 26 pixels.
    Picture p(Columns * 5 + 1, Rows * 5 + 1);
    for (int j = 0; j < Rows; ++j)
        for (int i = 0; i < Columns; ++i) p.Room(1 + 5 * i, 1 + 5 * j, 4, 4);
    auto* c = Page<ColoringMultipleSprites>(p);
    int frames = 0;
    // Frames are counted by hand because Load measures time. The limit of 200 ends the loop if
    // loading hangs, and the Load below then reports it.
    while (!Loaded(c) && frames < 200) {
        StepFrames(1);
        ++frames;
    }
    ASSERT_TRUE(Load(c, size_t(Columns * Rows)));
    // One region a frame would need at least 50 frames, so 16 can only be met by handling several
    // in each.
    EXPECT_LE(frames, 16);
    // Region order is the order of their lowest pixels: row by row from the bottom.
    for (int k = 0; k < Columns * Rows; ++k) {
        // Offsets are taken from part 0, so whatever margin the equal squares have cancels out.
        // Part 23 is column 3 of row 2 and must lie 15 pixels right of part 0 and 10 above it.
        const engine::Vector2Int pad = PaddingOf(*c, size_t(k));
        const engine::Vector2Int first = PaddingOf(*c, 0);
        EXPECT_EQ(pad.x - first.x, 5 * (k % Columns)) << k;
        EXPECT_EQ(pad.y - first.y, 5 * (k / Columns)) << k;
        EXPECT_EQ(c->PaintManagers()[size_t(k)]->entity()->name(), "Part_" + std::to_string(k));
    }
}

// The thumbnail renders the layer "Character" alone: the outline must be on it with the parts.
TEST_F(SplitPicture, PartsAndOutlineShareTheCharacterLayer) {
    // The layer is defined before the page exists, so that its name can be found when the parts
    // and the outline are created.
    engine::Layers::Define(8, "Character");
    auto* c = Page<ColoringMultipleSprites>(TwoRooms());
    ASSERT_TRUE(Load(c));
    for (const char* child : {"Part_0", "Part_1", "Border"}) {
        engine::Transform* t = c->transform()->Find(child);
        ASSERT_NE(t, nullptr) << child;
        EXPECT_EQ(t->entity()->layer, 8) << child;
    }
}

TEST_F(SplitPicture, BucketFillsOnePartAndOneUndoTakesItAway) {
    const Picture p = TwoRooms();
    auto* c = Page<ColoringMultipleSprites>(p);
    ASSERT_TRUE(Load(c));
    int downs = 0;
    std::vector<bool> commits;
    // PressCommits describes the press being handled, so it's read inside the callback; after the
    // frames have run it would no longer tell the two taps apart.
    c->OnPointerDown.Add([&](engine::PaintManager*) {
        ++downs;
        commits.push_back(c->PressCommits());
    });
    engine::InputInjector::Tap(ScreenOf(p, 5, 5));
    // Three frames start the fill but don't finish its 0.2 seconds, so the next tap meets a part
    // that is still filling. That tap still raises OnPointerDown, but with PressCommits false.
    StepFrames(3);
    Tap(ScreenOf(p, 6, 6));  // the part is still filling: no second fill, no undo state
    RunSeconds(0.5f);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(commits, (std::vector<bool>{true, false}));
    // Two opposite corners of the room are checked, so a fill that stopped growing before the far
    // end would be noticed.
    EXPECT_EQ(Shown(*c, 1, 1, p.width), Red);
    EXPECT_EQ(Shown(*c, 18, 18, p.width), Red);
    EXPECT_EQ(Shown(*c, 25, 5, p.width), Paper) << "the other part is untouched";
    engine::PaintManager* left = c->PaintManagers()[0];
    EXPECT_EQ(left->undo().committed(), 1u);
    ASSERT_TRUE(left->undo().Undo());
    EXPECT_EQ(Shown(*c, 1, 1, p.width), Paper);
    // With one state committed and taken back there is nothing older left. A state added by the
    // ignored second tap would still be undoable here.
    EXPECT_FALSE(left->undo().CanUndo());
}

TEST_F(SplitPicture, ABrushStrokeStaysInsideThePressedPartAndIsOneUndoState) {
    const Picture p = TwoRooms();
    auto* c = Page<ColoringMultipleSprites>(p, false);
    c->CurrentBrushData.BrushSize = 0.03f;
    ASSERT_TRUE(Load(c));
    // From the left room across the line into the right one, then release.
    engine::InputInjector::Drag(ScreenOf(p, 10, 9), ScreenOf(p, 30, 9), 10);
    // The drag takes 10 steps; the remaining frames leave room for the release and for the stroke
    // to be committed.
    StepFrames(14);
    engine::PaintManager* left = c->PaintManagers()[0];
    engine::PaintManager* right = c->PaintManagers()[1];
    EXPECT_EQ(Shown(*c, 10, 9, p.width), Red);
    // x = 18 is the last pixel of the left room, right before the line at 19.
    EXPECT_EQ(Shown(*c, 18, 9, p.width), Red) << "painted up to the line";
    EXPECT_EQ(Shown(*c, 30, 9, p.width), Paper) << "the stroke belongs to the part it started on";
    EXPECT_EQ(Shown(*c, 10, 2, p.width), Paper) << "a small brush paints only around its path";
    EXPECT_FALSE(left->paintObject().processInput) << "input goes off with the release";
    EXPECT_EQ(left->undo().committed(), 1u);
    EXPECT_EQ(right->undo().committed(), 0u);
    ASSERT_TRUE(left->undo().Undo());
    EXPECT_EQ(Shown(*c, 10, 9, p.width), Paper);
}

TEST_F(SplitPicture, FillsWithoutADurationEndInOneFrame) {
    const Picture p = TwoRooms();
    struct Case { const char* what; bool useSpeed; float speed, duration; float minSeconds, maxSeconds; };
    // In the "speed 0" row the duration is 1 second, so ending within 0.1 shows that the speed
    // decides when UseSpeed is set. The last row guards the opposite mistake, a fill that always
    // ends at once.
    for (const Case& k : std::vector<Case>{{"duration 0", false, 1, 0, 0, 0.1f},
                                           {"negative duration", false, 1, -2, 0, 0.1f},
                                           {"speed 0", true, 0, 1, 0, 0.1f},
                                           {"a duration grows over it", false, 1, 0.5f, 0.5f, 0.6f}}) {
        auto* c = Page<ColoringMultipleSprites>(p, true, k.what);
        c->UseSpeed = k.useSpeed;
        c->FillSpeed = k.speed;
        ASSERT_TRUE(Load(c));
        // Replaces the 0.2 seconds that Page set.
        c->FillDuration = k.duration;
        engine::PaintManager* left = c->PaintManagers()[0];
        engine::InputInjector::Tap(ScreenOf(p, 5, 5));
        // RunUntilDone returns the seconds that passed, or a negative number on a timeout, which
        // then fails the lower bound.
        const float took = RunUntilDone([&] { return left->undo().committed() == 1; }, 2);
        EXPECT_GE(took, k.minSeconds) << k.what;
        EXPECT_LE(took, k.maxSeconds) << k.what;
        EXPECT_EQ(Shown(*c, 18, 18, p.width), Red) << k.what;
        // The next page lies in the same place, so this one has to be gone before the next tap.
        // The extra frame lets the removal take effect.
        engine::Destroy(c->entity());
        StepFrames(1);
    }
}

TEST_F(SplitPicture, SaveThenOpenAgainShowsTheSavedColoursUnderTheOutline) {
    const Picture p = TwoRooms();
    // The page opened again further down is given no path. It finds the file through the
    // selection, this index together with the category set there, so both have to agree with the
    // "Animals" and "3_512" used for saving.
    AppShell::GameSelectionManager::ColoringStickerIndex = 3;
    auto* c = Page<ColoringMultipleSprites>(p);
    ASSERT_TRUE(Load(c));
    Tap(ScreenOf(p, 30, 4));
    RunSeconds(0.5f);
    c->SaveTexture("Animals", "3_512");
    // Saving is spread over frames, so LastSave is read only after a few of them.
    StepFrames(4);
    const fs::path file = ColoringMultipleSprites::SavePath("Animals", "3_512");
    ASSERT_TRUE(c->LastSave().saved);
    EXPECT_EQ(c->LastSave().path, file);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(engine::ReadFile(file, bytes));
    std::string error;
    auto saved = DecodeSavedPicture(bytes.data(), bytes.size(), p.width, p.height, error);
    ASSERT_TRUE(saved) << error;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // The file holds the finished picture: lines included, the tapped right room (x from
            // 20) red, the untouched left room white rather than transparent, and nothing outside.
            const Color32 expect = p.at(x, y) == Line ? Line : p.at(x, y) == Paper ? (x >= 20 ? Red : Paper) : Clear;
            ASSERT_EQ((*saved)[size_t(x + y * p.width)], expect) << x << "," << y;
        }

    // The same page opened again, for the selected category and page.
    AppShell::GameSelectionManager::ColoringSelectedCategory = *AppShell::ParseCategory("Animals");
    // The new name differs from the saved page's, so the red found below can't have come from a
    // path built on the name.
    auto* again = Page<ColoringMultipleSprites>(p, true, "Again");
    ASSERT_TRUE(Load(again));
    EXPECT_EQ(Shown(*again, 30, 4, p.width), Red);
    EXPECT_EQ(Shown(*again, 5, 5, p.width), Paper);
    EXPECT_FALSE(SavedPictureReader::Holds(*again)) << "the saved picture is let go once its colours are in the parts";
}

TEST_F(SplitPicture, ASavedFileThatCannotBeUsedLeavesThePageWhite) {
    const Picture p = TwoRooms();
    struct Case { const char* what; std::vector<uint8_t> bytes; };
    std::vector<Color32> small(9, Red);
    std::vector<uint8_t> smallPng;
    engine::png::Encode(small.data(), 3, 3, true, smallPng);
    // The first file is a valid PNG of 3 x 3 pixels for a 40 x 20 page, the second can't be
    // decoded at all. Both must end in the same white page.
    for (const Case& k : std::vector<Case>{{"another size", smallPng}, {"not a PNG", std::vector<uint8_t>(40, 7)}}) {
        // Without this setting the Parallax twin wouldn't read its save, and the page would be
        // white for the wrong reason.
        engine::Prefs::SetInt("NewOrLoad", 1);
        ASSERT_TRUE(engine::WriteFileAtomic(ColoringMultipleSpritesParallax::SavePath(k.what, "page"), k.bytes));
        engine::LogCapture log;
        auto* c = Page<ColoringMultipleSpritesParallax>(p, true, k.what);
        ASSERT_TRUE(Load(c));
        // A white page alone would also fit a file that was never opened; the message shows that
        // it was read and turned down.
        EXPECT_TRUE(log.Contains("starts white")) << k.what;
        EXPECT_EQ(Shown(*c, 5, 5, p.width), Paper) << k.what;
    }
}

TEST_F(SplitPicture, ParallaxReadsItsSaveOnlyWhenTheLoaderAskedForIt) {
    const Picture p = TwoRooms();
    std::vector<Color32> red(size_t(p.width) * p.height, Red);
    std::vector<uint8_t> png;
    engine::png::Encode(red.data(), p.width, p.height, true, png);
    ASSERT_TRUE(engine::WriteFileAtomic(ColoringMultipleSpritesParallax::SavePath("Layer", "page"), png));
    // The same red file is on disk in both rounds, so the setting alone decides between a white
    // page and a red one.
    for (int newOrLoad : {0, 1}) {
        engine::Prefs::SetInt("NewOrLoad", newOrLoad);
        auto* c = Page<ColoringMultipleSpritesParallax>(p, true, "Layer");
        ASSERT_TRUE(Load(c));
        EXPECT_EQ(Shown(*c, 5, 5, p.width), newOrLoad == 1 ? Red : Paper) << "NewOrLoad " << newOrLoad;
        engine::Destroy(c->entity());
        StepFrames(1);
    }
}

TEST_F(SplitPicture, ASaveThatCannotWriteSaysSoAndEnds) {
    const Picture p = TwoRooms();
    auto* c = Page<ColoringMultipleSpritesParallax>(p, true, "Blocked");
    ASSERT_TRUE(Load(c));
    // A file where the picture's folder should be.
    ASSERT_TRUE(engine::WriteFileAtomic(ColoringMultipleSpritesParallax::SavePath("Blocked", "x").parent_path(),
                                        std::string_view("not a folder")));
    engine::LogCapture log;
    // The routine has to run to its end although the write fails, since whatever waits for it
    // would otherwise wait forever.
    EXPECT_TRUE(RunRoutine(*c->entity(), c->SaveTextureToFile()));
    EXPECT_FALSE(c->LastSave().saved);
    EXPECT_TRUE(log.Contains("Nothing saved"));

    c->UniqueId.clear();  // no identity: nothing is saved, quietly
    EXPECT_TRUE(RunRoutine(*c->entity(), c->SaveTextureToFile(), 1));
    EXPECT_FALSE(c->LastSave().saved);
}

TEST_F(SplitPicture, OnlyTheSplitPictureStartsTheToolEffect) {
    const Picture p = TwoRooms();
    engine::Entity* fx = engine::Entity::Create("Effects");
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    auto* controller = fx->AddComponent<ColoringPlugin::ParticleSystemController>();
    controller->m_ParticleSystem = ps;
    auto* split = Page<ColoringMultipleSprites>(p, true, "Split");
    ASSERT_TRUE(Load(split));
    // The touch is held rather than tapped, so the effect can be observed while the finger is down
    // and again after it lifts.
    engine::InputInjector::TouchBegin(0, ScreenOf(p, 5, 5).x, ScreenOf(p, 5, 5).y);
    StepFrames(2);
    EXPECT_TRUE(ps->isPlaying());
    engine::InputInjector::TouchEnd(0, ScreenOf(p, 5, 5).x, ScreenOf(p, 5, 5).y);
    StepFrames(2);
    EXPECT_FALSE(ps->isPlaying());
    // The split page is removed first, because it would answer the next touch at the same place
    // and start the effect itself. The effect was already stopped above, so its silence below is
    // the layer's doing.
    engine::Destroy(split->entity());
    StepFrames(1);

    auto* layer = Page<ColoringMultipleSpritesParallax>(p, true, "Layer");
    ASSERT_TRUE(Load(layer));
    engine::InputInjector::TouchBegin(0, ScreenOf(p, 5, 5).x, ScreenOf(p, 5, 5).y);
    StepFrames(2);
    EXPECT_FALSE(ps->isPlaying());
}

namespace {
// A layer whose region search breaks a few frames in, as a search over a bad picture would.
struct BrokenSearch : ColoringMultipleSpritesParallax {
    // The wait comes before the throw, so the failure appears in a task that loading is already
    // waiting on, not in the call that started the search. Being static, the coroutine keeps no
    // reference to the page or its picture.
    static engine::Task<std::vector<std::vector<int>>> Fail() {
        co_await engine::Delay(30);
        throw std::runtime_error("picture went away");
    }
    engine::Task<std::vector<std::vector<int>>> SearchRegions(SplitTexture&) override { return Fail(); }
};
}  // namespace

TEST_F(SplitPicture, ARegionSearchThatFaultsStillFinishesLoading) {
    engine::LogCapture log;
    auto* c = Page<BrokenSearch>(TwoRooms());
    int completes = 0;
    c->OnLoadingComplete.Add([&] { ++completes; });
    // No regions means no parts, hence the 0, but everything after the search still has to happen:
    // the outline is built and completion is raised exactly once.
    ASSERT_TRUE(Load(c, 0));
    EXPECT_FALSE(c->Loading());
    EXPECT_TRUE(c->Loaded());
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(log.Contains("the region search failed"));
    EXPECT_NE(c->transform()->Find("Border"), nullptr);
}
