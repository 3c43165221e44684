// content/scenes/TapToFillKit.h
// What the tap-to-fill lab pages share: the page's camera, a library picture placed on it, the
// round tool buttons, the colour and pattern palettes on their panels, the current-selection
// swatch and the short notes (saving, not saved).
//
// Rules:
// - The picture area is the screen between the tool columns and above the palette strip; a
//   picture is scaled to fit it whole.
// - A palette is panel / view / palette, so the panel is two levels above the palette, where the
//   screen controllers look for it; every palette child is a button with an image showing what it
//   applies: a plate of the painting palettes, whose ColorPlateScript holds the colour or pattern.
#pragma once
#include <optional>
#include <string>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/BrushData.h"
#include "coloring/pictures/StoredPicture.h"
#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::lab {

/// World units of the reference screen's height at the lab pages' camera size.
inline constexpr float PageOrthographicSize = 7.68f;

/// A camera tagged MainCamera at (0, 0, -10) whose taps reach the parts' colliders, over the labs' sky.
engine::Camera* MakePageCamera(float orthographicSize, engine::Color background, bool orthographic = true);

/// A new root entity showing the library picture's line art, scaled to fit a box of `fit` world
/// units around `centre`; null (logged) when the library lacks the picture.
engine::Entity* MakeLinePicture(const std::string& entityName, const std::string& pictureName, engine::Vector3 centre,
                                engine::Vector2 fit, std::optional<::Coloring::StoredPicture>* stored = nullptr);
/// The scale and place that fit a picture of the library into `fit` around `centre`.
void FitPicture(engine::Entity& picture, int width, int height, engine::Vector3 centre, engine::Vector2 fit);

/// The picture area of the lab pages in world units (orthographic size PageOrthographicSize).
inline constexpr engine::Vector3 PageCentre{0, 0.45f, 0};
inline constexpr engine::Vector2 PageFit{13.8f, 11.2f};
inline constexpr engine::Color PageBackground{0.84f, 0.94f, 1.0f, 1.0f};
/// Bucket fills grow over this long; brush strokes are this wide (world units).
inline constexpr float FillSeconds = 0.6f;
inline constexpr float BrushSize = 0.45f;

/// The pattern texture of that name (Dots, Stripes, ...), set to tile.
engine::SpritePtr PatternSprite(const std::string& name);
/// The painting art a page's brush starts with: the first pattern and the bucket's gradient stamp.
void UsePaintingArt(VoskBase::Core::GameTemplates::Coloring::BrushData& brush);

/// A round tool button, with a short label when the art has no picture of what it does.
engine::Button* MakeToolButton(engine::Transform* parent, const std::string& name, const std::string& art,
                               const std::string& label, engine::Vector2 anchor, engine::Vector2 position);

struct ToolBar {
    engine::Button* brush = nullptr;
    engine::Button* bucket = nullptr;
    engine::Button* colors = nullptr;
    engine::Button* patterns = nullptr;
    engine::Button* undo = nullptr;
    engine::Button* redo = nullptr;
    engine::Button* save = nullptr;
    engine::RectTransform* toolMarker = nullptr;
    engine::RectTransform* modeMarker = nullptr;
};
/// Brush, bucket, colours and patterns down the left, each pair with a marker on the one in use;
/// with history, undo, redo and save down the right.
ToolBar MakeToolBar(engine::RectTransform* canvas, bool withHistory);

struct Palettes {
    engine::Transform* colors = nullptr;
    engine::Transform* patterns = nullptr;
};
/// The two palettes on one strip along the bottom; the pattern panel starts hidden.
Palettes MakePalettes(engine::RectTransform* canvas);

/// The swatch showing the current colour or pattern, in a frame.
engine::Image* MakeSwatch(engine::RectTransform* canvas, engine::Vector2 anchor, engine::Vector2 position);
/// A short note on a panel, hidden until shown.
engine::Entity* MakeNote(engine::RectTransform* canvas, const std::string& name, const std::string& text);
/// The save button's animator, with the states "Idle" and "Saving" (a hop).
engine::Animator* AddSavingAnimation(engine::Button& save);
/// Marks the tool that is on: the marker moves behind the button clicked.
void MarkOnClick(engine::Button& button, engine::RectTransform& marker);

/// Gives a screen controller its tool bar, palettes, swatch and notes, and binds the scene's
/// listeners: the colour and pattern tools switch to their mode, save saves. M is either manager.
template <class M>
void WireManager(M& manager, engine::RectTransform* canvas, const ToolBar& tools, const Palettes& palettes) {
    manager.anim = AddSavingAnimation(*tools.save);
    manager._currentSelected = MakeSwatch(canvas, {1, 1}, {-150, -170});
    manager._colorPalette = palettes.colors;
    manager._texturePalette = palettes.patterns;
    manager._brushTool = tools.brush;
    manager._colorTool = tools.colors;
    manager._patternTool = tools.patterns;
    manager._bucketTool = tools.bucket;
    manager._undoButton = tools.undo;
    manager._redoButton = tools.redo;
    manager._saveButton = tools.save;
    manager._saveText = MakeNote(canvas, "SavingText", "Saving...");
    manager._saveFailedText = MakeNote(canvas, "NotSavedText", "Oops! Not saved this time.");
    engine::Ref<M> ref(&manager);
    tools.colors->onClick.AddBound([ref] { if (ref && ref->currentMode != "color") ref->toggleMode(); });
    tools.patterns->onClick.AddBound([ref] { if (ref && ref->currentMode == "color") ref->toggleMode(); });
    tools.save->onClick.AddBound([ref] { if (ref) ref->SaveTexture(); });
}

}  // namespace content::lab
