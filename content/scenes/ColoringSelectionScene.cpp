// content/scenes/ColoringSelectionScene.cpp
// "Scene3_ColoringSelectionScreen": the coloring categories as tabs along the top, the chosen
// category's pages as a row of big picture cards below.
#include <string>
#include <vector>
#include "app/screens/ColoringSelectionScreenHandler.h"
#include "content/scenes/HubKit.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/SelectionKit.h"
#include "content/templates/coloring/ColoringPages.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"

using namespace AppShell;

namespace content::scenes {

using engine::Color;
using engine::Vector2;

namespace {
constexpr const char* DecorAtlas = "Assets/SpriteAtlas/Decorations.spriteatlas";
// As many cards as the largest category has pages.
constexpr int ItemButtons = 51;
constexpr Vector2 TabCell{300, 330};
constexpr Vector2 ItemCell{560, 560};
constexpr float RowCentreY = -300;
// The tray runs under the whole row, a little in from the screen's sides.
constexpr float TrayInset = 60, TrayHeight = 660, TrayRim = 40;

struct TabStyle { Category category; const char* label; Color color; };
// Bright colours: the page tray takes a darker shade of the centred one.
const TabStyle Styles[] = {
    {Category::Accessories, "Accessories", {1.00f, 0.50f, 0.66f, 1}},
    {Category::Animals, "Animals", {0.52f, 0.86f, 0.36f, 1}},
    {Category::BabyZorbel, "Baby Zorbel", {1.00f, 0.70f, 0.36f, 1}},
    {Category::Fairy, "Fairy", {0.76f, 0.56f, 1.00f, 1}},
    {Category::Foods, "Yummy Food", {1.00f, 0.55f, 0.40f, 1}},
    {Category::GlitterZorbel, "Glitter Zorbel", {0.62f, 0.48f, 1.00f, 1}},
    {Category::Mermaid, "Mermaid", {0.28f, 0.80f, 0.90f, 1}},
    {Category::Nature, "Nature", {0.40f, 0.80f, 0.52f, 1}},
    {Category::Princess, "Princess", {1.00f, 0.46f, 0.76f, 1}},
    {Category::Underwater, "Underwater", {0.32f, 0.62f, 1.00f, 1}},
    {Category::Zuzaviv, "Zoom & Toys", {1.00f, 0.80f, 0.26f, 1}},
    {Category::Fun, "Fun", {0.98f, 0.64f, 0.22f, 1}},
    {Category::Christmas, "Christmas", {0.92f, 0.36f, 0.38f, 1}},
};

struct Tab { Category category; std::string label; Color color; };
/// Every category with pages, in the pages' order, dressed in its style.
std::vector<Tab> Tabs() {
    std::vector<Tab> tabs;
    for (const templates::ColoringCategory& c : templates::ColoringCategories) {
        Tab t{c.category, ToString(c.category), Color(0.55f, 0.70f, 1.00f, 1)};
        for (const TabStyle& s : Styles)
            if (s.category == c.category) t = {c.category, s.label, s.color};
        tabs.push_back(t);
    }
    return tabs;
}

CategoryButtonHandler* MakeTab(engine::RectTransform* content, const Tab& t) {
    engine::RectTransform* cell = kit::MakeRect(content, "Tab_" + ToString(t.category), kit::Centre, {}, TabCell);
    engine::Image* bg = kit::MakeImage(cell, "Background", kit::LoadSprite("Assets/Sprites/UI/Tab.png"), kit::Top,
                                       {0, -125}, {270, 230});
    engine::Button* button = kit::MakeButton(cell, "Picture", nullptr, kit::Top, {0, -125}, {200, 200});
    button->targetGraphic->color = Color::white();
    button->GetComponent<engine::Image>()->preserveAspect = true;
    button->GetComponent<engine::Image>()->alphaHitTestMinimumThreshold = 0;
    kit::MakeText(cell, "Label", t.label, 36, kit::Bottom, {0, 50}, {300, 60});
    engine::RectTransform* pointer = kit::MakeRect(cell, "Pointer", kit::Bottom, {0, 8}, {60, 60});
    kit::MakeImage(pointer, "Star", kit::AtlasSprite(DecorAtlas, "Sparkle"), kit::Centre, {}, {44, 44});

    cell->entity()->SetActive(false);
    auto* tab = cell->entity()->AddComponent<CategoryButtonHandler>();
    tab->button = button;
    tab->bgImg = bg;
    tab->pointerPanelRect = pointer;
    cell->entity()->SetActive(true);
    return tab;
}

}  // namespace

void BuildColoringSelectionScreen() {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("ColoringSelectionCanvas");

    hub::MakeBackdrop(canvas, "Assets/Sprites/Hub/HubBackgroundColoring.png", "Coloring");

    // The screen's own image is the tray the page cards stand on: it takes the colour of the
    // centred tab, and the room around it stays as light as the hubs'.
    engine::Entity* screen = engine::Entity::Create<engine::RectTransform>("ColoringSelectionScreen", canvas);
    auto* tray = static_cast<engine::RectTransform*>(screen->transform());
    tray->SetAnchors({0, 0.5f}, {1, 0.5f});
    tray->SetAnchoredPosition({0, RowCentreY});
    tray->SetSizeDelta({-2 * TrayInset, TrayHeight});
    screen->SetActive(false);
    auto* backdrop = screen->AddComponent<engine::Image>();
    backdrop->sprite = kit::LoadSprite("Assets/Sprites/UI/Tab.png");
    if (backdrop->hasBorder()) backdrop->type = engine::Image::Type::Sliced;
    const std::vector<Tab> tabList = Tabs();
    backdrop->color = ColoringSelectionScreenHandler::GetDarkerShade(tabList.front().color);
    backdrop->raycastTarget = false;
    // Only the tray's rim shows the colour: a darker shade of a warm colour is brown, pleasant as
    // a rim round the cards but not behind them.
    engine::Image* inner = kit::MakeStretchedImage(tray, "TrayInner", backdrop->sprite);
    auto* innerRect = static_cast<engine::RectTransform*>(inner->transform());
    innerRect->SetOffsetMin({TrayRim, TrayRim});
    innerRect->SetOffsetMax({-TrayRim, -TrayRim});
    inner->color = Color(1, 1, 1, 0.6f);
    screen->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);

    engine::PageScrollView* tabs = selection::MakeTabShelf(canvas, TabCell);

    engine::ScrollRect* row = hub::MakeCardScroll(canvas, 1, ItemCell, {56, 0}, RowCentreY, 700);
    row->entity()->SetName("PageScroll");
    // The cards scroll inside the tray's rim, not over it.
    const float rowInset = TrayInset + TrayRim;
    static_cast<engine::RectTransform*>(row->transform())->SetSizeDelta({-2 * rowInset, 700});
    auto* grid = row->content->entity()->GetComponent<engine::GridLayoutGroup>();
    grid->padding.left = grid->padding.right = 140 - rowInset;
    row->content->entity()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;

    auto* handler = screen->AddComponent<ColoringSelectionScreenHandler>();
    handler->categorySnapView = tabs;
    handler->scrollRect = row;
    handler->spriteAtlas = kit::Load<engine::SpriteAtlas>(templates::TabAtlas);
    handler->_categoryClick = kit::Load<engine::AudioClip>("Assets/Audio/SFX/PencilPick.wav");
    handler->missingThumbnail = kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Paint.png");
    for (const Tab& t : tabList) {
        handler->thumbnailButtons.emplace_back(MakeTab(tabs->content.get(), t));
        handler->categoryDatas.push_back({t.category, t.color});
    }
    const engine::SpritePtr frame = kit::LoadSprite("Assets/Sprites/UI/Panel.png");
    for (int i = 0; i < ItemButtons; ++i) handler->buttonObjs.emplace_back(
        selection::MakePageCard<ButtonHandler>(row->content.get(), i + 1, frame, ItemCell, {0, 6}, {440, 440}));

    engine::Ref<ColoringSelectionScreenHandler> ref(handler);
    tabs->onPageChanged.AddBound([ref](int) { if (ref) ref->OnPanelChanged(); });

    hub::AddIdleAnimations(canvas);
    screen->SetActive(true);
}

}  // namespace content::scenes
