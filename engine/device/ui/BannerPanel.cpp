/*
 * Draws a placeholder strip for each visible banner, all on one shared canvas. Present compares
 * the wanted visibility with what Find reports, and opens or closes a strip only where they
 * differ. A strip holds its banner weakly and checks it every frame, closing itself once the
 * banner is gone. The canvas is made for the first strip and destroyed with the last, so its
 * handle has to be checked before use.
 */
#include "engine/device/ui/BannerPanel.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/device/ui/OverlayKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::device::ui {
namespace {

Ref<Canvas> bannerCanvas;

Canvas* SharedCanvas() {
    // After the last strip closes, the canvas can still be reachable while it waits to be
    // destroyed. A strip opened on it then would vanish with it, so a new canvas is made.
    if (!bannerCanvas || bannerCanvas->entity()->IsDestroyPending())
        bannerCanvas = MakeOverlayCanvas(BannerPanel::CanvasName, SortOrder::Banner);
    return bannerCanvas.get();
}

Vector2 AnchorOf(AdPosition p) {
    switch (p) {
        case AdPosition::Top: return {0.5f, 1};
        case AdPosition::Bottom: return {0.5f, 0};
        case AdPosition::TopLeft: return {0, 1};
        case AdPosition::TopRight: return {1, 1};
        case AdPosition::BottomLeft: return {0, 0};
        case AdPosition::BottomRight: return {1, 0};
        case AdPosition::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 0};
}

}  // namespace

BannerPanel* BannerPanel::Find(const BannerAd& banner) {
    if (!bannerCanvas) return nullptr;
    // The address tells banners apart, but a new banner may be allocated where a dead one was. The
    // expired check keeps the old strip from being taken for the new banner's.
    for (Transform* child : bannerCanvas->transform()->children())
        if (auto* p = child->entity()->GetComponent<BannerPanel>(); p && p->_key == &banner && !p->_banner.expired() &&
                                                                    !child->entity()->IsDestroyPending())
            return p;
    return nullptr;
}

void BannerPanel::Present(const BannerAd& banner, bool visible) {
    BannerPanel* panel = Find(banner);
    if (visible && !panel) Open(banner);
    if (!visible && panel) panel->Close();
}

void BannerPanel::Open(const BannerAd& banner) {
    // A banner of 320 x 50 points becomes a strip of 640 x 100 units; its badge is then 120 x 60
    // and sits 20 from the left edge.
    Vector2 size{banner.size().width * UnitsPerPoint, banner.size().height * UnitsPerPoint};
    RectTransform* rt = MakeRect(SharedCanvas()->transform(), "Banner " + banner.adUnitId(),
                                 AnchorOf(banner.position()), {0, 0}, size);
    Image* strip = MakePanel(rt, Palette::AdFill, "Assets/Sprites/UI/BannerBackdrop.png");
    auto* panel = rt->entity()->AddComponent<BannerPanel>();
    // Needs a banner owned by a shared_ptr. Otherwise the weak pointer is empty, and OnFrame
    // closes the strip the first time it runs.
    panel->_banner = banner.weak_from_this();
    panel->_key = &banner;

    RectTransform* badge = MakeRect(rt, "Badge", {0, 0.5f}, {size.y * 0.2f, 0}, {size.y * 1.2f, size.y * 0.6f});
    MakePanel(badge, Palette::AdBadge);
    MakeLabel(badge, "Text", "Ad", static_cast<int>(size.y * 0.4f), Color::white());
    MakeLabel(rt, "Text", "Ad placeholder", static_cast<int>(size.y * 0.36f));

    auto* button = rt->entity()->AddComponent<Button>();
    button->targetGraphic = strip;
    std::weak_ptr<const BannerAd> weak = panel->_banner;
    button->onClick.AddBound([weak] {
        // The presenter is handed the banner read-only; a tap is the one thing it reports back.
        if (auto b = std::const_pointer_cast<BannerAd>(weak.lock())) b->ReportClick();
    });
}

void BannerPanel::Close() {
    Entity* e = entity();
    // Has to come before the count below, which skips entities waiting to be destroyed; otherwise
    // this strip would count itself and the canvas would stay.
    Destroy(e);
    // The last strip takes the shared canvas with it.
    if (bannerCanvas && OpenCount() == 0) Destroy(bannerCanvas->entity());
}

void BannerPanel::OnFrame() {
    if (_banner.expired()) Close();
}

int BannerPanel::OpenCount() {
    if (!bannerCanvas) return 0;
    int n = 0;
    for (Transform* child : bannerCanvas->transform()->children())
        if (child->entity()->GetComponent<BannerPanel>() && !child->entity()->IsDestroyPending()) ++n;
    return n;
}

}  // namespace engine::device::ui
