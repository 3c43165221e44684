// content/scenes/CBNGameScene.cpp
// "Scene12_ColorByNumberGamePlay": the numbered picture in the middle of the lab pages' sky, its
// pencils down the right edge (they come with the picture), the delete button in the top corner,
// the camera button that drops in when the picture is done, confetti above.
#include "coloring/color_by_number/CBNGallerySave.h"
#include "coloring/color_by_number/ColoringScreenHandler.h"
#include "content/scenes/Confetti.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/TapToFillKit.h"
#include "content/scenes/lab/LabKit.h"
#include "engine/audio/AudioClip.h"

namespace content::scenes {

using engine::Vector2;
namespace CBN = _Wombrel::ColorByNumber::Scripts;

namespace {
const std::string Ui = "Assets/Sprites/UI/";
constexpr Vector2 RoundButton{200, 214};

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return kit::Load<engine::AudioClip>("Assets/Audio/SFX/" + name + ".wav");
}
}  // namespace

void BuildCBNGameScreen() {
    kit::EnsureEventSystem();
    engine::Camera* camera = lab::MakePageCamera(lab::PageOrthographicSize, lab::PageBackground);
    engine::RectTransform* canvas = kit::MakeCanvas("ColorByNumberCanvas");
    lab::FollowCanvas(camera, canvas);

    engine::Entity* screenRoot = engine::Entity::Create("ColorByNumberScreen");
    screenRoot->SetActive(false);
    auto* screen = screenRoot->AddComponent<CBN::ColoringScreenHandler>();
    engine::Ref<CBN::ColoringScreenHandler> ref(screen);

    // Hidden above the top edge until the picture is done.
    engine::Button* cameraButton = kit::MakeButton(canvas, "CameraButton", kit::LoadSprite(Ui + "CameraButton.png"),
                                                   kit::TopRight, {-160, 90}, RoundButton);
    cameraButton->onClick.AddBound([ref] { if (ref) ref->CaptureScreen(); });
    engine::Button* deleteButton = kit::MakeButton(canvas, "DeleteButton", kit::LoadSprite(Ui + "DeleteButton.png"),
                                                   kit::TopRight, {-317, -250}, RoundButton);
    deleteButton->onClick.AddBound([ref] { if (ref) ref->DeleteCharacterState(); });
    // The clean picture of the character alone, for the album of its category.
    engine::Button* saveButton = kit::MakeButton(canvas, "SaveButton", kit::LoadSprite(Ui + "OkButton.png"),
                                                 kit::BottomLeft, {150, 150}, RoundButton);
    engine::Entity* saver = engine::Entity::Create("CBNGallerySave");
    auto* gallery = saver->AddComponent<CBN::CBNGallerySave>();
    engine::Ref<CBN::CBNGallerySave> galleryRef(gallery);
    saveButton->onClick.AddBound([galleryRef] { if (galleryRef) galleryRef->SaveToGallery(); });

    screen->_camera = static_cast<engine::RectTransform*>(cameraButton->transform());
    screen->_delete = deleteButton;
    screen->colorTap = Sound("ColorTap");
    screen->selectButton = Sound("PencilPick");
    screen->swipe = Sound("ButtonClick");
    screen->victory = Sound("VictorySound");
    // Round the furniture (reference pixels / 100): the back and save buttons take a left column
    // 2.6 wide, the pencils a right one 2.7 wide and the top buttons a row 3.7 high; where the
    // window is wide, the picture may go up between the columns if the right one also clears the
    // delete button (4.3); where it is tall, it may take the width between the top buttons and the
    // save button (2.7).
    screen->playAreas = {{2.6f, 2.7f, 0.3f, 3.7f}, {2.6f, 4.3f, 0.3f, 0.3f}, {0.3f, 2.7f, 2.7f, 3.7f}};
    for (auto [name, x, a, b] : {std::tuple{"ConfettiLeft", -6.0f, engine::Color{1, 0.35f, 0.45f, 1}, engine::Color{1, 0.85f, 0.2f, 1}},
                                 std::tuple{"ConfettiRight", 6.0f, engine::Color{0.3f, 0.75f, 1, 1}, engine::Color{0.55f, 1, 0.45f, 1}}}) {
        engine::ParticleSystem* ps = MakeConfetti(name, x, 30, a, b);
        // Shown by the screen when the picture is done: the burst plays as it appears.
        ps->main.playOnAwake = true;
        ps->entity()->SetActive(false);
        screen->particleSystems.emplace_back(ps->entity());
    }
    // The happy star of a finished picture, above it, its rays rocking behind it.
    engine::RectTransform* star = kit::MakeRect(canvas, "CompleteStar", kit::Top, {0, -180}, {320, 320});
    engine::Image* rays = kit::MakeImage(star, "Rays", kit::LoadSprite("Assets/Sprites/CBN/CompleteRays.png"), kit::Centre, {},
                                         {420, 420});
    rays->color = engine::Color(1, 0.93f, 0.55f, 0.9f);
    rays->raycastTarget = false;
    kit::Sway(rays->transform(), 25, 4);
    engine::Image* happy = kit::MakeImage(star, "Star", kit::LoadSprite("Assets/Sprites/CBN/CompleteStar.png"), kit::Centre, {},
                                          {320, 320});
    happy->raycastTarget = false;
    kit::Pulse(happy->transform(), 1.08f, 1.2f);
    star->entity()->SetActive(false);
    screen->particleSystems.emplace_back(star->entity());
    screenRoot->SetActive(true);
}

}  // namespace content::scenes
