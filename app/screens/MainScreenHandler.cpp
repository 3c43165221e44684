// app/screens/MainScreenHandler.cpp
#include "app/screens/MainScreenHandler.h"
#include "app/framework/PluginManager.h"
#include "engine/anim/TransformTweens.h"
#include "services/ads/BannerAdLoader.h"
#include "services/analytics/ServicesManager.h"

using namespace AppServices;

namespace AppShell {

using VazeDuzOzadiv::PluginManager;

namespace {
// Does nothing without a PluginManager, so callers need no check of their own.
void Switch(const std::string& scene, bool autoReveal) {
    if (PluginManager* pm = PluginManager::Instance.get()) pm->SwitchScene(scene, autoReveal, 0.5f);
}

// Reports which category was tapped; the tap still goes through when no ServicesManager exists.
void SendCategory(const std::string& value) {
    if (ServicesManager* s = ServicesManager::Instance.get())
        s->SendEvent(ServicesManager::Category_Click, ServicesManager::Category_Type, value);
}

void Punch(engine::RectTransform* rect) {
    engine::Tweens::PunchScale(rect, engine::Vector3(-1, -1, -1), 0.5f, 1, 1);
}
}  // namespace

// Ties the banner to the end of the reveal. If RevealScene hands back nothing, the banner is not
// requested here.
void MainScreenHandler::OnCreated() {
    SingletonComponent<MainScreenHandler>::OnCreated();
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) return;
    if (auto e = pm->RevealScene()) {
        // OnEnd holds a single callback, so one that is already set is kept and run first; plain
        // assignment would lose it.
        auto previous = e->OnEnd;
        e->OnEnd = [previous] {
            if (previous) previous();
            // The loader is looked up when the reveal ends, not when the callback is made. The
            // callback does not capture this handler, so it does not rely on the handler still
            // existing by then.
            if (BannerAdLoader* b = BannerAdLoader::Instance.get()) b->ShowBannerAd();
        };
    }
}

// Hides the banner through its loader and destroys nothing. Each GoTo method calls this before it
// asks for the scene change.
void MainScreenHandler::DestroySelectionBanner() {
    if (BannerAdLoader* b = BannerAdLoader::Instance.get()) b->HideBannerAd();
}

void MainScreenHandler::PlayClip() {
    if (PluginManager* pm = PluginManager::Instance.get()) pm->PlaySound(clip);
}

// The one destination here that passes false for autoReveal. The punch and sound follow the switch
// request, which comes back at once while the button is still there to animate.
void MainScreenHandler::GoToColoringScene() {
    DestroySelectionBanner();
    Switch("Scene3_ColoringSelectionScreen", false);
    SendCategory("Coloring");
    Punch(_coloringRect.get());
    PlayClip();
}

void MainScreenHandler::GoToExploreScene() {
    DestroySelectionBanner();
    Switch("Scene4_ExploreSelectionScreen", true);
    SendCategory("Stickers");
    Punch(_stickerRect.get());
    PlayClip();
}

// Plays the clip but punches no button, unlike the coloring and sticker entries.
void MainScreenHandler::GotoCBNScene() {
    DestroySelectionBanner();
    PlayClip();
    Switch("Scene13_CBNSelectionScene", true);
    SendCategory("ColorByNumbers");
}

// Reports the category before asking for the switch; this entry and the glow one play no clip
// here.
void MainScreenHandler::GoToLTDScreen() {
    DestroySelectionBanner();
    SendCategory("LearnToDraw");
    Switch("Scene9_LearnToDrawSelection", true);
}

void MainScreenHandler::GoToNeonScreen() {
    DestroySelectionBanner();
    SendCategory("GlowColoring");
    Switch("Scene8_NeonColoringScreen", true);
}

void MainScreenHandler::GoToHomeScreen() {
    DestroySelectionBanner();
    Switch("Scene1_HomeScreen", true);
}

// Takes any scene name as given and reports no category, so a caller that wants the tap counted
// must send the event itself.
void MainScreenHandler::GoToScene(const std::string& sceneName) {
    DestroySelectionBanner();
    Switch(sceneName, true);
}

}  // namespace AppShell
