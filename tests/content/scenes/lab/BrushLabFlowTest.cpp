// The painting lab games end to end on the headless host: reached by taps from the home screen,
// painted by scripted strokes with every tool, undone, and left by the back button.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "app/framework/PluginManager.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "content/Content.h"
#include "content/scenes/lab/BrushCanvasPanel.h"
#include "content/scenes/lab/LabKit.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "engine/assets/Catalog.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfig.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Screenshot.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/Settings.h"
#include "engine/gfx/scene/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPickerPanel.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/ServicesManager.h"
#include "tests/BakedContent.h"
#include "tests/content/scenes/lab/LabFlowFixture.h"

namespace fs = std::filesystem;
using VazeDuzOzadiv::PluginManager;
using content::lab::brush::BrushType;

namespace {

using BrushLabFlow = LabFlowFixture;

// A drag across the window from a to b over frames frames, then a few frames to settle.
void Stroke(engine::HeadlessHost& host, engine::Vector2 a, engine::Vector2 b, int frames = 12) {
    engine::InputInjector::Drag(a, b, frames);
    host.RunFrames(frames + 4);
}

std::vector<engine::Color32> Pixels(const engine::RenderTexture& t) {
    const engine::Color32* p = t.colorBuffer8();
    return p ? std::vector<engine::Color32>(p, p + size_t(t.width()) * size_t(t.height())) : std::vector<engine::Color32>{};
}

int Changed(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(BrushLabFlow, EveryBrushPaintsTheCanvasUndoesAndGoesBack) {
    OpenLabGame("Brush Canvas");
    auto* paintable = engine::FindFirst<content::lab::brush::Paintable>();
    ASSERT_NE(paintable, nullptr);
    ASSERT_TRUE(paintable->Buffer());
    const engine::RenderTexture& buffer = *paintable->Buffer();
    Shot("brush-canvas-start");

    // The paper on a 4:3 window: centred at (-110, 40) of the reference screen, at half size; its
    // buffer holds the paper's 1380 x 900 pixels, two for each window pixel.
    const engine::Vector2 centre{WindowW / 2.f - 55, WindowH / 2.f + 20};
    auto bufferRow = [&](float windowY) { return int((windowY - (centre.y - 225)) * 2); };
    auto* renderer = engine::FindFirst<content::lab::brush::RenderingController>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->audioSource(), nullptr);
    // along: the paint lies along the stroke's row (the others paint elsewhere or everywhere).
    struct Case { const char* tool; BrushType type; const char* sound; bool along; };
    int row = 0;
    for (const Case& c : {Case{"ToolStroke", BrushType::Stroke, "paintbrush", true},
                          Case{"ToolMarker", BrushType::Marker, nullptr, true},
                          Case{"ToolSpray", BrushType::Spray, "paintspray", false},
                          Case{"ToolPattern", BrushType::Pattern, "patterncolor", true},
                          Case{"ToolGlitter", BrushType::Glitter, "glitterpen", true},
                          Case{"ToolMirror", BrushType::Mirror, nullptr, false},
                          Case{"ToolEraser", BrushType::Eraser, "eraser", true},
                          Case{"ToolFill", BrushType::Fill, nullptr, false},
                          Case{"ToolClear", BrushType::Clear, nullptr, false}}) {
        SCOPED_TRACE(c.tool);
        Tap(c.tool);
        auto* panel = engine::FindFirst<content::lab::BrushCanvasPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->tool(), c.type);
        const std::vector<engine::Color32> before = Pixels(buffer);
        // The eraser goes back over the first stroke's row.
        const float y = c.type == BrushType::Eraser ? centre.y + 180 : centre.y + 180 - 50 * float(row++);
        engine::InputInjector::Drag({centre.x - 260, y}, {centre.x + 260, y}, 12);
        host.RunFrames(8);
        auto* source = renderer->audioSource();
        if (c.sound) {
            EXPECT_TRUE(source->isPlaying()) << "the tool is not heard while it paints";
            EXPECT_EQ(source->clip() ? source->clip()->name() : "", c.sound);
        } else {
            EXPECT_FALSE(source->isPlaying());
        }
        host.RunFrames(8);
        EXPECT_FALSE(source->isPlaying()) << "the tool's sound outlives the stroke";
        if (c.type == BrushType::Fill) host.RunSeconds(1.5f);  // the fill lands after its effect
        const std::vector<engine::Color32> after = Pixels(buffer);
        EXPECT_GT(Changed(before, after), 1000) << "the stroke left no paint";
        if (c.along) {
            // The middle third of the stroke's row, 40 pixels up and down (a stamp is about 90 high;
            // a pattern's motifs leave gaps).
            const int r = bufferRow(y), w = buffer.width();
            int hit = 0;
            for (int by = r - 40; by <= r + 40; ++by)
                for (int bx = w / 3; bx < 2 * w / 3; ++bx) {
                    const size_t i = size_t(bx) + size_t(by) * size_t(w);
                    hit += (before[i].r != after[i].r || before[i].a != after[i].a) ? 1 : 0;
                }
            EXPECT_GT(hit, w / 3 * 81 / 10) << "less than a tenth of the stroke's path changed";
        }
        Shot(std::string("brush-canvas-") + c.tool);
    }

    // Undo takes the last stroke (the clear) back.
    const std::vector<engine::Color32> cleared = Pixels(buffer);
    Tap("UndoButton");
    host.RunFrames(3);
    EXPECT_GT(Changed(cleared, Pixels(buffer)), 1000);

    Back();
    EXPECT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
}

namespace {
// The plate of the active strip whose rect holds the ring's centre.
ColoringGames::ColorPlateScript* PlateUnderRing() {
    engine::Entity* ring = engine::FindEntity("MagnifierRing");
    if (!ring) return nullptr;
    const engine::Vector3 c = ring->transform()->position();
    for (engine::Entity* e : engine::World::AllEntities()) {
        auto* plate = e->activeInHierarchy() ? e->GetComponent<ColoringGames::ColorPlateScript>() : nullptr;
        if (!plate) continue;
        engine::Vector3 k[4];
        static_cast<engine::RectTransform*>(e->transform())->GetWorldCorners(k);
        if (c.x >= k[0].x && c.x <= k[2].x && c.y >= k[0].y && c.y <= k[2].y) return plate;
    }
    return nullptr;
}
}  // namespace

// The ring, not a tap, chooses: whatever plate rests under it is the brush's colour, pattern or
// glitter, and each tool brings its own strip.
TEST_F(BrushLabFlow, ThePlateUnderTheRingChoosesColourPatternAndGlitter) {
    OpenLabGame("Brush Canvas");
    auto* brushes = engine::FindFirst<content::lab::brush::BrushController>();
    ASSERT_NE(brushes, nullptr);
    host.RunSeconds(0.5f);
    ColoringGames::ColorPlateScript* first = PlateUnderRing();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->entity()->name(), "0");
    EXPECT_EQ(brushes->brushColor, first->myColor);

    // Scroll the colour strip up by about two plates, slowly, and let it rest.
    engine::Entity* ring = engine::FindEntity("MagnifierRing");
    const engine::Vector3 r = ring->transform()->position();
    engine::InputInjector::Drag({r.x, r.y - 120}, {r.x, r.y + 50}, 40);
    host.RunSeconds(2);
    ColoringGames::ColorPlateScript* chosen = PlateUnderRing();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, first);
    EXPECT_EQ(brushes->brushColor, chosen->myColor);
    Shot("brush-canvas-scrolled");

    struct Case { const char* tool; const char* strip; bool white; };
    for (const Case& c : {Case{"ToolPattern", "PatternStrip", false}, Case{"ToolGlitter", "GlitterStrip", true}}) {
        SCOPED_TRACE(c.tool);
        Tap(c.tool);
        host.RunSeconds(0.5f);
        for (const char* strip : {"ColorStrip", "PatternStrip", "GlitterStrip"}) {
            engine::Entity* e = engine::FindEntity(strip);  // inactive strips are not found
            EXPECT_EQ(e != nullptr, std::string(strip) == c.strip) << strip;
        }
        ColoringGames::ColorPlateScript* plate = PlateUnderRing();
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(brushes->patternTexture, plate->mySprite);
        EXPECT_EQ(brushes->brushColor, c.white ? engine::Color::white() : plate->myColor);
    }
    Tap("ToolStroke");
    host.RunFrames(2);
    EXPECT_EQ(brushes->brushColor, chosen->myColor) << "the colour strip keeps its choice";
}

namespace {
std::vector<engine::LineRenderer*> Lines() {
    std::vector<engine::LineRenderer*> out;
    engine::Entity* head = engine::FindEntity("Lines");
    if (!head) return out;
    for (engine::Entity* e : engine::World::AllEntities())
        if (auto* lr = e->GetComponent<engine::LineRenderer>(); lr && e->transform()->IsChildOf(head->transform()))
            out.push_back(lr);
    return out;
}
engine::Color32 FramePixel(const engine::RenderTexture& frame, engine::Vector2 p) {
    return frame.colorBuffer8()[size_t(p.x) + size_t(p.y) * size_t(frame.width())];
}
}  // namespace

TEST_F(BrushLabFlow, TheLineBrushDrawsLinesAndCirclesInThePickedColour) {
    OpenLabGame("Line Brush");
    const engine::Vector2 centre{WindowW / 2.f - 55, WindowH / 2.f + 20};
    const engine::Color32 paper = FramePixel(*frame, centre);

    // A stroke is one line with a point a frame, capped by dots, drawn on the paper.
    Stroke(host, {centre.x - 200, centre.y - 150}, {centre.x + 200, centre.y - 150}, 20);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]->entity()->name(), "p1");
    EXPECT_GE(Lines()[0]->positionCount(), 20);
    const engine::Color32 inked = FramePixel(*frame, {centre.x, centre.y - 150});
    EXPECT_NE(inked.r, paper.r);
    Shot("line-brush-line");

    // Circle mode: the first tap is the centre, the second a point on the rim.
    Tap("ToolCircle");
    engine::InputInjector::Tap(centre);
    host.RunFrames(3);
    engine::InputInjector::Tap({centre.x + 120, centre.y});
    host.RunSeconds(7);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1]->positionCount(), 362);
    const engine::Color32 rim = FramePixel(*frame, {centre.x, centre.y + 120});
    EXPECT_NE(rim.r, paper.r) << "the circle passes 120 px above its centre";
    Shot("line-brush-circle");

    // A colour from the picker: lines drawn afterwards have it, the earlier ones keep theirs.
    Tap("ToolLine");
    Tap("ToolPalette");
    auto* picker = engine::FindFirst<engine::ColorPickerPanel>();
    ASSERT_NE(picker, nullptr);
    host.RunFrames(2);
    ASSERT_TRUE(picker->built());
    Shot("line-brush-picker");
    engine::Vector3 sq[4];
    static_cast<engine::RectTransform*>(picker->square()->transform())->GetWorldCorners(sq);
    engine::InputInjector::Tap({sq[0].x + (sq[2].x - sq[0].x) * 0.9f, sq[0].y + (sq[2].y - sq[0].y) * 0.9f});
    host.RunFrames(3);
    const engine::Color chosen = picker->color();
    Tap(Centre(picker->okButton()));
    host.RunSeconds(0.5f);
    EXPECT_FALSE(picker->entity()->activeInHierarchy());
    const size_t before = Lines().size();
    Stroke(host, {centre.x - 200, centre.y + 180}, {centre.x + 200, centre.y + 180}, 20);
    ASSERT_EQ(Lines().size(), before + 1) << "one line for the stroke, none for the picker's taps";
    auto colorOf = [](engine::LineRenderer* lr) { return lr->sharedMaterials.at(0)->color(); };
    EXPECT_EQ(colorOf(Lines().back()), chosen);
    EXPECT_NE(colorOf(Lines().front()), chosen);
    Shot("line-brush-colour");

    Tap("ToolClear");
    host.RunFrames(3);
    EXPECT_TRUE(Lines().empty());

    Back();
    EXPECT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
}
