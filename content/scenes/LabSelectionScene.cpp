// content/scenes/LabSelectionScene.cpp
// "Scene17_LabSelectionScreen": the lab games the remote configuration lists, or a friendly
// note that new ones are coming.
#include "app/screens/LabGamesList.h"
#include "app/screens/LabSelectionScreenHandler.h"
#include "content/scenes/HubKit.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"

using namespace AppShell;

namespace content::scenes {

using engine::Vector2;

namespace {
constexpr Vector2 CardSize{620, 214};

engine::Entity* MakeGameCard(engine::RectTransform* content, const std::string& gameName, int index) {
    static const char* pills[] = {"ButtonPillSky", "ButtonPillBerry", "ButtonPillSunny", "ButtonPillLeaf",
                                  "ButtonPillGrape"};
    const std::string sprite = std::string("Assets/Sprites/UI/") + pills[index % 5] + ".png";
    engine::Button* b = kit::MakeButton(content, gameName, kit::LoadSprite(sprite), kit::Centre, {}, CardSize);
    kit::MakeText(b->transform(), "Label", gameName, 56, kit::Centre, {0, 14}, {540, 120}, engine::Color::white());
    b->onClick.AddBound([gameName] { LabGamesList::OpenGame(gameName); });
    return b->entity();
}

engine::Entity* MakeEmptyState(engine::RectTransform* canvas) {
    engine::Image* panel = kit::MakeImage(canvas, "EmptyState", kit::LoadSprite("Assets/Sprites/UI/Panel.png"),
                                          kit::Centre, {170, -150}, {1240, 760});
    engine::Image* mascot = kit::MakeImage(panel->transform(), "Zorbel",
                                           kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Think.png"), kit::Left,
                                           {-110, 10});
    mascot->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 1));
    kit::Bob(mascot->transform(), 16, 2.8f);
    kit::MakeText(panel->transform(), "Title", "Coming soon!", 96, kit::Centre, {100, 120}, {860, 160});
    kit::MakeText(panel->transform(), "Message", "Zorbel is mixing up fresh lab games just for you.", 54,
                  kit::Centre, {100, -80}, {820, 220});
    return panel->entity();
}
}  // namespace

void BuildLabSelectionScreen() {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("LabSelectionCanvas");
    hub::MakeBackdrop(canvas, "Assets/Sprites/Hub/HubBackgroundMain.png", "Lab Games");

    // Two rows of cards that scroll sideways, filled a column at a time so the first games share the
    // first screen; the band rides above the hub's mascot star on the left, so no card passes over it.
    engine::ScrollRect* scroll = hub::MakeCardScroll(canvas, 2, CardSize, {60, 56}, 150, 560);
    engine::RectTransform* content = scroll->content.get();
    auto* grid = content->entity()->GetComponent<engine::GridLayoutGroup>();
    grid->startAxis = engine::GridLayoutGroup::Axis::Vertical;
    // As wide as its columns, so a list longer than the screen scrolls to every one of them.
    grid->padding.left = grid->padding.right = 120;
    content->entity()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;

    engine::Entity* empty = MakeEmptyState(canvas);

    engine::Entity* screen = engine::Entity::Create<engine::RectTransform>("LabScreen", canvas);
    screen->SetActive(false);
    auto* list = screen->AddComponent<LabGamesList>();
    list->content = content;
    list->emptyState = empty;
    list->cardBuilder = MakeGameCard;
    auto* handler = screen->AddComponent<LabSelectionScreenHandler>();
    handler->exploreScrollRect = scroll;
    screen->SetActive(true);
}

}  // namespace content::scenes
