// content/scenes/CBNSelectionScene.cpp
// "Scene13_CBNSelectionScene": the ten color-by-number categories as tabs along the top, a star
// pointer rising under the centred one while the others dim, and the centred category's five
// pictures as a row of big cards on a tray below, in the coloring selection's room.
#include <string>
#include <vector>
#include "app/screens/CBNSelectionScene.h"
#include "coloring/color_by_number/CBNPictureKeys.h"
#include "content/scenes/HubKit.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/SelectionKit.h"
#include "content/templates/coloring/ColoringPages.h"
#include "engine/assets/Catalog.h"

namespace content::scenes {

using AppShell::CBNCategory;
using engine::Color;
using engine::Vector2;
namespace CBN = _Wombrel::ColorByNumber::Scripts;
namespace Keys = ColoringGames::CBNPictures;

namespace {
constexpr const char* DecorAtlas = "Assets/SpriteAtlas/Decorations.spriteatlas";
/// The color-by-number tab pictures, once they ship; until then the coloring tabs stand in.
constexpr const char* CBNTabAtlas = "Assets/SpriteAtlas/CBNTabs.spriteatlas";
constexpr Vector2 TabCell{300, 330};
constexpr Vector2 ItemCell{560, 560};

struct TabStyle { CBNCategory category; const char* label; const char* standIn; Color color; };
// Bright colours: the screen behind takes a darker shade of the centred one.
const TabStyle Styles[] = {
    {CBNCategory::CBNAnimals, "Animals", "Animals", {0.52f, 0.86f, 0.36f, 1}},
    {CBNCategory::CBNBabyDragon, "Baby Dragon", "BabyZorbel", {1.00f, 0.62f, 0.36f, 1}},
    {CBNCategory::CBNFood, "Yummy Food", "Foods", {1.00f, 0.55f, 0.40f, 1}},
    {CBNCategory::CBNHouses, "Houses", "Princess", {0.96f, 0.76f, 0.30f, 1}},
    {CBNCategory::CBNInstruments, "Music", "Fun", {0.70f, 0.52f, 1.00f, 1}},
    {CBNCategory::CBNNature, "Nature", "Nature", {0.40f, 0.80f, 0.52f, 1}},
    {CBNCategory::CBNLandscapes, "Landscapes", "Underwater", {0.32f, 0.66f, 1.00f, 1}},
    {CBNCategory::CBNToy, "Toys", "Zuzaviv", {1.00f, 0.80f, 0.26f, 1}},
    {CBNCategory::CBNZorbelFaces, "Zorbel Faces", "GlitterZorbel", {0.62f, 0.48f, 1.00f, 1}},
    {CBNCategory::CBNPrincess, "Princess", "Princess", {1.00f, 0.46f, 0.76f, 1}},
};

/// "Thumbnail_<CBN category>" for every tab: from the color-by-number atlas when it ships, else
/// the coloring tab that stands in, under the color-by-number name.
std::shared_ptr<engine::SpriteAtlas> TabPictures() {
    if (engine::Catalog::Find(CBNTabAtlas)) return kit::Load<engine::SpriteAtlas>(CBNTabAtlas);
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    for (const TabStyle& s : Styles) {
        engine::SpritePtr from = kit::AtlasSprite(templates::TabAtlas, std::string("Thumbnail_") + s.standIn);
        if (!from) continue;
        auto renamed = std::make_shared<engine::Sprite>(*from);
        renamed->name = CBN::CBNSelectionScene::TabSpritePrefix + AppShell::ToString(s.category);
        atlas->Add(renamed);
    }
    return atlas;
}

CBN::CBNCategoryButtonHandler* MakeTab(engine::RectTransform* content, const TabStyle& t) {
    engine::RectTransform* cell = kit::MakeRect(content, "Tab_" + AppShell::ToString(t.category), kit::Centre, {}, TabCell);
    // The pointer hides behind the tab's card and drops out below it under the selected tab.
    engine::RectTransform* pointer = kit::MakeRect(cell, "Pointer", kit::Bottom,
                                                   {0, CBN::CBNCategoryButtonHandler::PointerHiddenPos}, {50, 50});
    kit::MakeImage(pointer, "Star", kit::AtlasSprite(DecorAtlas, "Sparkle"), kit::Centre, {}, {50, 50});
    kit::MakeText(cell, "Label", t.label, 36, kit::Top, {0, -28}, {300, 56});
    engine::Image* bg = kit::MakeImage(cell, "Background", kit::LoadSprite("Assets/Sprites/UI/Tab.png"), kit::Top,
                                       {0, -165}, {270, 230});
    engine::Button* button = kit::MakeButton(cell, "Picture", nullptr, kit::Top, {0, -165}, {200, 200});
    button->targetGraphic->color = Color::white();
    button->GetComponent<engine::Image>()->preserveAspect = true;
    button->GetComponent<engine::Image>()->alphaHitTestMinimumThreshold = 0;
    // Dims the tabs that are not selected; it takes no touch, so a dimmed tab still answers.
    engine::Image* dim = kit::MakeImage(cell, "Dim", kit::LoadSprite("Assets/Sprites/UI/Tab.png"), kit::Top, {0, -165},
                                        {270, 230});
    dim->color = Color(1, 1, 1, 0.45f);
    dim->raycastTarget = false;

    cell->entity()->SetActive(false);
    auto* tab = cell->entity()->AddComponent<CBN::CBNCategoryButtonHandler>();
    tab->button = button;
    tab->bgImg = bg;
    tab->pointerPanelRect = pointer;
    tab->alpha = dim;
    cell->entity()->SetActive(true);
    return tab;
}

}  // namespace

void BuildCBNSelectionScreen() {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("CBNSelectionCanvas");

    hub::MakeBackdrop(canvas, "Assets/Sprites/Hub/HubBackgroundColoring.png", "Color by Number");
    // The coloring selection's room; the tray's rim takes the centred tab's colour.
    engine::Entity* screen =
        selection::MakePageTray(canvas, "CBNSelectionScreen", CBN::CBNSelectionScene::GetDarkerShade(Styles[0].color));

    engine::PageScrollView* tabs = selection::MakeTabShelf(canvas, TabCell);
    engine::ScrollRect* row = selection::MakeTrayRow(canvas, ItemCell);
    row->entity()->SetName("PictureScroll");

    auto* handler = screen->AddComponent<CBN::CBNSelectionScene>();
    handler->categorySnapView = tabs;
    handler->scrollRect = row;
    handler->spriteAtlas = TabPictures();
    handler->_category = kit::Load<engine::AudioClip>("Assets/Audio/SFX/PencilPick.wav");
    handler->_button = kit::Load<engine::AudioClip>("Assets/Audio/SFX/ButtonClick.wav");
    handler->missingThumbnail = kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Paint.png");
    for (const TabStyle& t : Styles) {
        handler->thumbnailButtons.emplace_back(MakeTab(tabs->content.get(), t));
        handler->categoryDatas.push_back({t.category, t.color});
    }
    const engine::SpritePtr frame = kit::LoadSprite("Assets/Sprites/UI/Panel.png");
    for (int i = 0; i < Keys::PicturesPerCategory; ++i) {
        auto* item = selection::MakePageCard<AppShell::CBNButtonHandler>(row->content.get(), i + 1, frame, ItemCell, {0, 6},
                                                                          {440, 440});
        item->entity()->SetName("Picture_" + std::to_string(i + 1));
        handler->buttonObjs.emplace_back(item);
    }

    engine::Ref<CBN::CBNSelectionScene> ref(handler);
    tabs->onPageChanged.AddBound([ref](int) { if (ref) ref->OnPanelChanged(); });

    hub::AddIdleAnimations(canvas);
    screen->SetActive(true);
}

}  // namespace content::scenes
