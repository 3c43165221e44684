/*
 * Tests what the rendering controller does with a stroke: which tool sound loops, what is stamped
 * into the buffer, and how a delayed fill behaves if something changes while it waits. Sounds are
 * checked by comparing clip pointers and paint by reading buffer pixels. Fill tests run the clock
 * past the 1.25 s delay.
 */
#include "OldPaintFixture.h"
#include "engine/core/Log.h"

namespace old_paint_test {
namespace {

using RenderingControllerTest = OldPaintTest;

const Color32 Clear{0, 0, 0, 0}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

// Copies the whole buffer so that two of them can be compared pixel by pixel. The cast widens the
// product to size_t before multiplying.
std::vector<Color32> PixelsOf(const RenderTexture& rt) {
    return {rt.colorBuffer8(), rt.colorBuffer8() + static_cast<size_t>(rt.width()) * rt.height()};
}

/// The clip the renderer's source plays, or null when it is silent.
const AudioClip* Playing(const RenderingController& r) {
    return r.audioSource() && r.audioSource()->isPlaying() ? r.audioSource()->clip().get() : nullptr;
}

// The number in a case is an index into sfxs, not the value of the brush type: spray uses entry 4
// and eraser entry 3. Marker and mirror have no sound.
TEST_F(RenderingControllerTest, EachToolPlaysItsSoundByPositionAndTheReleaseStopsIt) {
    for (size_t i = 0; i < renderer->sfxs.size(); ++i) renderer->sfxs[i].audioClip = Tone("tool");
    struct Case { BrushType type; int sound; };  // -1: silent
    for (const Case& c : std::vector<Case>{{BrushType::Stroke, 0}, {BrushType::Marker, -1}, {BrushType::Spray, 4},
                                           {BrushType::Pattern, 1}, {BrushType::Glitter, 2}, {BrushType::Mirror, -1},
                                           {BrushType::Eraser, 3}}) {
        brush->brushType = c.type;
        Vector2 s = ScreenOf(APosition);
        InputInjector::TouchBegin(0, s.x, s.y);
        StepFrames(1);
        // The cast to size_t happens only for a sound of 0 or more; -1 would otherwise become a
        // huge index.
        const AudioClip* expect = c.sound < 0 ? nullptr : renderer->sfxs[static_cast<size_t>(c.sound)].audioClip.get();
        EXPECT_EQ(Playing(*renderer), expect) << "brush " << static_cast<int>(c.type);
        if (expect) EXPECT_TRUE(renderer->audioSource()->loop());
        InputInjector::TouchEnd(0, s.x, s.y);
        StepFrames(1);
        EXPECT_EQ(Playing(*renderer), nullptr) << "the release stops it";
    }
}

// The sound is started by hand, with no stroke behind it, so the release alone must stop it even
// though no part was ever active.
TEST_F(RenderingControllerTest, AMouseReleaseAnywhereStopsTheToolSound) {
    renderer->PlayOneShot(renderer->sfxs[0].audioClip, true);
    ASSERT_NE(Playing(*renderer), nullptr);
    Vector2 far = ScreenOf({0, 4.5f, 0});  // on no part
    InputInjector::TouchBegin(0, far.x, far.y);
    StepFrames(1);
    InputInjector::TouchEnd(0, far.x, far.y);
    StepFrames(1);
    EXPECT_EQ(Playing(*renderer), nullptr);
    EXPECT_EQ(input->ActivePaintable(), nullptr);
}

class ShortSoundListTest : public OldPaintTest, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        // Both lines must precede the base SetUp: it fills the sound list from soundCount, and the
        // content error is logged while it runs.
        soundCount = GetParam();
        logs.emplace();
        OldPaintTest::SetUp();
    }
    // Optional, so that capturing begins at a chosen point in SetUp and not when the fixture is
    // constructed.
    std::optional<LogCapture> logs;
};

// The strokes include tools whose sound entry is missing. The final blue stroke shows that
// painting still works after all of them.
TEST_P(ShortSoundListTest, IsAContentErrorAndEveryToolStillPaints) {
    EXPECT_EQ(logs->Count("content error"), 1);
    for (BrushType t : {BrushType::Stroke, BrushType::Pattern, BrushType::Glitter, BrushType::Spray,
                        BrushType::Eraser}) {
        brush->brushType = t;
        PaintStroke(a, Color::red());
    }
    brush->brushType = BrushType::Stroke;
    PaintStroke(a, Color::blue());
    EXPECT_EQ(Centre(a), Blue);
}
// With 0 every tool lacks its sound; with 3 stroke, pattern and glitter have theirs, while eraser
// (3) and spray (4) fall past the end.
INSTANTIATE_TEST_SUITE_P(Counts, ShortSoundListTest, ::testing::Values(0u, 3u));

TEST_F(RenderingControllerTest, GlitterDrawsExactlyThePatternStamp) {
    brush->brushType = BrushType::Pattern;
    PaintStroke(a, Color::blue());
    brush->brushType = BrushType::Glitter;
    PaintStroke(b, Color::blue());
    // Without this check two empty buffers would also compare equal.
    EXPECT_NE(Centre(a), Clear);
    EXPECT_EQ(PixelsOf(*a->Buffer()), PixelsOf(*b->Buffer()));
}

// Timeline: red starts on A at 0 s, green on B is refused at 0.5 s, and at about 1.3 s the first
// fill lands. It takes the brush colour at landing, so A turns blue.
TEST_F(RenderingControllerTest, AFillLandsAfterItsDelayInTheColourOfThatMoment) {
    brush->brushType = BrushType::Fill;
    PaintStroke(a, Color::red());
    EXPECT_FALSE(renderer->canFill());
    RunSeconds(0.5f);
    PaintStroke(b, Color::green());  // a second fill while the first waits: dropped
    brush->SetBrushColor(Color::blue());
    EXPECT_EQ(Centre(a), Clear) << "nothing lands before 1.25 s";
    RunSeconds(0.8f);
    EXPECT_TRUE(renderer->canFill());
    // Pixel (0, 0) lies well outside a centre stamp, so its colour shows that the fill covered the
    // part and was not an ordinary dab.
    EXPECT_EQ(Pixel(*a->Buffer(), 0, 0), Blue) << "the whole part, in the colour changed during the wait";
    EXPECT_EQ(Centre(b), Clear) << "the dropped fill drew nothing";
}

// The waiting fill must notice that its part is gone, log it and lift the block on new fills;
// otherwise canFill would stay false and the later fill on B would be dropped.
TEST_F(RenderingControllerTest, AFillWhosePartWentAwayDuringTheWaitDrawsNothing) {
    brush->brushType = BrushType::Fill;
    PaintStroke(a, Color::red());
    std::weak_ptr<RenderTexture> buffer = a->Buffer();
    DestroyImmediate(a->entity());
    LogCapture logs;
    RunSeconds(1.5f);
    EXPECT_EQ(logs.Count("went away before its fill landed"), 1);
    EXPECT_TRUE(renderer->canFill()) << "fills are allowed again";
    PaintStroke(b, Color::blue());
    RunSeconds(1.5f);
    EXPECT_EQ(Centre(b), Blue);
}

}  // namespace
}  // namespace old_paint_test
