// coloring/VoskBase/GameTemplates/Coloring/Scripts/TapToFillControls.h
// What the two screen controllers of tap-to-fill pages share: the two palettes and their panels,
// the current-selection swatch, the scroll snap, the save of every picture and the load progress
// they publish for the loader scene.
//
// Rules:
// - A palette's panel is the object two levels above the palette; the colour panel shows exactly
//   in mode "color", the pattern panel exactly in mode "pattern".
// - A palette button applies what it shows whatever the mode; a plate of the magnifier applies
//   its colour in mode "color" and its sprite as a pattern in any other mode.
// - A colour turns the pattern off on every picture; a pattern paints white through the pattern.
// - The save disables the save button, shows the saving label, saves the pictures one after the
//   other, then plays "Saving", re-enables the button and hides the label, whatever happened. A
//   picture that was not written (a file error, no UniqueId, a picture gone) is logged, and the
//   child is told that nothing was saved.
// - "SceneLoaded" goes to whole(done * 100 / total) as each picture finishes loading, in order,
//   then 100 (at once for a page with no pictures).
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PaintUndo.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PartsColoringBase.h"
#include "coloring/palettes/MagniFierCaster.h"
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace VoskBase::Core::GameTemplates::Coloring::TapToFill {

inline constexpr const char* ColorMode = "color";
inline constexpr const char* PatternMode = "pattern";

using Pictures = std::vector<engine::Ref<PartsColoringBase>>;
/// The manager's pictures at the moment of a click.
using PictureSource = std::function<Pictures()>;

template <class T>
Pictures AsPictures(const std::vector<engine::Ref<T>>& list) {
    return Pictures(list.begin(), list.end());
}

/// "color" <-> "pattern"; anything else becomes "color".
std::string Toggled(const std::string& mode);
void ShowPalettes(engine::Transform* colorPalette, engine::Transform* texturePalette, const std::string& mode);

void ApplyColor(const Pictures& pictures, engine::Image* currentSelected, engine::Color color);
/// A pattern paints its motifs in color (white motifs on clear take the colour; full-colour art keeps white).
void ApplyPattern(const Pictures& pictures, engine::Image* currentSelected, const engine::SpritePtr& sprite,
                  engine::Color color = engine::Color::white());
void ApplyPlate(const Pictures& pictures, engine::Image* currentSelected, const std::string& mode,
                ColoringGames::ColorPlateScript* plate);

/// Gives every palette child's button its handler; the colour or sprite is read once, here.
void BindPalettes(engine::Transform* colorPalette, engine::Transform* texturePalette, PictureSource pictures,
                  engine::Ref<engine::Image> currentSelected);
/// The pictures of each click follow the brush and bucket tool buttons.
void BindTools(PictureSource pictures, engine::Button* brushTool, engine::Button* bucketTool);

/// Scrolls the content (0.5 s) so the button selected last lines up with the marker.
void SnapTo(engine::ScrollRect* scroll, engine::RectTransform* selectorRect);

struct SaveUi {
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Button> saveButton;
    engine::Ref<engine::Entity> saveText;
    engine::Ref<engine::Entity> saveFailedText;
};
/// Saves the pictures in order, each through `save`, as the rules say.
engine::Routine SaveAll(SaveUi ui, Pictures pictures, std::function<engine::Routine(PartsColoringBase&)> save);

engine::Routine CheckLoad(Pictures pictures);

/// The first-frame set-up both managers share, in order: the colour tool's and the brush tool's
/// clicks are fired (reaching only the scene content's listeners, as the manager's are not added
/// yet), the mode becomes "color" and the colour palette shows; then the palettes, the tools, the
/// undo recording of every picture's presses (record, for presses that commit a state) and the
/// undo and redo buttons are bound. `pictures` is the manager's array, read at each click; the
/// undo lists are the manager's own, kept to `keep` entries.
template <class Manager, class Picture>
void SetUp(Manager& manager, std::vector<engine::Ref<Picture>> Manager::*pictures, std::string& mode,
           PaintUndo::Entries& undoStack, PaintUndo::Entries& redoStack, size_t keep) {
    if (manager._colorTool) manager._colorTool->onClick.Raise();
    mode = ColorMode;
    ShowPalettes(manager._colorPalette.get(), manager._texturePalette.get(), mode);
    if (manager._brushTool) manager._brushTool->onClick.Raise();

    engine::Ref<Manager> self(&manager);
    PictureSource source = [self, pictures] { return self ? AsPictures((*self).*pictures) : Pictures{}; };
    BindPalettes(manager._colorPalette.get(), manager._texturePalette.get(), source, manager._currentSelected);
    BindTools(source, manager._brushTool.get(), manager._bucketTool.get());
    for (const engine::Ref<Picture>& picture : manager.*pictures) {
        if (!picture) continue;
        engine::Ref<Picture> p = picture;
        // The lists live in the manager: reached only while it does.
        picture->OnPointerDown.Add([self, p, undo = &undoStack, redo = &redoStack, keep](engine::PaintManager* layer) {
            if (self && p && p->PressCommits()) PaintUndo::Record(*undo, redo, layer, keep);
        });
    }
    if (manager._undoButton) manager._undoButton->onClick.Add([self] { if (self) self->OnUndoButtonClick(); });
    if (manager._redoButton) manager._redoButton->onClick.Add([self] { if (self) self->OnRedoButtonClick(); });
}

/// The manager's handler of the magnifier's plates, applied in the mode *mode (the manager's).
template <class Manager, class Picture>
engine::Subscription ListenToPlates(Manager& manager, std::vector<engine::Ref<Picture>> Manager::*pictures,
                                    const std::string* mode) {
    engine::Ref<Manager> self(&manager);
    return ColoringGames::MagniFierCaster::OnColorPlateSelcted.Add([self, pictures, mode](ColoringGames::ColorPlateScript* plate) {
        if (self) ApplyPlate(AsPictures((*self).*pictures), self->_currentSelected.get(), *mode, plate);
    });
}

}  // namespace VoskBase::Core::GameTemplates::Coloring::TapToFill
