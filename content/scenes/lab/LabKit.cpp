#include "content/scenes/lab/LabKit.h"

#include "coloring/palettes/MagniFierCaster.h"
#include "coloring/sprite_coloring/BrushMaterials.h"
#include "coloring/sprite_coloring/old/FillEffectScaler.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/CanvasCamera.h"
#include "content/scenes/lab/PlateSnap.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace content::lab {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float PixelsPerUnit = 100;
constexpr float ReferenceHalfHeight = 768;
// The paper's layer: strokes and the fill look for the part to paint only there.
constexpr int ColorObjectLayer = 8;
// Sorting of the world art: sky, paper, frame.
constexpr int SkyOrder = -10, PaperOrder = -5, FrameOrder = 10;
// Covers up to a 16:9 window's view of the reference screen (the canvas keeps its height there),
// raised so the hub's corner stars, which would sit behind the back and undo buttons, lie above
// the window; the lab's own stars take their place where no control is.
constexpr float SkyScale = 1.35f;
constexpr Vector2 SkyCentre{0, 250};
struct Star {
    Vector2 at;
    float scale;
    engine::Color color;
};
// Between the back button and the title, between the title and undo, and beside the last tool.
const Star Stars[] = {
    {{-640, 650}, 0.9f, {1.0f, 0.824f, 0.247f, 1}},
    {{450, 690}, 0.7f, {1.0f, 0.576f, 0.745f, 1}},
    {{600, 610}, 0.5f, {0.561f, 0.941f, 0.847f, 1}},
    {{900, -720}, 0.6f, {1, 1, 1, 1}},
};
// The palette sampler reads each plate 50 px right and up from its lower-left corner.
constexpr int PlateSampleOffset = 50;
// The growing blob of the bucket fill.
constexpr const char* FillEffectKey = "BrushLabFillEffect";
constexpr float FillBlobStartScale = 0.3f;
constexpr float FillBlobSeconds = 1.4f;
// The tool sounds, in the renderer's order: stroke, pattern, glitter, eraser, spray.
const char* const ToolSounds[] = {"paintbrush", "patterncolor", "glitterpen", "eraser", "paintspray"};
const brush::BrushType ToolSoundTypes[] = {brush::BrushType::Stroke, brush::BrushType::Pattern,
                                         brush::BrushType::Glitter, brush::BrushType::Eraser,
                                         brush::BrushType::Spray};

Vector3 World(Vector2 referencePixels) { return {referencePixels.x / PixelsPerUnit, referencePixels.y / PixelsPerUnit, 0}; }

engine::SpriteRenderer* MakeSprite(const std::string& name, const engine::SpritePtr& sprite, Vector2 at, int order) {
    engine::Entity* e = engine::Entity::Create(name);
    e->transform()->SetPosition(World(at));
    auto* r = e->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return r;
}

engine::SpritePtr WhitePaper(Vector2 size) {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    auto tex = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
    tex->SetPixels32(std::vector<engine::Color32>(size_t(w) * size_t(h), engine::Color32{255, 255, 255, 255}));
    tex->Apply();
    engine::SpritePtr s = engine::Sprite::Create(tex, {0, 0, size.x, size.y}, {0.5f, 0.5f}, PixelsPerUnit);
    if (s) s->name = "Paper";
    return s;
}
}  // namespace

engine::SpriteRenderer* MakeLabSky(const std::string& name, float pixelsPerUnit) {
    // The art is drawn at PixelsPerUnit; a world of another scale grows it to match.
    const float grow = PixelsPerUnit / pixelsPerUnit;
    auto place = [&](engine::SpriteRenderer* r, Vector2 at, float scale) {
        r->transform()->SetPosition({at.x / pixelsPerUnit, at.y / pixelsPerUnit, 0});
        r->transform()->SetLocalScale({scale * grow, scale * grow, 1});
        return r;
    };
    engine::SpriteRenderer* sky = place(
        MakeSprite(name + "Sky", kit::LoadSprite("Assets/Sprites/Hub/HubBackgroundMain.png"), {}, SkyOrder), SkyCentre,
        SkyScale);
    const engine::SpritePtr star = kit::LoadSprite("Assets/Sprites/Effects/TouchStar.png");
    for (const Star& s : Stars) place(MakeSprite(name + "Star", star, {}, SkyOrder + 1), s.at, s.scale)->color = s.color;
    return sky;
}

LabWorld MakeLabSkyWorld(const std::string& name) {
    LabWorld world;
    engine::Entity* camEntity = engine::Entity::Create("Main Camera");
    camEntity->tag = "MainCamera";
    camEntity->transform()->SetPosition({0, 0, -10});
    auto* cam = camEntity->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = ReferenceHalfHeight / PixelsPerUnit;
    cam->backgroundColor = engine::Color(0xEA / 255.f, 0xF6 / 255.f, 0xFF / 255.f, 1);
    world.camera = cam;

    // The camera keeps the sky over the whole view, however wide or tall the window.
    auto* follow = camEntity->AddComponent<CanvasCamera>();
    follow->fit = CanvasCamera::Fit::SceneSize;
    follow->backdrop = MakeLabSky(name, PixelsPerUnit);
    return world;
}

LabWorld MakeLabWorld(const std::string& name, Vector2 centre, Vector2 paperSize) {
    LabWorld world = MakeLabSkyWorld(name);
    MakeSprite(name + "Frame", kit::LoadSprite("Assets/Sprites/Palette/CanvasFrame.png"), centre, FrameOrder);
    world.paper = MakeSprite(name + "Paper", WhitePaper(paperSize), centre, PaperOrder)->entity();
    return world;
}

namespace {
void RegisterFillEffect() {
    engine::Templates::Register(FillEffectKey, [](engine::Entity& root) {
        root.transform()->SetLocalScale({FillBlobStartScale, FillBlobStartScale, 1});
        auto* r = root.AddComponent<engine::SpriteRenderer>();
        r->sprite = kit::LoadSprite("Assets/Sprites/Effects/FillBlob.png");
        r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        // Gone soon after the fill lands, so the next stroke shows at once.
        root.AddComponent<ColoringGames::FillEffectScaler>()->destroyDelay = FillBlobSeconds;
    });
}
}  // namespace

PaintRig MakePaintRig(const LabWorld& world) {
    PaintRig rig;
    LearnToDraw::SpriteColoring::Scripts::RegisterBrushShaders();  // the older engine paints with them too
    RegisterFillEffect();
    if (world.paper) {
        world.paper->layer = ColorObjectLayer;
        rig.paintable = world.paper->AddComponent<brush::Paintable>();
    }
    engine::Entity* fillEntity = engine::Entity::Create("FillEffectManager");
    auto* fill = fillEntity->AddComponent<ColoringGames::FillEffectManager>();
    fill->raycastLayer = 1 << ColorObjectLayer;
    fill->fillEffectPref = FillEffectKey;
    rig.fill = fill;

    // Fields first: the controllers read each other when they are created.
    engine::Entity* e = engine::Entity::Create("PaintCamera");
    e->SetActive(false);
    auto* cam = e->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->cullingMask = 0;
    cam->clearFlags = engine::CameraClearFlags::Nothing;
    cam->depth = -1;  // before the main camera, which then shows the fresh paint
    // Stamps sit at z = its orthographic size and mirror stamps at z = 0: both in front of it.
    e->transform()->SetPosition({0, 0, -10});
    e->AddComponent<engine::AudioSource>();
    auto* brushes = e->AddComponent<brush::BrushController>();
    auto* input = e->AddComponent<brush::InputController>();
    auto* renderer = e->AddComponent<brush::RenderingController>();
    auto* history = e->AddComponent<brush::HistoryController>();
    namespace shaders = LearnToDraw::SpriteColoring::Scripts;
    brushes->brushTexture = kit::LoadSprite("Assets/Sprites/Brushes/BrushSoftRound.png");
    brushes->patternTexture = kit::LoadSprite("Assets/Sprites/Patterns/PatternDots.png");
    brushes->sprayTexture = kit::LoadSprite("Assets/Sprites/Brushes/BrushSpraySpeckle.png");
    brushes->brushMat = shaders::NewBrushMaterial();
    brushes->patternMat = shaders::NewPatternMaterial();
    brushes->SprayMat = shaders::NewBrushMaterial();
    brushes->inputController = input;
    input->steps = 6;
    input->layer = 1 << ColorObjectLayer;
    history->inputController = input;
    renderer->inputController = input;
    renderer->brushController = brushes;
    renderer->fillMang = fill;
    for (size_t i = 0; i < std::size(ToolSounds); ++i)
        renderer->sfxs.push_back(
            {ToolSoundTypes[i], kit::Load<engine::AudioClip>(std::string("Assets/Audio/SFX/") + ToolSounds[i] + ".wav")});
    e->SetActive(true);

    rig.brushController = brushes;
    rig.inputController = input;
    rig.renderingController = renderer;
    rig.history = history;
    return rig;
}

void FollowCanvas(const LabWorld& world, engine::RectTransform* canvas) { FollowCanvas(world.camera.get(), canvas); }

void FollowCanvas(engine::Camera* camera, engine::RectTransform* canvas) {
    if (!camera) return;
    auto* follow = camera->entity()->GetOrAddComponent<CanvasCamera>();
    follow->fit = CanvasCamera::Fit::CanvasUnits;
    follow->scaler = canvas->entity()->GetComponent<engine::CanvasScaler>();
    follow->pixelsPerUnit = ReferenceHalfHeight / camera->orthographicSize;
}

void MakeTitle(engine::RectTransform* canvas, const std::string& title) {
    engine::Image* ribbon = kit::MakeImage(canvas, "TitleRibbon", kit::LoadSprite("Assets/Sprites/UI/Ribbon.png"),
                                           kit::Top, {-110, -96}, {760, 180});
    kit::MakeText(ribbon->transform(), "Title", title, 68, kit::Centre, {0, 18}, {620, 110}, engine::Color::white());
}

std::vector<engine::Color> PlateColors(const std::string& atlasAddress, int count) {
    std::vector<engine::Color> out;
    for (int i = 0; i < count; ++i) {
        engine::SpritePtr s = kit::AtlasSprite(atlasAddress, std::to_string(i));
        auto tex = s ? std::dynamic_pointer_cast<engine::Texture2D>(s->texture()) : nullptr;
        if (!tex) break;
        const engine::Rect r = s->textureRect();
        out.push_back(tex->GetPixel(static_cast<int>(r.x) + PlateSampleOffset, static_cast<int>(r.y) + PlateSampleOffset));
    }
    return out;
}

engine::ScrollRect* MakeStripView(engine::RectTransform* canvas, const std::string& name, Vector2 anchor, Vector2 centre,
                                  float height) {
    engine::Image* backing = kit::MakeImage(canvas, name, kit::LoadSprite("Assets/Sprites/Palette/PaletteStrip.png"),
                                            anchor, centre, {240, height});
    engine::RectTransform* viewport =
        kit::MakeRect(backing->transform(), "Viewport", kit::Centre, {0, 4}, {200, StripViewHeight(height)});
    // An invisible graphic, so a drag anywhere on the strip scrolls it.
    auto* catcher = viewport->entity()->AddComponent<engine::Image>();
    catcher->color = engine::Color(1, 1, 1, 0);
    viewport->entity()->AddComponent<engine::RectMask2D>();
    auto* scroll = viewport->entity()->AddComponent<engine::ScrollRect>();
    scroll->viewport = viewport;
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    return scroll;
}

PlateColumn MakePlateColumn(engine::RectTransform* canvas, const std::string& name, Vector2 centre, float height,
                            int count) {
    PlateColumn column;
    column.scroll = MakeStripView(canvas, name, kit::Centre, centre, height);
    engine::RectTransform* viewport = column.scroll->viewport.get();
    column.strip = viewport->parent()->entity();
    // Room above the first plate and below the last, so each can reach the ring in the middle.
    column.pad = StripViewHeight(height) / 2 - PlatePitch / 2;
    const float contentHeight = 2 * column.pad + PlatePitch * static_cast<float>(count);
    column.content = kit::MakeRect(viewport, "Content", kit::Top, {0, 0}, {200, contentHeight});
    column.content->SetPivot({0.5f, 1});
    column.scroll->content = column.content;
    auto* snap = viewport->entity()->AddComponent<PlateSnap>();
    snap->scroll = column.scroll;
    snap->pitch = PlatePitch;
    snap->count = count;
    return column;
}

engine::Entity* MakePlateStrip(engine::RectTransform* canvas, const std::string& name, Vector2 centre, float height,
                               const std::vector<Plate>& plates, int first) {
    PlateColumn column = MakePlateColumn(canvas, name, centre, height, static_cast<int>(plates.size()));
    column.content->SetAnchoredPosition({0, PlatePitch * static_cast<float>(first)});
    for (size_t i = 0; i < plates.size(); ++i) {
        const Plate& p = plates[i];
        engine::Image* img = kit::MakeImage(column.content, std::to_string(i), p.art, kit::Top,
                                            {0, -(column.pad + PlatePitch * (static_cast<float>(i) + 0.5f))}, {160, 176});
        img->raycastTarget = true;  // the ring looks for plates through the UI
        auto* plate = img->entity()->AddComponent<ColoringGames::ColorPlateScript>();
        plate->myPallateType = p.type;
        plate->Init(p.color, p.sprite);
    }
    return column.strip;
}

engine::Entity* MakeMagnifier(engine::RectTransform* canvas, Vector2 centre, Vector2 anchor) {
    engine::Image* ring = kit::MakeImage(canvas, "MagnifierRing", kit::LoadSprite("Assets/Sprites/Palette/MagnifierRing.png"),
                                         anchor, {centre.x, centre.y + 4}, {240, 240});
    ring->entity()->SetActive(false);
    // The ring's place is in the canvas's world, screen pixels: a camera over those finds it.
    engine::Entity* eye = engine::Entity::Create("MagnifierCamera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* eyeCam = eye->AddComponent<engine::Camera>();
    eyeCam->orthographic = true;
    eyeCam->cullingMask = 0;
    eyeCam->clearFlags = engine::CameraClearFlags::Nothing;
    eyeCam->depth = -2;
    eye->AddComponent<CanvasCamera>()->fit = CanvasCamera::Fit::ScreenPixels;
    auto* caster = ring->entity()->AddComponent<ColoringGames::MagniFierCaster>();
    caster->m_Raycaster = canvas->entity()->GetComponent<engine::CanvasRaycaster>();
    caster->m_EventSystem = engine::EventSystem::current();
    caster->cam = eye->GetComponent<engine::Camera>();
    ring->entity()->SetActive(true);
    return ring->entity();
}

engine::Button* MakeUndoButton(engine::RectTransform* canvas, const PaintRig& rig) {
    engine::Button* b = kit::MakeButton(canvas, "UndoButton", kit::LoadSprite("Assets/Sprites/UI/UndoButton.png"),
                                        kit::TopRight, {-150, -130});
    engine::Ref<brush::HistoryController> history = rig.history;
    b->onClick.AddBound([history] {
        if (history) history->Undo();
    });
    return b;
}

}  // namespace content::lab
