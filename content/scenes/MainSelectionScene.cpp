// content/scenes/MainSelectionScene.cpp
// "Scene2_MainSelectionScreen", the coloring-and-stickers hub.
#include <functional>
#include "app/screens/MainScreenHandler.h"
#include "content/scenes/HubKit.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "engine/audio/AudioClip.h"

using namespace AppShell;

namespace content::scenes {

// Builds the hub from the backdrop up: a scrolling list of cards, a handler that owns the
// navigation, and a home button. A small table pairs the icon name of each card with a call on the
// handler, and one loop turns the rows into buttons, so a new destination needs only a new row.
// Taps reach the handler through a reference that is checked first. The handler's entity stays
// inactive until its clip, its two card rects and the buttons are in place, and is switched on
// last.
void BuildMainSelectionScreen() {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("MainSelectionCanvas");
    hub::MakeBackdrop(canvas, "Assets/Sprites/Hub/HubBackgroundColoring.png", "Color & Stickers");

    // This hub shows the banner once revealed, so the cards keep clear of its 220-unit strip.
    engine::ScrollRect* scroll = hub::MakeCardScroll(canvas, 2, {414, 450}, {64, 30}, -15, 1066);

    engine::Entity* screen = engine::Entity::Create<engine::RectTransform>("MainScreen", canvas);
    screen->SetActive(false);
    auto* handler = screen->AddComponent<MainScreenHandler>();
    handler->clip = kit::Load<engine::AudioClip>("Assets/Audio/SFX/ButtonClick.wav");
    engine::Ref<MainScreenHandler> ref(handler);

    using Go = std::function<void(MainScreenHandler&)>;
    struct Card { const char* icon; Go go; };
    const Card cards[] = {
        {"Coloring", [](MainScreenHandler& m) { m.GoToColoringScene(); }},
        {"Stickers", [](MainScreenHandler& m) { m.GoToExploreScene(); }},
        {"ColorByNumber", [](MainScreenHandler& m) { m.GotoCBNScene(); }},
        {"LearnToDraw", [](MainScreenHandler& m) { m.GoToLTDScreen(); }},
        {"GlowDrawing", [](MainScreenHandler& m) { m.GoToNeonScreen(); }},
        {"LabGames", [](MainScreenHandler& m) { m.GoToScene("Scene17_LabSelectionScreen"); }},
    };
    for (const Card& c : cards) {
        engine::Button* card = hub::MakeCard(scroll, c.icon);
        // The table is local to this function, so the button's callback takes its own copy of the
        // call; a reference to the row would dangle once the build returns.
        Go go = c.go;
        card->onClick.AddBound([ref, go] { if (ref) go(*ref); });
        const std::string icon = c.icon;
        // These two rects are found by icon name, so renaming either icon in the table would leave
        // the handler's field unset.
        if (icon == "Coloring") handler->_coloringRect = static_cast<engine::RectTransform*>(card->transform());
        if (icon == "Stickers") handler->_stickerRect = static_cast<engine::RectTransform*>(card->transform());
    }
    engine::Button* home = kit::MakeButton(canvas, "HomeButton", kit::LoadSprite("Assets/Sprites/UI/HomeButton.png"),
                                           kit::TopRight, {-170, -170});
    home->onClick.AddBound([ref] { if (ref) ref->GoToHomeScreen(); });

    hub::AddIdleAnimations(canvas, 170);
    screen->SetActive(true);
}

}  // namespace content::scenes
