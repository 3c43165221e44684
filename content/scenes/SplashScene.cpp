// content/scenes/SplashScene.cpp
// "Scene0_SplashScreen": the persistent framework, then the splash video over the whole screen.
#include <memory>
#include "app/screens/SplashScreenHandler.h"
#include "app/screens/VideoPlayerHandler.h"
#include "content/framework/FrameworkBuilder.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

using namespace AppShell;

namespace content::scenes {

namespace {
constexpr const char* SplashVideo = "video/Splash.mp4";
}

void BuildSplashScreen() {
    content::BuildFrameworkEntity();
    kit::EnsureEventSystem();

    engine::RectTransform* canvas = kit::MakeCanvas("SplashCanvas");
    // Cream behind the video, so the first frames before the picture arrives are not black.
    kit::MakeStretchedImage(canvas, "Backdrop", nullptr)->color = engine::Color(1.0f, 0.969f, 0.91f, 1);

    engine::RectTransform* videoRect = kit::MakeStretched(canvas, "SplashVideo");
    engine::Entity* video = videoRect->entity();
    auto texture = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32, false);
    auto* raw = video->AddComponent<engine::RawImage>();
    raw->texture = texture;
    raw->raycastTarget = false;
    auto* player = video->AddComponent<engine::VideoPlayer>();
    player->SetPlayOnAwake(false);
    player->SetTargetTexture(texture);

    auto* splash = video->AddComponent<SplashScreenHandler>();
    splash->vidSrc = video;

    // Shown only while a promo plays; the promo rule is off in the shipped app.
    engine::Button* skip = kit::MakeButton(canvas, "SkipButton", kit::LoadSprite("Assets/Sprites/UI/NextButton.png"),
                                           kit::BottomRight, {-180, 180});
    skip->entity()->SetActive(false);
    splash->skipButt = skip->entity();

    auto* handler = video->AddComponent<VideoPlayerHandler>();
    handler->videoName = SplashVideo;
    handler->loop = false;
    engine::Ref<SplashScreenHandler> ref(splash);
    handler->onCompleteAction.AddBound([ref] { if (ref) ref->OnPlayBackComplete(); });
    handler->onErrorAction.AddBound([ref] { if (ref) ref->OnVideoFailed(); });
    skip->onClick.AddBound([ref] { if (ref) ref->OnPlayBackComplete(); });
}

}  // namespace content::scenes
