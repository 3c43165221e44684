// content/scenes/ParallaxColoringScene.cpp
// "Parallax Coloring": the loader in front of the parallax page (a new picture or the saved one,
// one progress bar for the whole wait), and "Parallax Coloring Page": library pictures stacked
// as layers, each colored on its own, with the magnifier's zoom buttons.
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/GameLoader.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ParallaxColoringHost.h"
#include "content/scenes/HubKit.h"
#include "content/scenes/LabScenes.h"
#include "content/scenes/ParallaxPages.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/TapToFillKit.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "toolkit/controllers/Magnifier.h"

namespace content::scenes {

using engine::Vector2;
namespace Template = VoskBase::Core::GameTemplates::Coloring;

namespace {
// One world unit per reference pixel: a finger's drag pans the zoomed page as far as it moves.
constexpr float PageSize = 768;
// Used twice on the page: as the z of each layer and as the host's pictureZ. Change it here so the
// two stay equal. As all layers share this depth, sortingOrder is what puts one in front of
// another.
constexpr float PictureZ = 10;
// The loader covers the page while the page builds beneath it.
constexpr int LoaderCanvasOrder = 40;

// Builds a display-only bar that counts up to 100. The label is a child of the track, so hiding
// the slider's entity hides the text with it.
engine::Slider* MakeProgressBar(engine::RectTransform* canvas) {
    const engine::SpritePtr panel = kit::LoadSprite("Assets/Sprites/UI/Panel.png");
    engine::Image* track = kit::MakeImage(canvas, "ProgressBar", panel, kit::Centre, {0, -300}, {1100, 120});
    kit::MakeText(track->transform(), "Label", "Getting your picture ready...", 56, kit::Centre, {0, 150}, {1100, 100},
                  engine::Color::white());
    engine::RectTransform* area = kit::MakeStretched(track->transform(), "FillArea");
    // The anchors inset the fill area within the 1100 by 120 track: 3% on the left and right
    // leaves 1034 units of width, and a quarter off the top and bottom leaves 60 of height. The
    // zero size delta adds nothing to that.
    area->SetAnchors({0.03f, 0.25f}, {0.97f, 0.75f});
    area->SetSizeDelta({0, 0});
    engine::Image* fill = kit::MakeImage(area, "Fill", nullptr, kit::Left, {}, {1, 1});
    fill->color = engine::Color(1.0f, 0.6f, 0.24f, 1.0f);
    auto* fillRect = static_cast<engine::RectTransform*>(fill->transform());
    // Both anchors sit on the left edge and the size delta is zero, so the fill begins with no
    // width at full height. The slider receives this rect as the part to stretch.
    fillRect->SetAnchors({0, 0}, {0, 1});
    fillRect->SetSizeDelta({0, 0});
    auto* slider = track->entity()->AddComponent<engine::Slider>();
    slider->fillRect = fillRect;
    slider->maxValue = 100;
    // Progress comes from the loader; a finger must not be able to drag the bar.
    slider->SetInteractable(false);
    return slider;
}
}  // namespace

// Shows two buttons first and the progress bar only after a choice. Either button passes its
// answer to the loader, then swaps the choice panel for the bar.
void BuildParallaxColoring() {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("ParallaxLoaderCanvas", LoaderCanvasOrder);
    hub::MakeBackdrop(canvas, "Assets/Sprites/Hub/HubBackgroundMain.png", "Parallax Coloring");

    engine::RectTransform* choice = kit::MakeRect(canvas, "Choice", kit::Centre, {0, -60}, {1400, 500});
    engine::Button* fresh = kit::MakeButton(choice, "NewPictureButton", kit::LoadSprite("Assets/Sprites/UI/ButtonPillSky.png"),
                                            kit::Centre, {-340, 0}, {620, 214});
    kit::MakeText(fresh->transform(), "Label", "New picture", 56, kit::Centre, {0, 14}, {540, 120}, engine::Color::white());
    engine::Button* saved = kit::MakeButton(choice, "SavedPictureButton",
                                            kit::LoadSprite("Assets/Sprites/UI/ButtonPillBerry.png"), kit::Centre,
                                            {340, 0}, {620, 214});
    kit::MakeText(saved->transform(), "Label", "My picture", 56, kit::Centre, {0, 14}, {540, 120}, engine::Color::white());
    engine::Slider* bar = MakeProgressBar(canvas);
    bar->entity()->SetActive(false);

    engine::Entity* root = engine::Entity::Create<engine::RectTransform>("GameLoader", canvas);
    // Inactive while progressSlider and sceneToLoad are set and the buttons are wired, so the
    // loader isn't activated half configured.
    root->SetActive(false);
    auto* loader = root->AddComponent<Template::GameLoader>();
    loader->progressSlider = bar;
    loader->sceneToLoad = ParallaxColoringPageScene;
    engine::Ref<Template::GameLoader> ref(loader);
    engine::Ref<engine::Entity> choiceRef(choice->entity()), barRef(bar->entity());
    // Both buttons share one callback body and differ only in the flag: true for the new picture,
    // false for the saved one.
    for (auto [button, isNew] : {std::pair{fresh, true}, std::pair{saved, false}}) {
        const bool value = isNew;
        button->onClick.AddBound([ref, choiceRef, barRef, value] {
            // With the loader gone the click stops here, leaving the choice on screen instead of
            // showing a bar that nothing would move.
            if (!ref) return;
            ref->isNew(value);
            if (choiceRef) choiceRef->SetActive(false);
            if (barRef) barRef->SetActive(true);
        });
    }
    root->SetActive(true);
}

// Builds the camera and layers first, then the canvas and tools, and last the host that ties them
// together. The layers are collected in a local list because the host doesn't exist yet when they
// are made.
void BuildParallaxColoringPage() {
    kit::EnsureEventSystem();
    // An orthographic size is half the view's height, so 768 shows 1536 units from top to bottom.
    // The garden layer, centred at y 45 in a box 1160 high, reaches from -535 to 625 and fits.
    engine::Camera* camera = lab::MakePageCamera(PageSize, lab::PageBackground);
    auto* magnifier = camera->entity()->AddComponent<Tervane::Magnifier>();
    magnifier->_moveLimit = {{260, 200}, {520, 400}};

    std::vector<Template::ColoringMultipleSpritesParallax*> layers;
    // Takes the first shipped page only; further entries in ShippedPages would not appear here.
    for (const parallax::Layer& l : parallax::ShippedPages[0].layers) {
        engine::Entity* e = lab::MakeLinePicture(l.uniqueId, l.picture, {l.x, l.y, PictureZ}, {l.fitWidth, l.fitHeight});
        // A layer whose picture can't be made is left out, and the page goes on with the rest.
        if (!e) continue;
        // The garden has order 0 and the bunny 200, so a picture's own parts have the numbers in
        // between to use without rising above the next layer.
        e->GetComponent<engine::SpriteRenderer>()->sortingOrder = l.sortingOrder;
        auto* layer = e->AddComponent<Template::ColoringMultipleSpritesParallax>();
        layer->UniqueId = l.uniqueId;
        layer->FillDuration = lab::FillSeconds;
        // Brush sizes are world units, and a unit is a reference pixel here.
        layer->CurrentBrushData.BrushSize = lab::BrushSize * 100;
        lab::UsePaintingArt(layer->CurrentBrushData);
        layers.push_back(layer);
    }

    engine::RectTransform* canvas = kit::MakeCanvas("ParallaxPageCanvas");
    const lab::ToolBar tools = lab::MakeToolBar(canvas, true);
    const lab::Palettes palettes = lab::MakePalettes(canvas);
    const std::string ui = "Assets/Sprites/UI/";
    magnifier->ZoomIn = lab::MakeToolButton(canvas, "ZoomInButton", ui + "ButtonRoundMint.png", "+", kit::Right, {-150, 400});
    magnifier->ZoomOut = lab::MakeToolButton(canvas, "ZoomOutButton", ui + "ButtonRoundSunny.png", "-", kit::Right, {-150, -460});
    // The zoom buttons live on the canvas and the magnifier on the camera's entity, so each click
    // checks that the magnifier still exists.
    engine::Ref<Tervane::Magnifier> zoom(magnifier);
    magnifier->ZoomIn->onClick.AddBound([zoom] { if (zoom) zoom->ZoomInButton(); });
    magnifier->ZoomOut->onClick.AddBound([zoom] { if (zoom) zoom->ZoomOutButton(); });

    engine::Entity* root = engine::Entity::Create<engine::RectTransform>("ParallaxColoring", canvas);
    root->SetActive(false);
    auto* host = root->AddComponent<Template::ParallaxColoringHost>();
    // Keeps the table's order, back to front, without the skipped layers; the list is empty if
    // none could be made.
    for (auto* layer : layers) host->_layers.emplace_back(layer);
    host->camera = camera;
    host->pictureZ = PictureZ;
    // Wired while the root is still inactive, after the layers, camera and depth are set, so the
    // host has everything before it is activated.
    lab::WireManager(*host, canvas, tools, palettes);
    root->SetActive(true);
}

}  // namespace content::scenes
