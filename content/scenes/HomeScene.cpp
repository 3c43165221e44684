// content/scenes/HomeScene.cpp
// "Scene1_HomeScreen": the title, Zorbel waving, a big play button, settings and consent.
#include "app/screens/HomeScreenHandler.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "engine/anim/TransformTweens.h"
#include "services/ads/PrivacyOptionsButton.h"

using namespace AppServices;
using namespace AppShell;

namespace content::scenes {

using engine::Vector2;

namespace {
// The click handler keeps a Ref to the button's transform and tests it before use, so a tap with
// an empty Ref does nothing. It only adds the squeeze; what a tap does is wired separately.
void PunchOnTap(engine::Button* b) {
    engine::Ref<engine::Transform> t(b->transform());
    b->onClick.AddBound([t] {
        // Negative in x and y, so the punch squeezes the button inwards instead of swelling it; z
        // stays at zero because the art is flat.
        if (t) engine::Tweens::PunchScale(t.get(), engine::Vector3(-0.15f, -0.15f, 0), 0.35f, 2, 0.5f);
    });
}
}  // namespace

// Decorations go in first, then the three buttons, and last the HomeScreen entity that ties them
// to the handler. Play and settings act through click handlers added here, while consent gets its
// behaviour from its own component.
void BuildHomeScreen() {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("HomeCanvas");

    kit::MakeStretchedImage(canvas, "Background", kit::LoadSprite("Assets/Sprites/Home/HomeBackground.png"));

    kit::AddSkyDecorations(canvas, kit::Sky::Home);

    // Balloons float up beside the play button; a butterfly rocks over the meadow.
    const std::string decor = "Assets/SpriteAtlas/Decorations.spriteatlas";
    // The name is used both for the entity and to look up the sprite, so it must match a sprite in
    // the decorations atlas. Negative x in the position moves a balloon left from the bottom right
    // corner, into the screen.
    struct Balloon { const char* name; Vector2 at; float period; };
    // Each balloon has its own period, so the three drift out of step.
    for (const Balloon& b : {Balloon{"BalloonRed", {-260, 560}, 4.2f}, Balloon{"BalloonYellow", {-420, 470}, 5.0f},
                             Balloon{"BalloonBlue", {-120, 440}, 4.6f}}) {
        engine::Image* img = kit::MakeImage(canvas, b.name, kit::AtlasSprite(decor, b.name), kit::BottomRight, b.at);
        img->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 1));
        kit::Bob(img->transform(), 40, b.period);
        // Swaying runs 1.3 times slower than bobbing, for example 5.46 against 4.2 for the red
        // balloon, so the tilt does not repeat in time with the rise.
        kit::Sway(img->transform(), 4, b.period * 1.3f);
    }
    engine::Image* butterfly = kit::MakeImage(canvas, "ButterflyPink", kit::AtlasSprite(decor, "ButterflyPink"),
                                              kit::Bottom, {560, 300});
    butterfly->transform()->SetLocalScale(engine::Vector3(0.7f, 0.7f, 1));
    kit::Bob(butterfly->transform(), 30, 2.2f);
    // Sways wider and quicker than the balloons, 12 against 4, to look like rocking wings rather
    // than slow drifting.
    kit::Sway(butterfly->transform(), 12, 1.6f);

    engine::Image* logo = kit::MakeImage(canvas, "TitleLogo", kit::LoadSprite("Assets/Sprites/Home/TitleLogo.png"),
                                         kit::Top, {60, -330});
    logo->transform()->SetLocalScale(engine::Vector3(0.9f, 0.9f, 1));
    kit::Bob(logo->transform(), 14, 3.2f);

    engine::Image* mascot = kit::MakeImage(canvas, "Zorbel", kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Wave.png"),
                                           kit::BottomLeft, {400, 360});
    kit::Bob(mascot->transform(), 18, 2.6f);
    kit::Sway(mascot->transform(), 3, 3.4f);

    engine::Button* play = kit::MakeButton(canvas, "PlayButton", kit::LoadSprite("Assets/Sprites/Home/PlayButton.png"),
                                           kit::Centre, {0, -300});
    kit::Pulse(play->transform(), 1.07f, 1.6f);
    engine::Button* settings = kit::MakeButton(canvas, "SettingsButton",
                                               kit::LoadSprite("Assets/Sprites/Home/HomeSettingsButton.png"),
                                               kit::TopLeft, {170, -170});
    engine::Button* consent = kit::MakeButton(canvas, "ConsentButton",
                                              kit::LoadSprite("Assets/Sprites/Home/HomeConsentButton.png"),
                                              kit::TopRight, {-170, -170});
    // These handlers sit beside the ones that carry out the action, which are added further down
    // for play and settings.
    PunchOnTap(play);
    PunchOnTap(settings);
    PunchOnTap(consent);

    // The handler decides about the consent button when it is created, so its fields go in first.
    engine::Entity* screen = engine::Entity::Create<engine::RectTransform>("HomeScreen", canvas);
    // Kept inactive while it is wired, so the handler does not start with its button fields still
    // unset.
    screen->SetActive(false);
    auto* home = screen->AddComponent<HomeScreenHandler>();
    home->settingsButton = settings;
    home->consentButton = consent;
    engine::Ref<HomeScreenHandler> ref(home);
    play->onClick.AddBound([ref] { if (ref) ref->OnPlayButtonClicked(); });
    settings->onClick.AddBound([ref] { if (ref) ref->OpenSettings(); });
    // Reopens the privacy options form, pressable only while the consent service requires it.
    consent->entity()->AddComponent<PrivacyOptionsButton>();
    // Must stay last: by now both fields, both click handlers and the privacy component are in
    // place.
    screen->SetActive(true);
}

}  // namespace content::scenes
