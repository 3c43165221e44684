// coloring/VoskBase/GameTemplates/Coloring/Scripts/ParallaxColoringHost.h
// The screen controller of a parallax picture: the tool bar, palettes, plates, undo and redo of
// the managers (TapToFillControls) over the picture's layers, the load progress the loader scene
// waits for, and the saving the layers leave to their host, so that the loader's "saved picture"
// is there the next time.
//
// Rules:
// - A layer is saved once it has changed (a committed state, an undo or a redo) and then rested
//   for RestSeconds; the save button and a back press save every changed layer at once. A layer
//   never saves twice at the same time; a change during its save saves it again afterwards.
// - Leaving cannot wait for a save: the rest keeps what a child leaves behind at most a moment
//   old, and the back press starts whatever is still unsaved while the screen closes.
// - With a camera set, an orthographic camera's size follows its distance to the picture's plane
//   (pictureZ), so the magnifier's steps along the view axis zoom as they would in perspective.
#pragma once
#include <string>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSpritesParallax.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PaintUndo.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class ParallaxColoringHost : public engine::Behaviour {
public:
    static constexpr size_t MaxUndoEntries = 9;
    static constexpr float RestSeconds = 0.75f;

    // from the scene content
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<ColoringMultipleSpritesParallax>> _layers;
    engine::Ref<engine::Image> _currentSelected;
    engine::Ref<engine::Transform> _colorPalette, _texturePalette;
    engine::Ref<engine::Button> _brushTool, _colorTool, _patternTool, _bucketTool, _undoButton, _redoButton, _saveButton;
    engine::Ref<engine::Entity> _saveText, _saveFailedText;
    engine::Ref<engine::Camera> camera;
    float pictureZ = 10;

    std::string currentMode = "color";

    ParallaxColoringHost() = default;

    void toggleMode();
    void OnUndoButtonClick();
    void OnRedoButtonClick();
    /// Saves every layer now, with the saving label and the button's hop.
    void SaveTexture();
    /// Starts the save of every layer changed since its last save.
    void SaveChanged();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// Committed states of the layer plus the undo and redo steps taken.
    uint64_t Edits(size_t layer) const;
    void StartSave(size_t layer);

    engine::Fresh<PaintUndo::Entries> _undoStack, _redoStack;
    engine::Fresh<engine::Subscription> _plateSubscription, _backSubscription;
    engine::Fresh<uint64_t> _steps{0};
    engine::Fresh<float> _homeSize{0.0f}, _homeDistance{0.0f};
    engine::Fresh<std::vector<uint64_t>> _savedEdits, _seenEdits;
    engine::Fresh<std::vector<float>> _changedAt;
    engine::Fresh<std::vector<engine::RoutineHandle>> _saves;
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
