// content/templates/NativeAdPanel.cpp
#include "content/templates/NativeAdPanel.h"
#include "app/framework/PluginManager.h"
#include "content/scenes/SceneKit.h"
#include "engine/ui/RawImage.h"
#include "services/ads/BackButtonScaleManager.h"
#include "services/ads/NativeAdLoader.h"

using AppServices::NativeAdLoader;

namespace content::templates {
namespace {

using engine::Vector2;

// To the right of the back button (x 130, 150 wide) along the top edge; tall enough for the
// panel art's slices, with room inside for the shadow under the body.
constexpr Vector2 PanelPosition{630, -180};
// Placed by its centre, the panel spans x 250 to 1010, which leaves 45 units between it and the
// button's right edge at 205.
constexpr Vector2 PanelSize{760, 320};
constexpr Vector2 IconSize{160, 160};
constexpr float IconX = 140;
constexpr Vector2 AdChoicesSize{48, 48};
constexpr Vector2 PriceSize{200, 92};
// The icon's slot is 180 wide around x 140 and so ends at 230, which leaves the words a gap of 20.
// They end at 690 in a panel 760 wide.
constexpr float TextLeft = 250;  // where the words start, right of the icon
constexpr float TextWidth = 440;

// Makes an empty left-aligned text box whose font shrinks from maxSize towards minSize when the
// words are long. The box is placed by its centre, hence TextLeft plus half the width: 250 + 220 =
// 470.
engine::Text* MakeWords(engine::RectTransform* panel, const char* name, int minSize, int maxSize, float y,
                        float height) {
    engine::Text* t = kit::MakeText(panel, name, "", maxSize, kit::Left, {TextLeft + TextWidth / 2, y},
                                    {TextWidth, height});
    t->alignment = engine::TextAlignment::MiddleLeft;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = minSize;
    t->resizeTextMaxSize = maxSize;
    return t;
}

}  // namespace

NativeAdLoader* BuildNativeAdPanel(engine::RectTransform* canvas) {
    // The loader sits on an entity beside the card, not inside it, so switching the card off does
    // not switch the loader off with it.
    engine::Entity* host = engine::Entity::Create<engine::RectTransform>("NativeAdLoader", canvas);
    auto* loader = host->AddComponent<NativeAdLoader>();

    engine::Image* card = kit::MakeImage(canvas, "AdHolder", kit::LoadSprite("Assets/Sprites/UI/Panel.png"),
                                         kit::TopLeft, PanelPosition, PanelSize);
    auto* panel = card->rectTransform();

    // The icon sits in a lavender slot, as the app's panels hold their pictures.
    kit::MakeImage(panel, "IconSlot", kit::LoadSprite("Assets/Sprites/UI/InputSlot.png"), kit::Left, {IconX, 10},
                   IconSize + Vector2{20, 20});
    auto* icon = kit::MakeRect(panel, "Icon", kit::Left, {IconX, 10}, IconSize)->entity()->AddComponent<engine::RawImage>();
    icon->raycastTarget = false;

    // Ads for children say that they are ads.
    engine::Image* tag = kit::MakeImage(panel, "AdTag", kit::LoadSprite("Assets/Sprites/UI/ButtonPillSunny.png"),
                                        kit::TopLeft, {74, -34}, {110, 54});
    kit::MakeText(tag->rectTransform(), "Text", "Ad", 30, kit::Centre, {0, 4}, {90, 44});

    engine::Text* title = MakeWords(panel, "Title", 26, 36, 78, 56);
    engine::Text* detail = MakeWords(panel, "Detail", 18, 26, 14, 76);

    // The right edge stays 44 units inside the panel whatever the pill's width: with 200 the
    // centre lands at -144. Its top is 126 above the panel's bottom, just under the detail box,
    // which ends at 136.
    engine::Image* pill = kit::MakeImage(panel, "Price", kit::LoadSprite("Assets/Sprites/UI/ButtonPillLeaf.png"),
                                         kit::BottomRight, {-44 - PriceSize.x / 2, 80}, PriceSize);
    engine::Text* cost = kit::MakeText(pill->rectTransform(), "Text", "", 30, kit::Centre, {0, 6}, {160, 56},
                                       engine::Color::white());

    auto* choices = kit::MakeRect(panel, "AdChoices", kit::TopRight, {-46, -46}, AdChoicesSize)
                        ->entity()->AddComponent<engine::RawImage>();
    choices->raycastTarget = false;

    loader->AdHolder = card->entity();
    loader->adImg = icon;
    loader->CostText = cost;
    loader->DetailText = detail;
    loader->TitleText = title;
    loader->adChoice = choices->entity();
    // Without a plugin manager or a back button btnMang is left as the loader starts it, so the
    // rest of the panel does not depend on either.
    if (VazeDuzOzadiv::PluginManager* pm = VazeDuzOzadiv::PluginManager::Instance.get())
        if (engine::Button* back = pm->backButton().get())
            loader->btnMang = back->entity()->GetComponent<AppServices::BackButtonScaleManager>();
    // Hidden last, once the loader holds its references to the card and the pieces in it.
    card->entity()->SetActive(false);
    return loader;
}

}  // namespace content::templates
