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

using namespace AppShell;

namespace content::scenes {

using engine::Color;
using engine::Vector2;

namespace {
constexpr const char* DecorAtlas = "Assets/SpriteAtlas/Decorations.spriteatlas";
// As many cards as the largest category has pages.
constexpr int ItemButtons = 51;
// The same size goes to the tab shelf and to every cell made by MakeTab, so the shelf's layout and
// its tabs change together.
constexpr Vector2 TabCell{300, 330};
constexpr Vector2 ItemCell{560, 560};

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

// What MakeTab needs for one tab, with the style already resolved, so nothing after Tabs() has to
// look in Styles.
struct Tab { Category category; std::string label; Color color; };
/// Every category with pages, in the pages' order, dressed in its style.
std::vector<Tab> Tabs() {
    std::vector<Tab> tabs;
    for (const templates::ColoringCategory& c : templates::ColoringCategories) {
        // Starts from a fallback, the category's own name on a plain blue, so a category with
        // pages but no entry in Styles still gets a usable tab.
        Tab t{c.category, ToString(c.category), Color(0.55f, 0.70f, 1.00f, 1)};
        // The search doesn't stop at a match, so if a category were listed twice the later style
        // would win. An entry for a category without pages is simply not used.
        for (const TabStyle& s : Styles)
            if (s.category == c.category) t = {c.category, s.label, s.color};
        tabs.push_back(t);
    }
    return tabs;
}

// Builds one tab inside the shelf's content and returns its handler with the button, background
// and pointer already wired. The picture button starts without a sprite.
CategoryButtonHandler* MakeTab(engine::RectTransform* content, const Tab& t) {
    // The entity is named from the category, not the label shown, so changing a label such as
    // "Yummy Food" leaves the name alone.
    engine::RectTransform* cell = kit::MakeRect(content, "Tab_" + ToString(t.category), kit::Centre, {}, TabCell);
    engine::Image* bg = kit::MakeImage(cell, "Background", kit::LoadSprite("Assets/Sprites/UI/Tab.png"), kit::Top,
                                       {0, -125}, {270, 230});
    engine::Button* button = kit::MakeButton(cell, "Picture", nullptr, kit::Top, {0, -125}, {200, 200});
    button->targetGraphic->color = Color::white();
    button->GetComponent<engine::Image>()->preserveAspect = true;
    // With a threshold of 0 the clear parts of the picture take taps too, so a child needn't hit
    // the drawn shape exactly.
    button->GetComponent<engine::Image>()->alphaHitTestMinimumThreshold = 0;
    kit::MakeText(cell, "Label", t.label, 36, kit::Bottom, {0, 50}, {300, 60});
    // The star is a child of this rect, so moving, scaling or hiding the rect carries the star
    // with it.
    engine::RectTransform* pointer = kit::MakeRect(cell, "Pointer", kit::Bottom, {0, 8}, {60, 60});
    kit::MakeImage(pointer, "Star", kit::AtlasSprite(DecorAtlas, "Sparkle"), kit::Centre, {}, {44, 44});

    // The cell is off while the handler is added and filled, so the handler wakes with its fields
    // set.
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

    // The tray takes its first colour from the front of this list, so there must be at least one
    // category with pages.
    const std::vector<Tab> tabList = Tabs();
    engine::Entity* screen = selection::MakePageTray(canvas, "ColoringSelectionScreen",
                                                     ColoringSelectionScreenHandler::GetDarkerShade(tabList.front().color));
    screen->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);

    engine::PageScrollView* tabs = selection::MakeTabShelf(canvas, TabCell);
    engine::ScrollRect* row = selection::MakeTrayRow(canvas, ItemCell);

    auto* handler = screen->AddComponent<ColoringSelectionScreenHandler>();
    handler->categorySnapView = tabs;
    handler->scrollRect = row;
    handler->spriteAtlas = kit::Load<engine::SpriteAtlas>(templates::TabAtlas);
    handler->_categoryClick = kit::Load<engine::AudioClip>("Assets/Audio/SFX/PencilPick.wav");
    handler->missingThumbnail = kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Paint.png");
    // Both lists grow in the same pass, so index i means the same category in each; add to or
    // reorder them only together.
    for (const Tab& t : tabList) {
        handler->thumbnailButtons.emplace_back(MakeTab(tabs->content.get(), t));
        handler->categoryDatas.push_back({t.category, t.color});
    }
    const engine::SpritePtr frame = kit::LoadSprite("Assets/Sprites/UI/Panel.png");
    // The cards are made once and shared by all categories. Their numbers start at 1 while the
    // list starts at 0: buttonObjs[0] is card 1 and buttonObjs[50] is card 51.
    for (int i = 0; i < ItemButtons; ++i) handler->buttonObjs.emplace_back(
        selection::MakePageCard<ButtonHandler>(row->content.get(), i + 1, frame, ItemCell, {0, 6}, {440, 440}));

    // The callback holds a Ref and tests it, so a page change after the handler is gone does
    // nothing.
    engine::Ref<ColoringSelectionScreenHandler> ref(handler);
    tabs->onPageChanged.AddBound([ref](int) { if (ref) ref->OnPanelChanged(); });

    hub::AddIdleAnimations(canvas);
    // Comes last, once the handler has its tabs, cards and sounds.
    screen->SetActive(true);
}

}  // namespace content::scenes
