// coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringGameManager.h
// The screen controller of a tap-to-fill page of split pictures: a tool bar (brush, bucket,
// colour and pattern), two palettes and the magnifier's plates, a shared undo and redo list,
// the save of every picture and the load progress the loader scene waits for.
//
// Rules (beyond TapToFillControls):
// - Without _currentSelected the manager does nothing at all.
// - Set-up, on the first frame: the colour tool's and the brush tool's clicks are fired before the
//   manager adds its own listeners, so they reach only the scene content's.
// - The undo list holds the 9 newest pressed layers (see PaintUndo for what is recorded).
// - Each picture is saved as the page's thumbnail: folder the selected category's name, file the
//   selected page index + "_512", the name a picture reads back when it opens.
#pragma once
#include <string>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PaintUndo.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class ColoringGameManager : public engine::Behaviour {
public:
    static constexpr size_t MaxUndoEntries = 9;

    // from the scene content
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<ColoringMultipleSprites>> _coloringManger;
    engine::Ref<engine::Image> _currentSelected;
    engine::Ref<engine::Transform> _colorPalette, _texturePalette;
    engine::Ref<engine::Button> _brushTool, _colorTool, _patternTool, _bucketTool, _undoButton, _redoButton, _saveButton;
    engine::Ref<engine::Entity> _saveText;
    engine::SpritePtr colorImage, patternImage;
    engine::Ref<engine::RectTransform> selectorRect;

private:
    engine::Fresh<PaintUndo::Entries> _undoStack, _redoStack;

public:
    /// "color" or "pattern"; the character coloring screen and the tool panel write it too.
    static inline std::string currentMode = "color";

    // from the scene content: shown for a moment when a save wrote nothing
    engine::Ref<engine::Entity> _saveFailedText;

    ColoringGameManager() = default;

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
