// The watercolor picture, its registry, the palette and the brush on the headless host: what
// registering twice keeps, the refusal of a duplicate id, every picture following the palette,
// the dry layer's PNG, and the brush's pointer and drying rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "coloring/palettes/ColorPlateScript.h"
#include "coloring/palettes/MagniFierCaster.h"
#include "coloring/watercolor/PaintableManager.h"
#include "coloring/watercolor/PaintableSaveLoad.h"
#include "coloring/watercolor/PigmentManager.h"
#include "coloring/watercolor/WaterShaders.h"
#include "coloring/watercolor/Watercolor.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

namespace fs = std::filesystem;
using ColoringGames::Pigment;
using Watercoloring::Paintable;
using Watercoloring::PaintableManager;
namespace Shaders = ColoringGames::WaterShaders;

namespace {

class WatercolorPicture : public engine::testing::AppFixture {
protected:
    WatercolorPicture() : AppFixture(Content::Empty, DevicePanels::Answered) {}

    // A picture of a w x h sprite (2 pixels a unit) at the origin.
    static Paintable* Picture(int id, const std::string& spriteName, int w = 16, int h = 8) {
        engine::Entity* e = engine::Entity::Create(spriteName);
        e->AddComponent<engine::SpriteRenderer>()->sprite = Sprite(spriteName, w, h);
        auto* p = e->AddComponent<Paintable>();
        p->id = id;
        p->spriteMaterial = Shaders::NewMaterial(Shaders::Sprite);
        p->blendMaterial = Shaders::NewMaterial(Shaders::Blend);
        p->paintMaterial = Shaders::NewMaterial(Shaders::Paint);
        e->AddComponent<Watercoloring::PaintableSaveLoad>();
        return p;
    }
    static engine::SpritePtr Sprite(const std::string& name, int w, int h) {
        auto t = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
        t->SetPixels32(std::vector<engine::Color32>(size_t(w * h), engine::Color32{255, 255, 255, 255}));
        t->Apply(false);
        auto s = engine::Sprite::Create(t, engine::Rect(0, 0, float(w), float(h)), {0.5f, 0.5f}, 2);
        s->name = name;
        return s;
    }
    static PaintableManager* Registry() { return engine::Entity::Create("Registry")->AddComponent<PaintableManager>(); }
    static Pigment Blue() {
        Pigment p("Blue", 0, 1, {2.2f, 0.45f, 0.06f}, {0.12f, 0.12f, 0.2f});
        p.Init();
        return p;
    }
    static engine::Color& Dry(Paintable* p, int x, int y) {
        return p->DryBuffer()->GetReadRT()->colorBufferF()[x + y * p->Width()];
    }
    static std::vector<engine::RenderTexture*> Textures(Paintable* p) {
        std::vector<engine::RenderTexture*> out;
        for (auto* layer : {p->ColorBuffer(), p->WetBuffer(), p->DryBuffer(), p->RenderBuffer()})
            for (auto& t : layer->buffers) out.push_back(t.get());
        return out;
    }
};

}  // namespace

// Registering a picture again keeps its one entry and initialises it again, but keeps its eight
// layers and the dry paint in them; only a sprite of another size makes new layers, and the old
// ones are let go.
TEST_F(WatercolorPicture, RegisteringAgainKeepsTheLayersAndTheDryPaint) {
    PaintableManager* registry = Registry();
    Paintable* a = Picture(1, "A");
    int inits = 0;
    auto sub = Paintable::OnPaintableInitialized.Add([&] { ++inits; });
    ASSERT_TRUE(registry->RegisterPaintable(a));
    ASSERT_TRUE(a->IsInitialized());
    EXPECT_EQ(a->Width(), 16);
    EXPECT_EQ(a->Height(), 8);
    const std::vector<engine::RenderTexture*> first = Textures(a);
    std::vector<std::shared_ptr<engine::RenderTexture>> held;
    for (auto* layer : {a->ColorBuffer(), a->WetBuffer(), a->DryBuffer(), a->RenderBuffer()})
        for (auto& t : layer->buffers) held.push_back(t);
    Dry(a, 3, 2) = engine::Color(0.2f, 0.4f, 0.9f, 1);

    engine::LogCapture log;
    ASSERT_TRUE(registry->RegisterPaintable(a));
    EXPECT_EQ(registry->Paintables().size(), 1u);
    EXPECT_EQ(inits, 2) << "initialised once per registration";
    EXPECT_EQ(log.Count("Paintable Registered"), 0);
    EXPECT_EQ(Textures(a), first) << "a second registration made new layers";
    EXPECT_EQ(Dry(a, 3, 2), engine::Color(0.2f, 0.4f, 0.9f, 1)) << "a second registration lost the dry paint";

    a->GetComponent<engine::SpriteRenderer>()->sprite = Sprite("A", 32, 8);
    registry->RegisterPaintable(a);
    EXPECT_EQ(a->Width(), 32);
    EXPECT_EQ(a->DryBuffer()->GetReadRT()->width(), 32);
    for (auto& t : held) EXPECT_TRUE(t->wasReleased()) << "an old layer was kept";
    sub.Remove();
}

// One id, one picture: a second picture with a registered id is refused with a log line, so two
// pictures are never active together. Activation moves from picture to picture.
TEST_F(WatercolorPicture, ADuplicateIdIsRefusedAndActivationMoves) {
    PaintableManager* registry = Registry();
    auto* brush = engine::Entity::Create("Brush")->AddComponent<ColoringGames::Watercolor>();
    Paintable* a = Picture(1, "A");
    Paintable* twin = Picture(1, "Twin");
    Paintable* b = Picture(2, "B");
    engine::LogCapture log;
    EXPECT_TRUE(registry->RegisterPaintable(a));
    EXPECT_FALSE(registry->RegisterPaintable(twin));
    EXPECT_TRUE(registry->RegisterPaintable(b));
    EXPECT_EQ(log.Count("Paintable Registered - 1"), 1);
    EXPECT_EQ(log.Count("Paintable Refused - 1"), 1);
    EXPECT_FALSE(twin->IsInitialized());
    ASSERT_EQ(registry->Paintables().size(), 2u);
    EXPECT_EQ(registry->Paintables()[0].get(), a);

    // The twin is not in the list: unregistering it removes nothing, though its id is there and
    // the line is logged.
    registry->UnRegisterPaintable(twin);
    EXPECT_EQ(registry->Paintables().size(), 2u);
    EXPECT_EQ(log.Count("Paintable UnRegistered - 1"), 1);

    Paintable* told = nullptr;
    auto sub = PaintableManager::OnPaintableActivate.Add([&](Paintable* p) { told = p; });
    registry->ActivatePaintable(a);
    registry->ActivatePaintable(b);
    EXPECT_FALSE(a->IsActivated());
    EXPECT_TRUE(b->IsActivated());
    EXPECT_EQ(registry->ActivePaintable(), b);
    EXPECT_EQ(told, b);
    EXPECT_EQ(brush->ActivePaintable(), b) << "the brush paints elsewhere";
    EXPECT_EQ(log.Count("Paintable Activated - 2"), 1);

    registry->UnRegisterPaintable(a);
    EXPECT_EQ(registry->Paintables().size(), 1u);
    EXPECT_EQ(log.Count("Paintable UnRegistered - 1"), 2);
    sub.Remove();
}

// The palette: a swatch per pigment, named by its index and tinted R + T; the plate under the
// ring becomes every picture's pigment, registered or not.
TEST_F(WatercolorPicture, EveryPictureFollowsThePalette) {
    std::vector<Paintable*> pictures = {Picture(1, "A"), Picture(2, "B"), Picture(3, "C")};
    PaintableManager* registry = Registry();
    registry->RegisterPaintable(pictures[0]);

    engine::Entity* root = engine::Entity::Create<engine::RectTransform>("Palette");
    engine::Entity* pan = engine::Entity::Create<engine::RectTransform>("Pan", root->transform());
    pan->AddComponent<engine::Image>();
    pan->AddComponent<engine::Button>();
    pan->AddComponent<ColoringGames::ColorPlateScript>();
    pan->SetActive(false);
    engine::Entity* strip = engine::Entity::Create<engine::RectTransform>("Strip", root->transform());
    engine::Entity* holder = engine::Entity::Create("PaletteHolder");
    holder->SetActive(false);
    auto* palette = holder->AddComponent<ColoringGames::PigmentManager>();
    palette->pigmentLibrary = std::make_shared<ColoringGames::PigmentLibrary>(std::vector<Pigment>{
        Pigment("Yellow", 0, 1, {0.03f, 0.08f, 2.4f}, {0.15f, 0.15f, 0.1f}),
        Pigment("Rose", 1, 1, {0.06f, 1.9f, 0.5f}, {0.15f, 0.12f, 0.15f}),
        Pigment("Blue", 2, 1, {2.2f, 0.45f, 0.06f}, {0.12f, 0.12f, 0.2f})});
    palette->pigmentPreviewTemplate = pan->GetComponent<engine::Button>();
    palette->previewParent = strip->transform();
    holder->SetActive(true);

    ASSERT_EQ(palette->Buttons().size(), 3u);
    const Pigment& blue = palette->pigmentLibrary->Pigments()[2];
    for (size_t i = 0; i < 3; ++i) {
        engine::Button* b = palette->Buttons()[i].get();
        EXPECT_EQ(b->entity()->name(), std::to_string(i));
        EXPECT_EQ(b->transform()->parent(), strip->transform());
        const engine::Color c = palette->pigmentLibrary->Pigments()[i].Color;
        EXPECT_EQ(b->GetComponent<engine::Image>()->color, c);
        EXPECT_EQ(b->GetComponent<ColoringGames::ColorPlateScript>()->myColor, c);
    }
    EXPECT_NEAR(blue.Color.b, blue.Reflectance.z + blue.Transmittance.z, 1e-6f);
    EXPECT_EQ(palette->ActivePigment(), nullptr) << "a pigment chosen before the ring reported one";

    auto* plate = palette->Buttons()[2]->GetComponent<ColoringGames::ColorPlateScript>();
    ColoringGames::MagniFierCaster::OnColorPlateSelcted.Raise(plate);
    ASSERT_NE(palette->ActivePigment(), nullptr);
    EXPECT_EQ(palette->ActivePigment()->PigmentName(), "Blue");
    for (Paintable* p : pictures) {
        ASSERT_NE(p->ActivePigment(), nullptr) << p->entity()->name();
        EXPECT_EQ(p->ActivePigment()->PigmentName(), "Blue");
    }

    // A plate that is not a swatch of this palette changes nothing.
    engine::LogCapture log;
    pan->SetName("Sky");
    ColoringGames::MagniFierCaster::OnColorPlateSelcted.Raise(pan->GetComponent<ColoringGames::ColorPlateScript>());
    pan->SetName("7");
    ColoringGames::MagniFierCaster::OnColorPlateSelcted.Raise(pan->GetComponent<ColoringGames::ColorPlateScript>());
    EXPECT_EQ(palette->ActivePigment()->PigmentName(), "Blue");
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 2u);
}

// The dry layer as a PNG in the data folder, named after the picture's sprite: channels above 1
// are stored as 255 and come back as 1; a broken file, or one of another size, is refused and
// the paint kept.
TEST_F(WatercolorPicture, TheDryLayerRoundTripsThroughItsPng) {
    PaintableManager* registry = Registry();
    Paintable* a = Picture(1, "Garden");
    registry->RegisterPaintable(a);
    auto* file = a->GetComponent<Watercoloring::PaintableSaveLoad>();
    Dry(a, 0, 0) = engine::Color(1.5f, 0.5f, 0, 1);
    ASSERT_TRUE(file->SavePNG());
    const fs::path path = dataDir() / "Garden.png";
    ASSERT_TRUE(fs::exists(path));

    Dry(a, 0, 0) = engine::Color::clear();
    ASSERT_TRUE(file->LoadPNG());
    EXPECT_EQ(Dry(a, 0, 0).r, 1.0f);
    EXPECT_NEAR(Dry(a, 0, 0).g, 128 / 255.f, 1e-6f);
    EXPECT_EQ(Dry(a, 0, 0).a, 1.0f);

    // A new picture of the same name starts from the file.
    engine::Destroy(a->entity());
    StepFrames(1);
    Paintable* again = Picture(1, "Garden");
    registry->RegisterPaintable(again);
    EXPECT_EQ(Dry(again, 0, 0).r, 1.0f);

    // Outside bytes: a PNG of another size, a cut-off PNG, bytes that are no PNG at all.
    std::vector<uint8_t> small;
    const std::vector<engine::Color32> four(4, engine::Color32{9, 9, 9, 255});
    ASSERT_TRUE(engine::png::Encode(four.data(), 2, 2, true, small));
    std::vector<uint8_t> whole;
    ASSERT_TRUE(engine::ReadFile(path, whole));
    for (const std::vector<uint8_t>& bytes : {small, std::vector<uint8_t>(whole.begin(), whole.begin() + long(whole.size() / 2)),
                                              std::vector<uint8_t>(300, 0x5A)}) {
        ASSERT_TRUE(engine::WriteFileAtomic(path, bytes));
        engine::LogCapture log;
        EXPECT_FALSE(again->GetComponent<Watercoloring::PaintableSaveLoad>()->LoadPNG());
        EXPECT_EQ(Dry(again, 0, 0).r, 1.0f) << "a broken file replaced the paint";
        EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    }

    again->GetComponent<Watercoloring::PaintableSaveLoad>()->DeletePNG();
    EXPECT_FALSE(fs::exists(path));
}

// The brush: the pointer normalised over the picture and clamped at its edges, sent again only
// after a move of more than updateRate pixels; the picture dries dryTimer seconds after the last
// lift, once for a run of strokes.
TEST_F(WatercolorPicture, TheBrushSendsThePointerAndDriesOnce) {
    engine::Entity* eye = engine::Entity::Create("MainCamera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({0, 0, -10});
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;  // 76.8 window pixels a unit; the 8 x 4 unit picture spans x 204.8 .. 819.2
    PaintableManager* registry = Registry();
    Paintable* a = Picture(1, "A");
    registry->RegisterPaintable(a);
    engine::Entity* rig = engine::Entity::Create("Brush");
    auto* brush = rig->AddComponent<ColoringGames::Watercolor>();
    brush->paintMaterial = a->paintMaterial;
    brush->colorizeMaterial = Shaders::NewMaterial(Shaders::Colorize);
    brush->updateRate = 10;
    brush->dryTimer = 1;
    registry->ActivatePaintable(a);
    a->OnPigmentSelected(Blue());

    auto sent = [&] { return a->paintMaterial->GetVector("_MousePos"); };
    engine::InputInjector::MouseMove(512, 384);
    engine::InputInjector::MouseButton(0, true);
    StepFrames(1);
    EXPECT_NEAR(sent().x, 0.5f, 1e-4f);
    EXPECT_NEAR(sent().y, 0.5f, 1e-4f);
    EXPECT_TRUE(brush->IsPainting());
    // Each move is from the last position sent.
    struct Move { float x, expect; };
    for (const Move& m : {Move{520, 0.5f}, Move{524, (524 - 204.8f) / 614.4f}, Move{204.8f, 0}, Move{1000, 1}, Move{100, 0}}) {
        engine::InputInjector::MouseMove(m.x, 384);
        StepFrames(1);
        EXPECT_NEAR(sent().x, m.expect, 1e-3f) << "pointer at " << m.x;
    }
    EXPECT_FALSE(Shaders::IsEmpty(a->WetRect())) << "the held brush laid no paint";

    engine::LogCapture log;
    engine::InputInjector::MouseButton(0, false);
    StepFrames(1);
    EXPECT_EQ(sent(), (engine::Vector4{-1, -1, -1, -1}));
    RunSeconds(0.5f);
    engine::InputInjector::MouseButton(0, true);  // again before it dried
    StepFrames(2);
    engine::InputInjector::MouseButton(0, false);
    RunSeconds(0.9f);
    EXPECT_EQ(log.Count("Fixed Wet Layer"), 0) << "dried before dryTimer after the last lift";
    RunSeconds(0.2f);
    EXPECT_EQ(log.Count("Fixed Wet Layer"), 1);
    EXPECT_TRUE(Shaders::IsEmpty(a->WetRect()));
    RunSeconds(2);
    EXPECT_EQ(log.Count("Fixed Wet Layer"), 1) << "a dry picture dried again";
    EXPECT_EQ(Dry(a, 8, 4).a, 1) << "nothing dried into the dry layer";
}
