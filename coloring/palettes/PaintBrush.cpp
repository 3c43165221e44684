/*
 * Each frame the brush polls the mouse and, by mode, either extends a freehand line or counts
 * releases for a circle. Both modes get their line from NewLine, which also makes it current, and
 * list it in pixels so that Clear can find it. Colour arrives separately through the picker's
 * callbacks: SetColor changes lrMat, which NewLine gives to the next line.
 */
#include "coloring/palettes/PaintBrush.h"
#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace ColoringGames {
namespace {
// One point a step; the wait is shorter than a frame, so in practice one point a frame.
constexpr float CircleStepSeconds = 0.001f;
}  // namespace

void PaintBrush::OnFirstFrame() {
    cam = engine::Camera::main();
    if (pixel) pixelRender = pixel->GetComponent<engine::SpriteRenderer>();
}

void PaintBrush::OnFrame() {
    if (bt == BrushType::Normal) NormalStroke();
    else CircleTaps();
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) Clear();
}

void PaintBrush::OnDisabled() {
    drawing = false;
    // The tint was put on the shared pixel object that dots are instantiated from, so it is taken
    // back here.
    if (pixelRender) pixelRender->color = engine::Color::white();
}

engine::Vector3 PaintBrush::TouchWorld() const {
    if (!cam) return {};
    engine::Vector3 w = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    return {w.x, w.y, 0};
}

engine::Entity* PaintBrush::NewLine() {
    engine::Entity* line = engine::Entity::Create(engine::Str("p", lineCount++), head.get());
    auto* lr = line->AddComponent<engine::LineRenderer>();
    lr->useWorldSpace = true;
    lr->startWidth = lr->endWidth = LineWidth;
    if (lrMat) lr->sharedMaterials = {lrMat};
    lr->SetPositionCount(0);
    currentLine = line;
    currentLr = lr;
    return line;
}

engine::Entity* PaintBrush::NewDot(engine::Vector3 at, engine::Transform* parent) {
    if (!pixel) return nullptr;
    engine::Entity* dot = engine::Instantiate(pixel.get(), parent);
    if (dot) dot->transform()->SetPosition(at);
    return dot;
}

void PaintBrush::NormalStroke() {
    using engine::Input;
    // The press frame falls through to the next block, so a stroke gets its first point at once.
    // The dots are children of the line, so only the line goes into pixels.
    if (Input::GetMouseButtonDown(0)) {
        drawing = true;
        engine::Entity* line = NewLine();
        const engine::Vector3 p = TouchWorld();
        NewDot(p, line->transform());
        endPixel = NewDot(p, line->transform());
        pixels.emplace_back(line);
    }
    if (drawing && currentLr) {
        const engine::Vector3 p = TouchWorld();
        const int n = currentLr->positionCount();
        currentLr->SetPositionCount(n + 1);
        currentLr->SetPosition(n, p);
        if (endPixel) endPixel->transform()->SetPosition(p);
    }
    // Tested last, so the release frame still adds its point.
    if (Input::GetMouseButtonUp(0)) drawing = false;
}

// Counts releases through touchCount. After a switch to this mode it runs from -1: the button's
// own release makes it 0, the next sets the centre (1), the one after sets the radius (2) and
// starts the drawing. Higher counts match no branch until DrawCircle puts the count back to 0.
void PaintBrush::CircleTaps() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const int before = touchCount++;
    const engine::Vector3 p = TouchWorld();
    if (before == 0) {
        center = {p.x, p.y};
    } else if (before == 1) {
        engine::Entity* line = NewLine();
        pixels.emplace_back(line);
        radius = {p.x, p.y};
        StartRoutine(DrawCircle(currentLr, center, engine::Vector2::Distance(center, radius)));
    }
}

// Takes its own reference to the line, since currentLr may move on while the routine waits. With
// centre (1, 2) and r 3, degree 0 gives (4, 2) and degree 90 gives (1, 5). Degree 360 returns to
// the start and 361 overlaps it by one degree, which closes the ring.
engine::Routine PaintBrush::DrawCircle(engine::Ref<engine::LineRenderer> line, engine::Vector2 centre, float r) {
    for (int a = 0; a <= CircleLastDegree; ++a) {
        if (!line) break;  // cleared while drawing
        const float rad = static_cast<float>(a) * engine::Mathf::Deg2Rad;
        const int n = line->positionCount();
        line->SetPositionCount(n + 1);
        line->SetPosition(n, {centre.x + r * std::cos(rad), centre.y + r * std::sin(rad), 0});
        co_await engine::Wait(CircleStepSeconds);
    }
    touchCount = 0;
}

void PaintBrush::StateChange(int s) {
    if (s == 1) {
        bt = BrushType::Circle;
        touchCount = -1;
    } else if (s == 0) {
        bt = BrushType::Normal;
        drawing = false;
    }
}

void PaintBrush::Clear() {
    for (auto& p : pixels)
        if (p) engine::Destroy(p.get());
    pixels.clear();
}

void PaintBrush::Draw() {
    engine::Entity* dot = NewDot(TouchWorld(), head.get());
    if (dot) pixels.emplace_back(dot);
}

void PaintBrush::ChooseColorButtonClick() {
    if (!colorPicker) return;
    _choiceMaterial = engine::MaterialPtr{};
    colorPicker->entity()->SetActive(true);
    colorPicker->title = PickerTitle;
    colorPicker->showAlpha = true;
    colorPicker->startColor = lrMat ? lrMat->color() : engine::Color::white();
    if (colorPicker->built()) colorPicker->SetColor(colorPicker->startColor);
    // Listeners of an earlier opening go first, or one change would be handled twice.
    colorPicker->onColorChanged.RemoveAll();
    colorPicker->onColorChosen.RemoveAll();
    // The dialog may outlive the brush.
    engine::Ref<PaintBrush> self = this;
    colorPicker->onColorChanged.Add([self](engine::Color c) { if (self) self->SetColor(c); });
    colorPicker->onColorChosen.Add([self](engine::Color c) { if (self) self->ColorFinished(c); });
}

void PaintBrush::SetColor(engine::Color color) {
    // A line drawn while the picker is open holds this choice's material: recolouring it would
    // repaint that line, so the choice goes on in a new one.
    engine::MaterialPtr& m = _choiceMaterial;
    // Worked count: the first change makes a material held by _choiceMaterial and lrMat, so 2, and
    // the next change recolours it. Once a line takes it the count is 3, and the change after that
    // makes a new one.
    const bool usedByLine = m && m.use_count() > 2;  // beyond lrMat and this
    if (!m || usedByLine || m != lrMat) m = std::make_shared<engine::Material>(shade);
    m->SetColor(color);
    lrMat = m;
    if (pixelRender) pixelRender->color = color;
}

void PaintBrush::ColorFinished(engine::Color) {
    // The choice is final: the next change starts a new material.
    _choiceMaterial = engine::MaterialPtr{};
    if (colorPicker) colorPicker->entity()->SetActive(false);
}

}  // namespace ColoringGames
