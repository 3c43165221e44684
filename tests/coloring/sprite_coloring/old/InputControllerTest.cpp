/*
 * Sends injected touches through the input controller and observes the results elsewhere: one-shot
 * sounds counted in the mixer, and paint in the part's buffer. The fixture adds an audio entity to
 * the paint page, since the bucket sound comes from the common sounds of the plugin manager.
 */
#include "OldPaintFixture.h"
#include "app/framework/AudioHandler.h"
#include "app/framework/PluginManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace old_paint_test {
namespace {

using VazeDuzOzadiv::CommonSound;
using VazeDuzOzadiv::PluginManager;

class InputControllerTest : public OldPaintTest {
protected:
    // The base page is built first; the audio entity is then added and one frame run before a test
    // begins.
    void SetUp() override {
        OldPaintTest::SetUp();
        Entity* e = Entity::Create("PluginManager");
        pm = e->AddComponent<PluginManager>();
        e->AddComponent<AudioSource>()->SetLoop(true);
        e->AddComponent<AudioSource>();
        audio = e->AddComponent<VazeDuzOzadiv::AudioHandler>();
        pm->commonSounds = {{CommonSound::FillBucket, Tone("bucket")}};
        StepFrames(1);
    }
    // Counts one-shots on the channel of the handler's sound source, so the renderer's looping
    // tool sounds on its own source are not included.
    int BucketSounds() const { return engine::audio::GetMixer().OneShotCount(audio->soundsSource()->channel()); }

    PluginManager* pm = nullptr;
    VazeDuzOzadiv::AudioHandler* audio = nullptr;
};

// The sound needs both the fill brush and a part under the touch; the other two cases each remove
// one of these.
TEST_F(InputControllerTest, TheBucketSoundsOnceWhenAFillStrokeStartsOnAPart) {
    struct Case { const char* what; BrushType type; Vector3 at; int sounds; };
    for (const Case& c : std::vector<Case>{{"a fill on a part", BrushType::Fill, APosition, 1},
                                           {"a stroke on a part", BrushType::Stroke, APosition, 0},
                                           {"a fill on no part", BrushType::Fill, {0, 4.5f, 0}, 0}}) {
        audio->soundsSource()->Stop();
        // 1.5 s is longer than the 1.25 s fill delay, so a fill left pending by one case cannot
        // interfere with the next.
        RunSeconds(1.5f);  // any fill of the last case lands
        brush->brushType = c.type;
        Vector2 s = ScreenOf(c.at), moved = ScreenOf(c.at + Vector3{0.5f, 0, 0});
        InputInjector::TouchBegin(0, s.x, s.y);
        StepFrames(1);
        InputInjector::TouchMove(0, moved.x, moved.y);
        StepFrames(1);
        // Checked after a move with the finger still down, so a sound repeated on the move would
        // make the count 2.
        EXPECT_EQ(BucketSounds(), c.sounds) << c.what << ": once, at touch-down";
        InputInjector::TouchEnd(0, moved.x, moved.y);
        StepFrames(1);
        EXPECT_EQ(input->ActivePaintable(), nullptr) << c.what;
    }
}

// With steps at 10, a move of 25 pixels splits into 3 intervals of 8.33.
TEST_F(InputControllerTest, AMoveQueuesAStampEveryStepsPixelsDrawnInTheSameFrame) {
    Vector2 s = ScreenOf(APosition);
    InputInjector::TouchBegin(0, s.x, s.y);
    StepFrames(1);
    InputInjector::TouchMove(0, s.x + 25, s.y);
    StepFrames(1);
    EXPECT_TRUE(input->Points().empty()) << "the renderer drew and emptied the queue this frame";
    // Stamps at 0, 8.33 and 16.67 pixels from the press: paint reaches right of the first stamp.
    const RenderTexture& buf = *a->Buffer();
    int painted = 0;
    // Row 10 runs through the middle of the 20-pixel-high buffer, where the stamps land. One stamp
    // is about 6 pixels wide, so a count above 6 needs a second stamp.
    for (int x = 0; x < buf.width(); ++x) painted += Pixel(buf, x, 10).a > 0 ? 1 : 0;
    EXPECT_GT(painted, 6) << "more than the one stamp of the press";
    InputInjector::TouchEnd(0, s.x + 25, s.y);
    StepFrames(1);
}

}  // namespace
}  // namespace old_paint_test
