// coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringPartManager.h
// The twin of ColoringGameManager for pages of ready-cut parts (ColoringIndividualPart): the same
// tool bar, palettes, plates, undo and redo, save and load progress. Where it differs:
// - it sets itself up whether or not _currentSelected is set, and listens to the plates always;
// - its mode is its own, not the class-wide one;
// - undo steps back only a layer that can step back;
// - ReloadScene fills every part white in place of reloading the scene;
// - each picture saves itself under its own sprite's name and UniqueId.
#pragma once
#include <string>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringIndividualPart.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PaintUndo.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class ColoringPartManager : public engine::Behaviour {
public:
    static constexpr size_t MaxUndoEntries = 9;

    // from the scene content
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<ColoringIndividualPart>> _coloringPartManger;
    engine::Ref<engine::Image> _currentSelected;
    engine::Ref<engine::Transform> _colorPalette, _texturePalette;
    engine::Ref<engine::Button> _brushTool, _colorTool, _patternTool, _bucketTool, _undoButton, _redoButton, _saveButton;
    engine::Ref<engine::Entity> _saveText;
    engine::SpritePtr colorImage, patternImage;
    engine::Ref<engine::RectTransform> selectorRect;

private:
    engine::Fresh<PaintUndo::Entries> _undoStack, _redoStack;

public:
    /// "color" or "pattern".
    std::string currentMode = "color";

    // from the scene content: shown for a moment when a save wrote nothing
    engine::Ref<engine::Entity> _saveFailedText;

    ColoringPartManager() = default;

    void toggleMode();
    void SnapTo(engine::ScrollRect* scroll);
    void OnUndoButtonClick();
    void OnRedoButtonClick();
    void SaveTexture();
    void ReloadScene();
    engine::Routine SaveAllTexture();
    engine::Routine checkLoad();

    const PaintUndo::Entries& undoStack() const { return _undoStack; }
    const PaintUndo::Entries& redoStack() const { return _redoStack; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    engine::Fresh<engine::Subscription> _plateSubscription;
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
