// content/scenes/NeonColoringSelectionScene.cpp
// "Scene10_NeonColoringSelection": the glow categories as tabs on a night sky, the centred one lit
// by its neon halo, and the category's pages as a row of dark cards with a neon rim below.
#include <string>
#include <vector>
#include "app/screens/NeonButtonHandler.h"
#include "app/screens/NeonCategoryButtonHandler.h"
#include "app/screens/NeonColoringSelectionScene.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/SelectionKit.h"
#include "content/templates/coloring/ColoringPages.h"
#include "content/templates/glow/GlowPages.h"

using namespace AppShell;

namespace content::scenes {

using engine::Color;
using engine::Vector2;

namespace {
const std::string Glow = "Assets/Sprites/Glow/";
constexpr Vector2 TabCell{300, 340};
constexpr Vector2 ItemCell{560, 560};
constexpr float TabBandInset = 300;

// Two categories per row: category is the tab's own identity, while picture only says whose tab
// sprite it borrows. MakeTab never reads color; BuildNeonColoringSelection passes it to the
// handler in categoryDatas.
struct TabStyle { Category category; const char* label; Category picture; Color color; };
// The tab picture is the coloring tab of the neighbouring set; the colour tints the tab's pointer.
const TabStyle Tabs[] = {
    {Category::GlowAnimal, "Animals", Category::Animals, {0.36f, 1.00f, 0.60f, 1}},
    {Category::GlowFairy, "Fairy", Category::Fairy, {0.80f, 0.50f, 1.00f, 1}},
    {Category::GlowFlower, "Flowers", Category::Nature, {1.00f, 0.45f, 0.75f, 1}},
    {Category::GlowFood, "Yummy", Category::Foods, {1.00f, 0.62f, 0.25f, 1}},
    {Category::GlowHalloween, "Spooky", Category::Fun, {1.00f, 0.55f, 0.15f, 1}},
    {Category::GlowUnderwater, "Sea", Category::Underwater, {0.25f, 0.80f, 1.00f, 1}},
    {Category::GlowVehicles, "Vroom", Category::Zuzaviv, {1.00f, 0.88f, 0.25f, 1}},
    {Category::GlowWinter, "Winter", Category::Christmas, {0.60f, 0.90f, 1.00f, 1}},
    {Category::GlowBeautyAccessories, "Sparkle", Category::Accessories, {1.00f, 0.40f, 0.60f, 1}},
    {Category::GlowZorbelPoses, "Zorbel", Category::BabyZorbel, {0.65f, 0.55f, 1.00f, 1}},
};

// Builds an atlas the handler can search by glow category. For the first row it finds the sprite
// named prefix + Animals and stores it again as prefix + GlowAnimal. A sprite that isn't found is
// skipped without an error, so that category simply has no entry here.
std::shared_ptr<engine::SpriteAtlas> TabPictures() {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    for (const TabStyle& t : Tabs)
        if (engine::SpritePtr s = kit::AtlasSprite(templates::TabAtlas, NeonColoringSelectionScene::TabSpritePrefix + ToString(t.picture))) {
            // Renaming goes on a copy because the sprite arrives through a shared pointer:
            // changing its name in place would change it for every other holder too.
            auto copy = std::make_shared<engine::Sprite>(*s);
            copy->name = NeonColoringSelectionScene::TabSpritePrefix + ToString(t.category);
            atlas->Add(copy);
        }
    return atlas;
}

// Builds one tab as halo, base, picture button, label and pointer, then hands the parts the
// handler drives to a NeonCategoryButtonHandler. The halo is 300 by 280 against the base's 250 by
// 230 around the same centre, so 25 units of it show on every side.
NeonCategoryButtonHandler* MakeTab(engine::RectTransform* content, const TabStyle& t) {
    engine::RectTransform* cell = kit::MakeRect(content, "Tab_" + ToString(t.category), kit::Centre, {}, TabCell);
    engine::Image* halo = kit::MakeImage(cell, "Glow", kit::LoadSprite(Glow + "TabGlow.png"), kit::Top, {0, -135},
                                         {300, 280});
    halo->raycastTarget = false;
    // White with zero alpha: the halo starts invisible, and the handler gets it as buttonBG below.
    halo->color = Color(1, 1, 1, 0);
    engine::Image* bg = kit::MakeImage(cell, "Background", kit::LoadSprite(Glow + "TabBase.png"), kit::Top, {0, -135},
                                       {250, 230});
    // Made without a sprite. The matching picture is in the atlas from TabPictures, under this
    // tab's category name.
    engine::Button* button = kit::MakeButton(cell, "Picture", nullptr, kit::Top, {0, -135}, {190, 190});
    button->GetComponent<engine::Image>()->preserveAspect = true;
    button->GetComponent<engine::Image>()->alphaHitTestMinimumThreshold = 0;
    kit::MakeText(cell, "Label", t.label, 38, kit::Bottom, {0, 44}, {300, 60}, Color(0.93f, 0.92f, 1, 1));
    engine::RectTransform* pointer = kit::MakeRect(cell, "Pointer", kit::Bottom, {0, 6}, {60, 60});
    kit::MakeImage(pointer, "Dot", kit::LoadSprite(Glow + "Swatch.png"), kit::Centre, {}, {34, 34});

    // The cell stays inactive while the handler is added and its fields are filled, so startup
    // work tied to activation finds them set. Keep new field assignments before the
    // SetActive(true) below.
    cell->entity()->SetActive(false);
    auto* tab = cell->entity()->AddComponent<NeonCategoryButtonHandler>();
    tab->button = button;
    tab->bgImg = bg;
    tab->buttonBG = halo;
    tab->pointerPanelRect = pointer;
    cell->entity()->SetActive(true);
    return tab;
}

}  // namespace

void BuildNeonColoringSelection() {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("NeonSelectionCanvas");
    kit::MakeStretchedImage(canvas, "Sky", kit::LoadSprite(Glow + "Backdrop.png"))->raycastTarget = false;

    engine::Entity* screen = engine::Entity::Create<engine::RectTransform>("NeonColoringSelection", canvas);
    static_cast<engine::RectTransform*>(screen->transform())->StretchToParent();
    // Held inactive until the last line, by which time the views, atlas, tabs, cards and page
    // callback are all in place.
    screen->SetActive(false);
    // No image of its own: the night sky stays whatever tab is centred.
    kit::MakeText(canvas, "Title", "Glow Drawing", 96, kit::Top, {0, -120}, {1100, 140}, Color(0.9f, 1, 0.97f, 1));

    engine::PageScrollView* tabs = selection::MakeTabBand(canvas, TabCell, TabBandInset, 380);
    engine::ScrollRect* row = selection::MakePageRow(canvas, ItemCell);

    auto* handler = screen->AddComponent<NeonColoringSelectionScene>();
    handler->categorySnapView = tabs;
    handler->scrollRect = row;
    handler->spriteAtlas = TabPictures();
    handler->missingThumbnail = kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Paint.png");
    // One pass fills both lists, so the same index means the same category in each: index 3 is
    // GlowFood in thumbnailButtons and in categoryDatas. Adding to or reordering Tabs keeps them
    // in step; pushing to only one list would shift every later colour.
    for (const TabStyle& t : Tabs) {
        handler->thumbnailButtons.emplace_back(MakeTab(tabs->content.get(), t));
        handler->categoryDatas.push_back({t.category, t.color});
    }
    const engine::SpritePtr card = kit::LoadSprite(Glow + "Card.png");
    // The cards are made once for the screen, not once per tab, and are numbered from 1 while the
    // loop counts from 0.
    for (int i = 0; i < templates::GlowPageCount; ++i)
        handler->buttonObjs.emplace_back(
            selection::MakePageCard<NeonButtonHandler>(row->content.get(), i + 1, card, ItemCell, {0, 0}, {420, 420}));

    // The callback belongs to the scroll view, not to the handler, so it captures a checked
    // reference and does nothing once the handler is gone.
    engine::Ref<NeonColoringSelectionScene> ref(handler);
    tabs->onPageChanged.AddBound([ref](int) { if (ref) ref->OnPanelChanged(); });
    screen->SetActive(true);
}

}  // namespace content::scenes
