// content/scenes/DragDropScene.cpp
// "Drag and Drop", a lab game: a picnic where the child sorts fruit by colour into three baskets.
// Five fruit wait on a scrolling tray and a pear lies on the blanket; a ladybug sticker can be
// put anywhere. The toolkit's DraggableHandler carries each fruit and puts it back; FruitPicnic
// decides what a drop does.
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/FruitPicnic.h"
#include "content/scenes/lab/LabKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "toolkit/dragdrop/Draggable.h"
#include "toolkit/dragdrop/DraggableHandler.h"

namespace content::scenes {

using engine::Vector2;
using Type = Tervane::Draggable::DragObjectType;

namespace {
constexpr const char* Decor = "Assets/SpriteAtlas/Decorations.spriteatlas";
constexpr Vector2 FruitSize{200, 215};
constexpr float TrayPitch = 290;

engine::SpritePtr Art(const std::string& name) { return kit::LoadSprite("Assets/Sprites/Lab/DragDrop/" + name + ".png"); }
std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return kit::Load<engine::AudioClip>("Assets/Audio/SFX/" + name + ".wav");
}

// Named after the basket's colour, as the fruit's rule names it.
struct BasketArt { const char* name; const char* art; float x; };
const BasketArt Baskets[] = {{"RedBasket", "BasketRed", -500}, {"YellowBasket", "BasketYellow", 0},
                             {"GreenBasket", "BasketGreen", 500}};
struct FruitArt { const char* name; int basket; };
const FruitArt TrayFruit[] = {{"Banana", 1}, {"Apple", 0}, {"Grapes", 2}, {"Lemon", 1}, {"Strawberry", 0}};

engine::Entity* MakeDraggable(engine::Transform* parent, const std::string& name, const engine::SpritePtr& art,
                              Vector2 at, Vector2 size, Type type) {
    engine::Image* img = kit::MakeImage(parent, name, art, kit::Centre, at, size);
    img->raycastTarget = true;
    img->entity()->AddComponent<engine::CanvasGroup>();
    img->entity()->AddComponent<Tervane::Draggable>()->_DragType = type;
    return img->entity();
}

// The scrolling tray at the bottom; its fruit are children of the returned content.
engine::RectTransform* MakeTray(engine::RectTransform* canvas) {
    engine::Image* tray = kit::MakeImage(canvas, "Tray", Art("Tray"), kit::Bottom, {0, 190});
    engine::RectTransform* viewport = kit::MakeRect(tray->transform(), "Viewport", kit::Centre, {0, 10}, {1600, 290});
    // A clear graphic, so a drag between the fruit scrolls the tray.
    auto* catcher = viewport->entity()->AddComponent<engine::Image>();
    catcher->color = engine::Color(1, 1, 1, 0);
    viewport->entity()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = kit::MakeRect(viewport, "Content", kit::Centre, {}, {1600, 290});
    auto* scroll = viewport->entity()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = true;
    scroll->vertical = false;
    return content;
}

engine::Entity* MakeDonePanel(engine::RectTransform* canvas, lab::FruitPicnic* picnic) {
    engine::Image* root = kit::MakeBlocker(canvas, "RoundDone");
    root->color = engine::Color(kit::Ink.r, kit::Ink.g, kit::Ink.b, 0.35f);
    engine::Image* panel = kit::MakeImage(root->transform(), "Panel", kit::LoadSprite("Assets/Sprites/UI/Panel.png"),
                                          kit::Centre, {0, 0}, {980, 720});
    kit::MakeText(panel->transform(), "Title", "All sorted!", 96, kit::Centre, {0, 210}, {860, 130});
    for (int i = 0; i < 3; ++i) {
        engine::Image* star = kit::MakeImage(panel->transform(), "Star", kit::AtlasSprite(Decor, "Star"), kit::Centre,
                                             {-230.0f + 230.0f * float(i), i == 1 ? 50.0f : 20.0f}, {180, 180});
        picnic->doneStars.emplace_back(star->transform());
    }
    engine::Button* again = kit::MakeButton(panel->transform(), "PlayAgain", kit::LoadSprite("Assets/Sprites/UI/ButtonPillLeaf.png"),
                                            kit::Centre, {0, -200}, {480, 170});
    kit::MakeText(again->transform(), "Label", "Play again", 60, kit::Centre, {0, 12}, {420, 110}, engine::Color::white());
    kit::Pulse(again->transform(), 1.05f, 1.4f);
    engine::Ref<lab::FruitPicnic> ref(picnic);
    again->onClick.AddBound([ref] {
        if (ref) ref->PlayAgain();
    });
    picnic->playAgain = again;
    return root->entity();
}
}  // namespace

void BuildDragDrop() {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("DragDropCanvas");
    lab::FollowCanvas(lab::MakeLabSkyWorld("DragDrop"), canvas);
    lab::MakeTitle(canvas, "Drag and Drop");

    engine::Entity* root = engine::Entity::Create("FruitPicnic");
    root->SetActive(false);
    auto* picnic = root->AddComponent<lab::FruitPicnic>();
    picnic->audio = root->AddComponent<engine::AudioSource>();

    engine::Image* blanket = kit::MakeImage(canvas, "Blanket", Art("Blanket"), kit::Centre, {0, 30});
    for (const BasketArt& b : Baskets) {
        engine::RectTransform* holder = kit::MakeRect(blanket->transform(), b.name, kit::Centre, {b.x, 130}, {460, 380});
        // The basket is its back (the handle), then what it holds, then its front: a drag of the
        // basket carries its fruit along.
        engine::Image* basket = kit::MakeImage(holder, "Basket", Art("BasketBack"), kit::Centre, {}, {460, 380});
        basket->raycastTarget = true;
        basket->entity()->AddComponent<engine::CanvasGroup>();
        basket->entity()->AddComponent<Tervane::Draggable>();   // a Button: tapped, and dropped onto
        engine::RectTransform* contents = kit::MakeRect(basket->transform(), "Contents", kit::Centre, {}, {});
        kit::MakeImage(basket->transform(), "Front", Art(b.art), kit::Centre, {}, {460, 380});
        kit::Sway(holder, 1.5f, 3.2f, 0.4f * (b.x / 500 + 1));
        picnic->baskets.push_back({basket->entity(), contents});
    }
    // The pear lies on the blanket itself.
    picnic->fruit.push_back({MakeDraggable(blanket->transform(), "Pear", Art("Pear"), {-560, -190}, FruitSize,
                                           Type::DraggerOnObject),
                             2});

    engine::RectTransform* tray = MakeTray(canvas);
    for (size_t i = 0; i < std::size(TrayFruit); ++i) {
        const Vector2 at{TrayPitch * (static_cast<float>(i) - 2), 0};
        picnic->fruit.push_back(
            {MakeDraggable(tray, TrayFruit[i].name, Art(TrayFruit[i].name), at, FruitSize, Type::ScrollUI),
             TrayFruit[i].basket});
    }

    engine::RectTransform* stickers = kit::MakeStretched(canvas, "Stickers");
    engine::Entity* ladybug =
        MakeDraggable(stickers, "Ladybug", Art("Ladybug"), {560, -160}, {200, 190}, Type::DraggerOnAnyWhere);
    picnic->sticker = ladybug;

    engine::Image* badge = kit::MakeImage(canvas, "Counter", kit::LoadSprite("Assets/Sprites/UI/ButtonPillSunny.png"),
                                          kit::TopRight, {-230, -110}, {330, 140});
    kit::MakeImage(badge->transform(), "Star", kit::AtlasSprite(Decor, "Star"), kit::Left, {40, 14}, {110, 110});
    picnic->counter = kit::MakeText(badge->transform(), "Count", "0 / 6", 56, kit::Centre, {40, 12}, {200, 90});

    // Over everything but the round's end: a fruit carries over the baskets and the tray.
    engine::RectTransform* dragLayer = kit::MakeStretched(canvas, "DragLayer");
    picnic->donePanel = MakeDonePanel(canvas, picnic);

    picnic->sparkle = kit::AtlasSprite(Decor, "Sparkle");
    picnic->pickSound = Sound("PencilPick");
    picnic->rightSound = Sound("DropSticker");
    picnic->wrongSound = Sound("RemoveSticker");
    picnic->tapSound = Sound("ButtonClick");
    picnic->stickerSound = Sound("DropSticker");
    picnic->winSound = Sound("VictorySound");

    auto* handler = engine::Entity::Create("DraggableHandler")->AddComponent<Tervane::DraggableHandler>();
    handler->_fakeParent = dragLayer;
    root->SetActive(true);
}

}  // namespace content::scenes
