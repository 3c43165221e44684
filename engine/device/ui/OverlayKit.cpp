/*
 * Assembles device overlays from canvases, rects, panels, labels and buttons. MakeOverlayCanvas
 * gives the root, MakeRect and MakeStretched add children below it, and the panel, label and
 * button makers put graphics on those. Panels start with one shared rounded sprite drawn in code,
 * and a catalog sprite may take its place when an asynchronous load finishes. That shared sprite
 * and the font are looked up or built on first use and then kept.
 */
#include "engine/device/ui/OverlayKit.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "engine/assets/Assets.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"

namespace engine::device::ui {
namespace {

constexpr int ShapeSize = 64;
// A radius of 24 in a 64-pixel shape leaves a core from 24 to 40, the part that nine-slicing
// stretches.
constexpr float ShapeRadius = 24;
// Corners of the plain shape at twice the sprite's pixels, so they read as round at 2048 wide.
constexpr float ShapeCornerScale = 0.5f;
constexpr float ArtBorderScale = 2;
// Labels sit a little above the middle: the shipped buttons have a lip below their face.
constexpr float LabelLift = 0.06f;

SpritePtr MakeRoundedSprite() {
    auto tex = std::static_pointer_cast<Texture2D>(Texture2D::Create(ShapeSize, ShapeSize, TextureFormat::RGBA32, false));
    tex->wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> px(ShapeSize * ShapeSize);
    const float lo = ShapeRadius, hi = ShapeSize - ShapeRadius;
    for (int y = 0; y < ShapeSize; ++y)
        for (int x = 0; x < ShapeSize; ++x) {
            // Distance from the pixel centre to the rounded rectangle's inner core; one pixel of
            // soft edge keeps the outline smooth when scaled.
            float cx = std::clamp(x + 0.5f, lo, hi), cy = std::clamp(y + 0.5f, lo, hi);
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // At pixel (0, 0) the distance is about 33.2, so alpha clamps to 0. At (0, 32) it is
            // 23.5, which gives exactly 1, so the straight edges stay fully opaque and only the
            // corners are softened.
            float a = std::clamp(ShapeRadius + 0.5f - d, 0.0f, 1.0f);
            px[x + y * ShapeSize] = Color32{255, 255, 255, static_cast<uint8_t>(std::lround(a * 255))};
        }
    tex->SetPixels32(px);
    tex->Apply(false);
    // The borders equal the radius, so the rounded corners fall wholly in the slices that keep
    // their shape.
    auto sprite = Sprite::Create(tex, {0, 0, ShapeSize, ShapeSize}, {0.5f, 0.5f}, 100,
                                 {ShapeRadius, ShapeRadius, ShapeRadius, ShapeRadius});
    if (sprite) sprite->name = "DeviceRounded";
    return sprite;
}

// Swaps in the shipped art once it has loaded, if the image is still there by then.
void UseArtWhenLoaded(Image* image, const std::string& address) {
    // Without an address or a catalog entry no load is started, and the plain shape stays.
    if (address.empty() || !Catalog::Find(address)) return;
    Ref<Image> target(image);
    Assets::LoadAssetAsync<Sprite>(address).Completed([target](const AssetHandle<SpritePtr>& h) {
        if (!target || h.Status() != AsyncStatus::Succeeded || !h.Result()) return;
        target->sprite = h.Result();
        // The baked borders are drawn for full-screen panels; halved they suit dialog sizes.
        target->pixelsPerUnitMultiplier = ArtBorderScale;
        target->color = Color::white();  // the art carries its own colours
    });
}

// An event system that already exists is reused. A new one is kept across scene loads because the
// overlay canvases are too, and their buttons need it in the next scene.
void EnsureEventSystem() {
    if (EventSystem::current()) return;
    Entity* e = Entity::Create("EventSystem");
    e->AddComponent<EventSystem>();
    SceneManager::DontDestroyOnLoad(e);
}

}  // namespace

const SpritePtr& RoundedSprite() {
    // Built on the first call rather than at program start, since it creates a texture. All panels
    // then share it, so changing this sprite would change each of them.
    static const SpritePtr sprite = MakeRoundedSprite();
    return sprite;
}

std::shared_ptr<Font> BoldFont() {
    // The result of the first lookup is kept even when it is null.
    static const std::shared_ptr<Font> font = Font::Find("DejaVuSans-Bold");
    return font;
}

Canvas* MakeOverlayCanvas(const std::string& name, int sortingOrder) {
    EnsureEventSystem();
    Entity* e = Entity::Create<RectTransform>(name);
    SceneManager::DontDestroyOnLoad(e);
    auto* scaler = e->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = ReferenceResolution;
    scaler->matchWidthOrHeight = 0.5f;
    auto* canvas = e->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    e->AddComponent<CanvasRaycaster>();
    canvas->UpdateRect();
    return canvas;
}

// With both anchors on one point the size is fixed, and with the pivot there too, position offsets
// the matching corner. Anchor {1, 1} with position {-60, -60} puts the rect's top right corner 60
// units inside the parent's.
RectTransform* MakeRect(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    Entity* e = Entity::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(e->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* MakeStretched(Transform* parent, const std::string& name) {
    Entity* e = Entity::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(e->transform());
    rt->StretchToParent();
    return rt;
}

// The colour tints the white shape only until art arrives. The load then sets the image to white,
// which also overwrites a colour the caller has set in the meantime.
Image* MakePanel(RectTransform* rect, Color color, const std::string& art) {
    auto* image = rect->entity()->AddComponent<Image>();
    image->sprite = RoundedSprite();
    image->type = Image::Type::Sliced;
    image->pixelsPerUnitMultiplier = ShapeCornerScale;
    image->color = color;
    UseArtWhenLoaded(image, art);
    return image;
}

Text* MakeLabel(Transform* parent, const std::string& name, const std::string& words, int fontSize, Color color) {
    auto* text = MakeStretched(parent, name)->entity()->AddComponent<Text>();
    text->text = words;
    text->font = BoldFont();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = TextAlignment::MiddleCenter;
    // The label covers its parent, so it must let touches through or it would take them from the
    // button face below.
    text->raycastTarget = false;
    return text;
}

Button* MakeButton(Transform* parent, const std::string& name, const std::string& label, Vector2 anchor,
                   Vector2 position, Vector2 size, Color color, const std::string& art) {
    RectTransform* rt = MakeRect(parent, name, anchor, position, size);
    Image* face = MakePanel(rt, color, art);
    auto* button = rt->entity()->AddComponent<Button>();
    button->targetGraphic = face;
    if (!label.empty()) {
        // Text size and lift follow the button's height: a height of 160 gives font size 67 and a
        // lift of 9.6 units.
        Text* text = MakeLabel(rt, "Label", label, static_cast<int>(size.y * 0.42f), Color::white());
        text->rectTransform()->SetAnchoredPosition({0, size.y * LabelLift});
    }
    return button;
}

}  // namespace engine::device::ui
