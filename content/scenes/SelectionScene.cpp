// content/scenes/SelectionScene.cpp
// "Scene11_SelectionScene", the main hub: one big card per game area.
#include "app/screens/SelectionSceneController.h"
#include "app/screens/SelectionSceneForFL.h"
#include "content/scenes/HubKit.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "engine/audio/AudioSource.h"

using namespace AppShell;

namespace content::scenes {

namespace {
// Builds the hub from a table that pairs each card's icon with the scene it opens. The canvas,
// backdrop and card scroll come first, then an inactive entity whose two components get their
// fields before they run. Each table row becomes a card whose click goes through the controller,
// which is told the tapped card and then loads the scene. Activating the entity comes last, when
// everything it refers to exists.
enum class Open { WithReveal, WithoutReveal };
struct Card {
    // Picks the card's art in MakeCard and is also compared by name below, so renaming "LabGames"
    // here means changing that test too.
    const char* icon;
    const char* scene;
    Open open;
};
// The selection screens that reveal themselves when ready are opened without the reveal.
const Card Cards[] = {
    {"ColoringStickers", "Scene2_MainSelectionScreen", Open::WithoutReveal},
    {"ColorByNumber", "Scene13_CBNSelectionScene", Open::WithReveal},
    {"Decoration", "Scene14_DecorationSelectionScene", Open::WithReveal},
    {"GlowDrawing", "Scene10_NeonColoringSelection", Open::WithoutReveal},
    {"LearnToDraw", "Scene9_LearnToDrawSelection", Open::WithoutReveal},
    {"LabGames", "Scene17_LabSelectionScreen", Open::WithReveal},
    {"WorkBook", "WorkBook", Open::WithReveal},
};
}  // namespace

void BuildSelectionScene() {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("SelectionCanvas");
    hub::MakeBackdrop(canvas, "Assets/Sprites/Hub/HubBackgroundMain.png", "Let's Play!");

    // The branded layout holds the cards; the plain one is kept for builds without the brand.
    engine::ScrollRect* scroll = hub::MakeCardScroll(canvas, 2, {460, 500}, {44, 36});
    engine::Entity* withoutFL = engine::Entity::Create<engine::RectTransform>("LayoutWithoutFL", canvas);

    // Fields first: both components act when created.
    engine::Entity* screen = engine::Entity::Create<engine::RectTransform>("SelectionScene", canvas);
    screen->SetActive(false);
    screen->AddComponent<engine::AudioSource>();
    auto* controller = screen->AddComponent<SelectionSceneController>();
    controller->_scrollRect = scroll;
    controller->_categoryTap = kit::Load<engine::AudioClip>("Assets/Audio/SFX/ButtonClick.wav");
    auto* layout = screen->AddComponent<SelectionSceneForFL>();
    layout->withFL = scroll->entity();
    layout->withoutFL = withoutFL;

    // The click handlers hold this reference instead of a raw pointer, so they can tell when the
    // controller is gone.
    engine::Ref<SelectionSceneController> ref(controller);
    for (const Card& c : Cards) {
        engine::Button* card = hub::MakeCard(scroll, c.icon);
        engine::Ref<engine::Transform> t(card->transform());
        const std::string scene = c.scene;
        const bool reveal = c.open == Open::WithReveal;
        // The captures are copies, so the handler needs nothing from this loop once it ends. The
        // tapped card is handed over before loading starts.
        card->onClick.AddBound([ref, t, scene, reveal] {
            if (!ref) return;
            ref->CurrentObject(t.get());
            if (reveal) ref->LoadScene(scene);
            else ref->LoadSceneWithoutReveal(scene);
        });
        // Must be filled before the entity is activated below, since the layout component acts as
        // soon as it is created.
        if (std::string(c.icon) == "LabGames") layout->zorbelLabButton = card->entity();
    }
    hub::AddIdleAnimations(canvas);
    screen->SetActive(true);
}

}  // namespace content::scenes
