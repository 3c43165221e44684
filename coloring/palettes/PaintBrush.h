// The line brush: draws with line strips instead of paint textures.
//
// - Normal mode: a stroke becomes one line "p<n>" under head, with a dot at its start and a dot
//   that follows its end.
// - Circle mode: counted releases; the first sets the centre, the second the radius, and the
//   circle then draws itself one point a frame (362 points, 0 to 361 degrees). Releases while it
//   draws are ignored; the routine's end resets the count. Switching to the mode sets the count
//   to -1 so the release on the mode button itself is not taken for the centre.
// - Colour: one new material per colour choice, made at the first change the picker reports and
//   recoloured by the further changes of the same choice, so dragging the picker makes one
//   material, not one per frame. Lines drawn before keep theirs; a replaced material that no
//   line uses is released with its last user.
// - The number-row key 1 clears every line and dot.
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/LineRenderer.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/ColorPickerPanel.h"

namespace ColoringGames {

class PaintBrush : public engine::Behaviour {
public:
    enum class BrushType { Normal = 0, Circle = 1 };

    static constexpr float LineWidth = 0.2f;
    static constexpr int CircleLastDegree = 361;
    static constexpr const char* PickerTitle = "Choose Line's color!";

    // from the scene content
    engine::Ref<engine::Entity> pixel;
    engine::Ref<engine::Transform> head;
    engine::MaterialPtr lrMat;
    BrushType bt = BrushType::Normal;
    engine::Ref<engine::Camera> cam;

    std::vector<engine::Ref<engine::Entity>> pixels;
    engine::Ref<engine::Entity> currentLine;
    engine::Ref<engine::LineRenderer> currentLr;
    engine::Ref<engine::Entity> endPixel;
    engine::Ref<engine::SpriteRenderer> pixelRender;
    bool drawing = false;
    int lineCount = 1;
    int touchCount = 0;
    engine::Vector2 center;
    engine::Vector2 radius;

    // from the scene content
    const engine::Shader* shade = nullptr;
    /// The picker dialog the colour button opens.
    engine::Ref<engine::ColorPickerPanel> colorPicker;

    void StateChange(int s);
    void ChangeBrush(int brush) { bt = static_cast<BrushType>(brush); }
    void Clear();
    void ChooseColorButtonClick();
    void SetColor(engine::Color color);
    void ColorFinished(engine::Color color);
    void Draw();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void NormalStroke();
    void CircleTaps();
    engine::Vector3 TouchWorld() const;
    engine::Entity* NewLine();
    engine::Entity* NewDot(engine::Vector3 at, engine::Transform* parent);
    engine::Routine DrawCircle(engine::Ref<engine::LineRenderer> line, engine::Vector2 centre, float r);

    /// The material of the colour choice under way; reset when the choice is final.
    engine::Fresh<engine::MaterialPtr> _choiceMaterial;
};

}  // namespace ColoringGames
