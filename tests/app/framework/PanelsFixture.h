// The framework entity with its panels on a small overlay canvas, at 1 canvas unit per pixel of
// a 1024 x 768 screen: the facade, the audio, scene, touch-block, pop-up, gate and settings
// handlers, a shared back button, and panels laid out as the content lays them out, only smaller.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "app/framework/AudioHandler.h"
#include "app/framework/CommonCanvasHandler.h"
#include "app/framework/ParentalGateHandler.h"
#include "app/framework/PluginManager.h"
#include "app/framework/PopUpDialogHandler.h"
#include "app/framework/SceneHandler.h"
#include "app/framework/SettingsHandler.h"
#include "app/framework/TouchBlockHandler.h"
#include "engine/anim/Install.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "tests/support/AppFixture.h"

namespace panels_test {

using VazeDuzOzadiv::CommonSound;
using VazeDuzOzadiv::PanelVisibility;
using VazeDuzOzadiv::PluginManager;

constexpr float Dt = 1 / 60.f;

inline void Step(int frames = 1) { engine::testing::AppFixture::StepFrames(frames); }
inline void RunFor(float seconds) { engine::testing::AppFixture::RunSeconds(seconds); }

// The cast gives null for an entity whose transform is a plain Transform. The helpers here
// dereference the result unchecked, so pass only entities made with Create<engine::RectTransform>.
inline engine::RectTransform* Rect(engine::Entity* e) { return dynamic_cast<engine::RectTransform*>(e->transform()); }
inline engine::RectTransform* Rect(engine::Component* c) { return Rect(c->entity()); }

/// A centred box with an image, placed relative to its parent's centre.
inline engine::RectTransform* Box(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 size, engine::Color color = engine::Color::white()) {
    // The transform type is chosen at creation; without RectTransform here, Rect(e) below would be
    // null.
    engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name, parent);
    auto* rt = Rect(e);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    e->AddComponent<engine::Image>()->color = color;
    return rt;
}

inline engine::Button* MakeButton(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 size, bool withLabel) {
    engine::RectTransform* rt = Box(parent, name, pos, size);
    auto* b = rt->entity()->AddComponent<engine::Button>();
    // Relies on Box having already added the image to the same entity.
    b->targetGraphic = rt->entity()->GetComponent<engine::Image>();
    if (withLabel) {
        engine::Entity* label = engine::Entity::Create<engine::RectTransform>("Label", rt);
        // The label lies over the centre of the button, which is where Tap aims. Keeping it out of
        // raycasts lets the button's image take the touch.
        label->AddComponent<engine::Text>()->raycastTarget = false;
    }
    return b;
}

inline engine::Toggle* MakeToggle(engine::Transform* parent, const std::string& name, engine::Vector2 pos) {
    engine::RectTransform* rt = Box(parent, name, pos, {80, 40});
    auto* t = rt->entity()->AddComponent<engine::Toggle>();
    t->targetGraphic = rt->entity()->GetComponent<engine::Image>();
    return t;
}

/// The centre of a rect in screen pixels.
inline engine::Vector2 ScreenCentre(engine::Component* c) {
    // Corners 0 and 2 are diagonal opposites, so their average is the centre: (52, 100) and (132,
    // 180) give (92, 140). World units can be read as pixels because the canvas is an overlay at
    // scale 1.
    engine::Vector3 corners[4];
    Rect(c)->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

/// A fresh run on the headless host with the framework and its panels built and past their
/// first frames.
class PanelsTest : public engine::testing::AppFixture {
protected:
    // These raw pointers are null until Build() fills them, and the fixture never deletes what
    // they point to. Only the clip is held by shared ownership.
    engine::Entity* fw = nullptr;
    PluginManager* pm = nullptr;
    VazeDuzOzadiv::AudioHandler* audio = nullptr;
    VazeDuzOzadiv::SceneHandler* scenes = nullptr;
    VazeDuzOzadiv::TouchBlockHandler* touch = nullptr;
    VazeDuzOzadiv::PopUpDialogHandler* popup = nullptr;
    VazeDuzOzadiv::ParentalGateHandler* gate = nullptr;
    VazeDuzOzadiv::SettingsHandler* settings = nullptr;
    VazeDuzOzadiv::CommonCanvasHandler* common = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Entity* background = nullptr;
    engine::Button* back = nullptr;
    engine::Button* gateClose = nullptr;
    engine::Button* settingsClose = nullptr;
    std::shared_ptr<engine::AudioClip> clip;

    // The order matters: the base fixture comes first, then input and the fixed clock, so that
    // both are in place before any handler is created, then the scene, the panels and the first
    // frames.
    void SetUp() override {
        AppFixture::SetUp();
        HookInput();
        // Fixes the year that the gate subtracts from, so ages come out the same on whatever day
        // the tests run: born in 2008 is 18.
        engine::Clock::SetFixed(2026, 6, 15);
        // Several seconds of silence: a one-shot stays counted for the whole test.
        clip = engine::AudioClip::FromSamples("Silence", std::vector<float>(48000 * 10, 0.0f), 1, 48000);

        // The scene builder is empty. Loading it only gives the handlers a named active scene;
        // Build() creates the content separately.
        engine::SceneManager::Register("Scene1_HomeScreen", [] {});
        engine::SceneManager::LoadScene("Scene1_HomeScreen");
        Build();
        AfterBuild();
    }

    /// Input's frame state is built exactly once a frame, whoever hooked it first.
    void HookInput() { engine::Input::Install(); }

    /// The handlers' first frames.
    virtual void AfterBuild() { Step(2); }

    // Creates the handlers, then the canvas and panels, and assigns each panel to its handler's
    // public fields. No frame is stepped in here, so by the time AfterBuild() runs the handlers'
    // first frames, everything they look for exists. A new panel must be wired before this method
    // returns.
    void Build() {
        engine::Entity::Create("EventSystem")->AddComponent<engine::EventSystem>();
        fw = engine::Entity::Create("Framework");
        // Both sources are added ahead of AudioHandler, so they already exist when it is created.
        // Only the first one loops.
        fw->AddComponent<engine::AudioSource>()->SetLoop(true);
        fw->AddComponent<engine::AudioSource>();
        audio = fw->AddComponent<VazeDuzOzadiv::AudioHandler>();
        scenes = fw->AddComponent<VazeDuzOzadiv::SceneHandler>();
        touch = fw->AddComponent<VazeDuzOzadiv::TouchBlockHandler>();
        settings = fw->AddComponent<VazeDuzOzadiv::SettingsHandler>();
        popup = fw->AddComponent<VazeDuzOzadiv::PopUpDialogHandler>();
        gate = fw->AddComponent<VazeDuzOzadiv::ParentalGateHandler>();

        engine::Entity* ce = engine::Entity::Create<engine::RectTransform>("Overlay", fw->transform());
        canvas = ce->AddComponent<engine::Canvas>();
        canvas->sortingOrder = 100;
        ce->AddComponent<engine::CanvasRaycaster>();
        // Sizes the canvas now instead of in a later frame, so the boxes below are placed and
        // stretched against its real rect.
        canvas->UpdateRect();
        engine::Transform* ct = ce->transform();

        // The zero size is only a start: StretchToParent() makes the box fill the canvas. Alpha 0
        // draws nothing, yet the image is there.
        engine::RectTransform* bg = Box(ct, "Background", {0, 0}, {0, 0}, {0, 0, 0, 0});
        bg->StretchToParent();
        background = bg->entity();
        common = ce->AddComponent<VazeDuzOzadiv::CommonCanvasHandler>();
        common->commonCanvas = canvas;
        common->backgroundPanel = background;

        // Positions count from the canvas centre. On a screen 1024 wide, x is 512 - 420 = 92, so
        // the button covers 52 to 132 and lies fully on screen.
        back = MakeButton(ct, "BackButton", {-420, 300}, {80, 80}, false);
        // Starts hidden; tests that care about the back button set its state themselves before
        // opening a panel.
        back->entity()->SetActive(false);
        scenes->backbutton = back;

        BuildPopUp(ct);
        BuildGate(ct);
        BuildSettings(ct);

        // Created after the other panels, so as the last child of the canvas it lies over all of
        // them.
        engine::RectTransform* blocker = Box(ct, "TouchBlock", {0, 0}, {0, 0}, {0, 0, 0, 0});
        blocker->StretchToParent();
        touch->touchBlockPanel = blocker->entity();

        // The facade last, so it finds its siblings at creation.
        pm = fw->AddComponent<PluginManager>();
    }

    // Wires every field of the pop-up by hand, unlike the gate. The two buttons cover x from -200
    // to -40 and from 40 to 200, so a tap at the centre of one cannot touch the other.
    void BuildPopUp(engine::Transform* ct) {
        engine::RectTransform* root = Box(ct, "PopUp", {0, 0}, {600, 400});
        engine::Entity* title = engine::Entity::Create<engine::RectTransform>("Title", root);
        engine::Entity* message = engine::Entity::Create<engine::RectTransform>("Message", root);
        popup->popUpDailog = root->entity();
        popup->titleField = title->AddComponent<engine::Text>();
        popup->messageField = message->AddComponent<engine::Text>();
        popup->negativeBtn = MakeButton(root, "Negative", {-120, -120}, {160, 80}, true);
        popup->positiveBtn = MakeButton(root, "Positive", {120, -120}, {160, 80}, true);
        // Hidden last, once the children are built and assigned. The handler is what shows it.
        root->entity()->SetActive(false);
    }

    // Assigns only the root to the handler, which finds the slots, the keys and the close button
    // beneath it. The two panel names are therefore taken from the handler's own constants, and
    // the number and order of children matter: four texts, and ten keys with the one for 0 last.
    void BuildGate(engine::Transform* ct) {
        engine::RectTransform* root = Box(ct, "Gate", {0, 0}, {600, 700});
        engine::RectTransform* body = Box(root, "Body", {0, 0}, {560, 660});
        engine::RectTransform* texts = Box(body, VazeDuzOzadiv::ParentalGateHandler::InputTextsPanelLabel, {0, 250}, {400, 80});
        for (int i = 0; i < 4; ++i) {
            engine::Entity* slot = engine::Entity::Create<engine::RectTransform>("Slot", texts);
            slot->AddComponent<engine::Text>();
        }
        engine::RectTransform* pad = Box(body, VazeDuzOzadiv::ParentalGateHandler::InputButtonsPanelLabel, {0, -60}, {420, 440});
        for (int i = 0; i < 10; ++i) {
            // Keys 0 to 8 fill three rows of three and key 9 sits alone under the middle column.
            // For i = 5, col is 2 and row is 1, which puts the key at (130, 55); for i = 9 it is
            // (0, -165).
            const int col = i < 9 ? i % 3 : 1, row = i < 9 ? i / 3 : 3;
            MakeButton(pad, "Key", {-130.0f + 130.0f * col, 165.0f - 110.0f * row}, {90, 90}, true);
        }
        // Kept so that tests can tap it; nothing here hands it to the handler.
        gateClose = MakeButton(root, "CloseButton", {270, 320}, {60, 60}, false);
        gate->parentalGate = root->entity();
        root->entity()->SetActive(false);
    }

    // The toggles and the root are assigned to the handler, while the close button is kept only as
    // a target for taps.
    void BuildSettings(engine::Transform* ct) {
        engine::RectTransform* root = Box(ct, "Settings", {0, 0}, {600, 400});
        settingsClose = MakeButton(root, "CloseButton", {270, 170}, {60, 60}, false);
        settings->musicToggleBtn = MakeToggle(root, "Music", {0, 60});
        settings->soundsToggleBtn = MakeToggle(root, "Sounds", {0, -60});
        settings->settings = root->entity();
        root->entity()->SetActive(false);
    }

    /// Gives only this sound a clip, so the effects channel's one-shots count its plays.
    void CountSound(CommonSound sound) {
        // Drops one-shots that are still sounding, such as a click from opening a panel, so the
        // count starts at zero.
        engine::audio::GetMixer().Stop(audio->soundsSource()->channel());
        // Replaces the whole table, so any other sound has no clip and adds nothing to the count.
        pm->commonSounds = {{sound, clip}};
    }
    // Counts one-shots still sounding, not plays since the start. It equals the number of plays
    // only because the clip is 10 s long, so a test must read it within 10 s of the first play.
    int SoundPlays() const { return engine::audio::GetMixer().OneShotCount(audio->soundsSource()->channel()); }

    bool TouchBlocked() const { return pm->IsTouchEnabled(); }

    // Press and release go into separate frames so that the event system sees both. A tap
    // therefore takes two frames, and a four-digit year eight, about 0.13 s.
    void Tap(engine::Vector2 p) {
        engine::InputInjector::TouchBegin(0, p.x, p.y);
        Step();
        engine::InputInjector::TouchEnd(0, p.x, p.y);
        Step();
    }
    void Tap(engine::Component* c) { Tap(ScreenCentre(c)); }
};

}  // namespace panels_test
