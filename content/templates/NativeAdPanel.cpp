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

// To the right of the back button (x 130, 150 wide) along the top edge, clear of the screen's
// own buttons; tall enough for the panel art's slices.
constexpr Vector2 PanelPosition{560, -150};
constexpr Vector2 PanelSize{680, 260};
constexpr Vector2 IconSize{150, 150};
constexpr Vector2 AdChoicesSize{48, 48};
constexpr Vector2 PriceSize{220, 106};
constexpr float TextLeft = 220;       // where the words start, right of the icon
constexpr float TextWidth = 400;

engine::Text* MakeWords(engine::RectTransform* panel, const char* name, int fontSize, float y, float height) {
    engine::Text* t = kit::MakeText(panel, name, "", fontSize, kit::Left, {TextLeft + TextWidth / 2, y},
                                    {TextWidth, height});
    t->alignment = engine::TextAlignment::MiddleLeft;
    return t;
}

}  // namespace

NativeAdLoader* BuildNativeAdPanel(engine::RectTransform* canvas) {
    engine::Entity* host = engine::Entity::Create<engine::RectTransform>("NativeAdLoader", canvas);
    auto* loader = host->AddComponent<NativeAdLoader>();

    engine::Image* card = kit::MakeImage(canvas, "AdHolder", kit::LoadSprite("Assets/Sprites/UI/Panel.png"),
                                         kit::TopLeft, PanelPosition, PanelSize);
    auto* panel = card->rectTransform();

    // The icon sits in a lavender slot, as the app's panels hold their pictures.
    kit::MakeImage(panel, "IconInset", kit::LoadSprite("Assets/Sprites/UI/InputSlot.png"),
                                          kit::Left, {40 + IconSize.x / 2 + 6, 10}, IconSize + Vector2{16, 16});
    auto* icon = kit::MakeRect(panel, "Icon", kit::Left, {40 + IconSize.x / 2 + 6, 10}, IconSize)
                     ->entity()->AddComponent<engine::RawImage>();
    icon->raycastTarget = false;

    engine::Image* tag = kit::MakeImage(panel, "AdTag", kit::LoadSprite("Assets/Sprites/UI/ButtonPillSunny.png"),
                                        kit::TopLeft, {62, -40}, {110, 54});
    kit::MakeText(tag->rectTransform(), "Text", "Ad", 30, kit::Centre, {0, 4}, {90, 44});

    engine::Text* title = MakeWords(panel, "Title", 36, 58, 56);
    engine::Text* detail = MakeWords(panel, "Detail", 24, -8, 72);
    detail->resizeTextForBestFit = true;
    detail->resizeTextMinSize = 18;
    detail->resizeTextMaxSize = 24;

    engine::Image* pill = kit::MakeImage(panel, "Price", kit::LoadSprite("Assets/Sprites/UI/ButtonPillLeaf.png"),
                                         kit::BottomRight, {-40 - PriceSize.x / 2, 74}, PriceSize);
    engine::Text* cost = kit::MakeText(pill->rectTransform(), "Text", "", 32, kit::Centre, {0, 8}, {180, 60},
                                       engine::Color::white());

    auto* choices = kit::MakeRect(panel, "AdChoices", kit::TopRight, {-44, -44}, AdChoicesSize)
                        ->entity()->AddComponent<engine::RawImage>();
    choices->raycastTarget = false;

    loader->AdHolder = card->entity();
    loader->adImg = icon;
    loader->CostText = cost;
    loader->DetailText = detail;
    loader->TitleText = title;
    loader->adChoice = choices->entity();
    if (VazeDuzOzadiv::PluginManager* pm = VazeDuzOzadiv::PluginManager::Instance.get())
        if (engine::Button* back = pm->backButton().get())
            loader->btnMang = back->entity()->GetComponent<AppServices::BackButtonScaleManager>();
    card->entity()->SetActive(false);
    return loader;
}

}  // namespace content::templates
