// content/scenes/SceneKit.cpp
#include "content/scenes/SceneKit.h"
#include <map>
#include <memory>
#include <vector>
#include "engine/anim/TransformTweens.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reset.h"
#include "engine/core/Scene.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/text/Font.h"

namespace content::kit {

using engine::Vector2;
using engine::Vector3;

namespace {
// Atlases by catalog address, with the art scale they were decoded at (a resized window wants them
// again at its own). The catalog may name other files after a reset, so they go with it.
struct CachedAtlas {
    std::shared_ptr<engine::SpriteAtlas> atlas;
    // The art scale at decode time. AtlasSprite compares it for exact equality, so even a small
    // change of scale makes the entry stale.
    float scale = 0;
};
std::map<std::string, CachedAtlas> g_atlases;
// Defined after the map, so the map already exists when this registers and is destroyed after it.
const engine::ResetEntry reset{"content.kit.atlases", engine::ResetPhase::Services, [] { g_atlases.clear(); }};
}  // namespace

std::optional<engine::AssetLocation> detail::Locate(const std::string& address) {
    std::optional<engine::AssetLocation> loc = engine::Catalog::Find(address);
    // An absent address is reported here and passed on as an empty optional, which Load turns into
    // null without a second message.
    if (!loc) engine::Log::Error(engine::Str("content missing from the catalog: ", address));
    return loc;
}

engine::SpritePtr AtlasSprite(const std::string& atlasAddress, const std::string& name) {
    // Looking up a new address inserts an empty entry, which the test below treats as not loaded.
    // A failed load leaves the pointer null as well, so the next request for that address tries
    // again.
    CachedAtlas& cached = g_atlases[atlasAddress];
    const float scale = engine::gfx::ArtLoadScale();
    if (!cached.atlas || cached.scale != scale) {
        cached.atlas = nullptr;  // the old one goes before the new one is decoded
        cached.atlas = Load<engine::SpriteAtlas>(atlasAddress);
        cached.scale = scale;
    }
    const std::shared_ptr<engine::SpriteAtlas>& atlas = cached.atlas;
    // Load has reported the failure by now, so this stays silent; only a missing sprite name needs
    // its own message below.
    if (!atlas) return nullptr;
    engine::SpritePtr s = atlas->GetSprite(name);
    if (!s) engine::Log::Error(engine::Str("atlas ", atlasAddress, " has no sprite ", name));
    return s;
}

engine::RectTransform* MakeCanvas(const std::string& name, int sortingOrder, engine::Transform* parent,
                                  Touches touches) {
    engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name, parent);
    auto* canvas = e->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = e->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {ReferenceWidth, ReferenceHeight};
    // Expand uses the smaller of the two ratios. A 2048 x 1152 window gives 1 across and 0.75
    // down, so the scale is 0.75 and the canvas measures about 2731 x 1536 units: the extra room
    // appears at the sides.
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    // Without a raycaster no graphic on the canvas can be hit, so PassThrough lets touches reach
    // what lies below, whatever raycastTarget says on its images.
    if (touches == Touches::Taken) e->AddComponent<engine::CanvasRaycaster>();
    // The scale alone would leave the rect at the window's pixel size until the first frame.
    canvas->UpdateRect();
    return static_cast<engine::RectTransform*>(e->transform());
}

void EnsureEventSystem() {
    // The system made by an earlier scene is still current here, because it is kept across loads,
    // so later builders leave at this test.
    if (engine::EventSystem::current()) return;
    engine::Entity* e = engine::Entity::Create("EventSystem");
    e->AddComponent<engine::EventSystem>();
    engine::SceneManager::DontDestroyOnLoad(e);
}

engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name, Vector2 anchor, Vector2 position,
                                Vector2 size) {
    engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(e->transform());
    // With both anchors on one point the size delta is the plain size and the anchored position is
    // an offset from that point. On stretched anchors the same two values would mean something
    // else.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::RectTransform* MakeStretched(engine::Transform* parent, const std::string& name) {
    engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(e->transform());
    rt->StretchToParent();
    return rt;
}

namespace {
// The common start of every image in the kit. Touches are off by default, so a caller that wants
// them must turn raycastTarget on after this returns.
engine::Image* AddImage(engine::RectTransform* rt, const engine::SpritePtr& sprite) {
    auto* image = rt->entity()->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    // The border belongs to the sprite, so the sprite has to be assigned before this test. Sliced
    // drawing keeps the corners unstretched when the rect is larger than the art.
    if (image->hasBorder()) image->type = engine::Image::Type::Sliced;
    return image;
}
}  // namespace

engine::Image* MakeImage(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite,
                         Vector2 anchor, Vector2 position, Vector2 size) {
    engine::Image* image = AddImage(MakeRect(parent, name, anchor, position, size), sprite);
    // Only a size of zero on both axes asks for the native size. A size such as {0, 380} is kept
    // as given, which callers rely on when they re-anchor the rect to stretch across its parent.
    if (size == Vector2()) image->SetNativeSize();
    return image;
}

engine::Image* MakeStretchedImage(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite) {
    engine::Image* image = AddImage(MakeStretched(parent, name), sprite);
    // The parent takes the window's shape; art stretched with it would lose its own.
    if (image->type == engine::Image::Type::Simple) {
        image->preserveAspect = true;
        image->aspectFit = engine::Image::AspectFit::Cover;
    }
    return image;
}

engine::Image* MakeBlocker(engine::Transform* parent, const std::string& name) {
    engine::Image* image = AddImage(MakeStretched(parent, name), nullptr);
    image->color = engine::Color::clear();
    // AddImage switched this off. Swallowing touches depends on this flag and not on being
    // visible, so the clear colour does no harm.
    image->raycastTarget = true;
    return image;
}

engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite,
                           Vector2 anchor, Vector2 position, Vector2 size) {
    engine::Image* image = MakeImage(parent, name, sprite, anchor, position, size);
    // Set again after MakeImage, which leaves its images deaf to touches; without it the button
    // would never be pressed.
    image->raycastTarget = true;
    // Taps on the clear margin round the art do not count.
    image->alphaHitTestMinimumThreshold = 0.1f;
    auto* button = image->entity()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

engine::Text* MakeText(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                       Vector2 anchor, Vector2 position, Vector2 size, engine::Color color) {
    engine::RectTransform* rt = MakeRect(parent, name, anchor, position, size);
    auto* t = rt->entity()->AddComponent<engine::Text>();
    t->text = text;
    t->font = engine::Font::Find(FontName);
    t->fontSize = fontSize;
    t->alignment = engine::TextAlignment::MiddleCenter;
    t->color = color;
    // A label usually lies over a button, and as a target it would catch the tap before the
    // button's own art.
    t->raycastTarget = false;
    return t;
}

void Bob(engine::Transform* t, float amplitude, float period, float delay) {
    // Yoyo plays out and back as two separate loops, so each gets half the period: a period of 3
    // is 1.5 seconds up and 1.5 down. Being relative, the move starts from wherever the transform
    // stands, and -1 repeats it without end.
    engine::Tweens::LocalMoveY(t, amplitude, period / 2)
        ->SetRelative()
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetDelay(delay);
}

void Pulse(engine::Transform* t, float scale, float period, float delay) {
    // The scale is an absolute target, not a factor on the current one. From a scale of 1, a
    // target of 1.25 with period 2.4 grows for 1.2 seconds and shrinks for 1.2.
    engine::Tweens::Scale(t, scale, period / 2)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetDelay(delay);
}

void Sway(engine::Transform* t, float degrees, float period, float delay) {
    // The tween runs from the current angle to +degrees, so starting at -degrees makes the swing
    // even: 5 gives -5 to 5. This replaces any rotation set earlier, and the piece waits tilted
    // during the delay.
    t->SetLocalEulerAngles(Vector3(0, 0, -degrees));
    engine::Tweens::LocalRotate(t, Vector3(0, 0, degrees), period / 2)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetDelay(delay);
}

void Drift(engine::Transform* t, float dx, float period, float delay) {
    // Relative like Bob, so the sign of dx picks the side it drifts to first: -140 goes left and
    // returns.
    engine::Tweens::LocalMoveX(t, dx, period / 2)
        ->SetRelative()
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetDelay(delay);
}

void AddSkyDecorations(engine::Transform* parent, Sky sky) {
    const std::string atlas = "Assets/SpriteAtlas/Decorations.spriteatlas";
    // The meaning of move depends on the list: a sideways distance for clouds, a target scale for
    // stars. An offset from a right-hand anchor needs a negative x to stay on screen.
    struct Piece { const char* sprite; Vector2 anchor; Vector2 at; float move; float period; };
    // Home keeps its corners for the settings and consent buttons and the sky under the title;
    // the hubs keep the top-left corner for the back button and the middle for the cards.
    const std::vector<Piece> clouds = sky == Sky::Home
        ? std::vector<Piece>{{"Cloud1", TopLeft, {360, -470}, 120, 16},
                             {"Cloud2", TopRight, {-360, -450}, -140, 19},
                             {"Cloud3", Top, {80, -90}, 90, 23}}
        : std::vector<Piece>{{"Cloud1", TopLeft, {560, -120}, 110, 16},
                             {"Cloud2", TopRight, {-560, -110}, -120, 19},
                             {"Cloud3", Top, {80, -60}, 90, 23}};
    const std::vector<Piece> stars = sky == Sky::Home
        ? std::vector<Piece>{{"Star", TopLeft, {640, -640}, 1.25f, 2.4f},
                             {"StarPink", TopRight, {-140, -340}, 1.25f, 2.8f},
                             {"Sparkle", Top, {-560, -210}, 1.3f, 2.0f},
                             {"StarBlue", Top, {610, -250}, 1.25f, 3.1f}}
        : std::vector<Piece>{{"Star", Left, {150, -170}, 1.2f, 2.4f},
                             {"StarPink", Right, {-150, 300}, 1.2f, 2.8f},
                             {"Sparkle", Top, {-640, -270}, 1.3f, 2.0f},
                             {"StarBlue", Top, {650, -270}, 1.2f, 3.1f}};
    // Runs on through both loops to stagger the starts. The three clouds wait 0, 1 and 2 seconds;
    // the stars go on from 3, so they wait 0.9, 0, 0.3 and 0.6.
    int i = 0;
    for (const Piece& p : clouds) {
        // The sprite's name serves as both atlas key and entity name, and leaving out the size
        // gives the cloud its art's own.
        engine::Image* img = MakeImage(parent, p.sprite, AtlasSprite(atlas, p.sprite), p.anchor, p.at);
        img->color.a = 0.92f;
        Drift(img->transform(), p.move, p.period, float(i++ % 3));
    }
    for (const Piece& p : stars) {
        engine::Image* img = MakeImage(parent, p.sprite, AtlasSprite(atlas, p.sprite), p.anchor, p.at);
        Pulse(img->transform(), p.move, p.period, 0.3f * float(i++ % 4));
    }
}

}  // namespace content::kit
