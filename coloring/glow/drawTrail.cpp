// coloring/glow/drawTrail.cpp
#include "coloring/glow/drawTrail.h"
#include <algorithm>
#include <cctype>
#include "app/framework/SceneHandler.h"
#include "coloring/glow/GameSceneController.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/TrailRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"

namespace ColoringGames {

namespace {
// Pens and trails are placed at this z. PointerWorld overwrites the depth the camera returns with
// it, so the camera's own depth never reaches a stroke.
constexpr float StrokeZ = -1;
// The glide takes its x and y from here only when no GameSceneController exists, but its z in both
// cases.
const engine::Vector3 EndPosition{0, 0, -10};
constexpr float GlideSpeed = 2;  // the glide takes 1 / GlideSpeed seconds
constexpr float GoBackDelaySeconds = 5;
constexpr float BackShrinkSize = 0.01f, BackShrinkSeconds = 0.1f;

// The swatch number a trail template's name carries after its first "_"; 0 when none parses.
int SwatchNumber(const std::string& name) {
    // Only the first "_" counts: "Trail_12b" gives 12, while "my_trail_3" gives 0 because a letter
    // follows the first underscore. Codes over six digits also give 0, which keeps std::stoi
    // within int range.
    const size_t us = name.find('_');
    if (us == std::string::npos) return 0;
    std::string digits;
    for (size_t i = us + 1; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) digits += name[i];
    if (digits.empty() || digits.size() > 6) return 0;
    return std::stoi(digits);
}
}  // namespace

void drawTrail::OnCreated() { Instance = this; }

void drawTrail::OnDestroyed() {
    // A later instance may have taken the slot already; that one must stay registered.
    if (Instance == this) Instance = nullptr;
}

void drawTrail::OnEnabled() {
    _back = VazeDuzOzadiv::SceneHandler::OnBackPressed.Add([this] { OnBackPressed(); });
}

void drawTrail::OnDisabled() { _back.value().Remove(); }

void drawTrail::OnFirstFrame() {
    if (!audioSource) audioSource = entity()->GetComponent<engine::AudioSource>();
}

void drawTrail::PlayClick() {
    if (audioSource && audioSource->isActiveAndEnabled()) audioSource->Play();
}

// The first touch wins over the mouse position whenever a finger is down.
engine::Vector2 drawTrail::PointerScreen() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    const engine::Vector3 m = engine::Input::mousePosition();
    return {m.x, m.y};
}

// Falls back to the main camera when none is set. With no camera at all the result is the raw
// screen position in pixels, still at StrokeZ.
engine::Vector3 drawTrail::PointerWorld() const {
    const engine::Vector2 s = PointerScreen();
    engine::Camera* cam = MainCamera ? MainCamera.get() : engine::Camera::main();
    if (!cam) return {s.x, s.y, StrokeZ};
    engine::Vector3 w = cam->ScreenToWorldPoint({s.x, s.y, 0});
    return {w.x, w.y, StrokeZ};
}

// Runs in a fixed order: UI check, stroke start, release, follow, clean-up, back key. A stroke is
// under way while obj is set and Up is false, so a press and its first follow step can happen in
// the same frame.
void drawTrail::OnFrame() {
    if (engine::EventSystem* es = engine::EventSystem::current()) {
        const std::vector<engine::RaycastResult> hits = es->RaycastAll(PointerScreen());
        const int uiLayer = engine::Layers::NameToLayer(UiLayerName);
        for (const engine::RaycastResult& h : hits)
            if (h.entity && uiLayer >= 0 && h.entity->layer == uiLayer) {
                // A pointer over the UI layer lifts the stroke. The return also skips the clean-up
                // and the back key below, so the pen is removed in a later frame whose pointer is
                // off the UI.
                Up = true;
                return;
            }
        // Exactly one hit is required, so anything lying over the trace area blocks the start.
        if (engine::Input::GetMouseButtonDown(0) && hits.size() == 1 && hits[0].entity &&
            hits[0].entity->name() == TraceImageName) {
            Up = false;
            const engine::Vector3 at = PointerWorld();
            // A stroke that is still held is carried on instead of a second pen and trail being
            // made.
            if (!obj) {
                engine::Transform* parent = transform()->parent();
                engine::Entity* pen = engine::Templates::Instantiate(penTemplate);
                engine::Entity* trail = engine::Templates::Instantiate(trailTemplate, parent);
                if (pen) pen->transform()->SetPosition(at);
                if (trail) {
                    trail->transform()->SetPosition(at);
                    // A trail may be drawn as layers (a colour and its core): all take the width.
                    for (engine::TrailRenderer* tr : trail->GetComponentsInChildren<engine::TrailRenderer>()) {
                        // Cleared after the move, so no segment joins the place where the trail
                        // was created to the pressed point.
                        tr->Clear();
                        tr->widthMultiplier = trailWidth;
                        tr->sortingOrder = sortingOrderIndex;
                    }
                    // One step per trail, not per layer: the layers of a trail share an order, and
                    // a later trail sorts above the earlier ones. Undo and delete-all leave the
                    // counter alone.
                    ++sortingOrderIndex;
                    drawnTrails.emplace_back(trail);
                }
                penObj = pen;
                obj = trail;
            }
            if (currentColorSelected)
                if (auto* img = currentColorSelected->GetComponent<engine::Image>()) img->color = DotColor;
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) Up = true;

    if (!Up && obj && penObj) {
        const engine::Collider2D* pen = penObj->GetComponent<engine::Collider2D>();
        const engine::Collider2D* area = traceImage ? traceImage->GetComponent<engine::Collider2D>() : nullptr;
        // A pen that left the area waits there until the finger lifts.
        if (pen && area && engine::Physics2D::IsTouching(pen, area)) {
            const engine::Vector3 at = PointerWorld();
            obj->transform()->SetPosition(at);
            penObj->transform()->SetPosition(at);
        }
    }
    // Only the pen is destroyed. The trail stays on the picture through drawnTrails, and clearing
    // obj is what allows the next press to start a new one.
    if (Up && obj) {
        engine::Log::Info("15");
        if (penObj) engine::Destroy(penObj.get());
        penObj = nullptr;
        obj = nullptr;
    }
    if (engine::Input::GetKeyDown(engine::BackKey)) GoBack();
}

// The new template is used from the next stroke on; a trail already being drawn keeps its own. The
// swatch number only has to lie within 1 to colors.size(): with 12 swatches "_12" sets DotColor
// and "_13" leaves it as it was.
void drawTrail::changeColor(const std::string& trailTemplateKey) {
    trailTemplate = trailTemplateKey;
    PlayClick();
    const int n = SwatchNumber(trailTemplateKey);
    if (n >= 1 && n <= int(colors.size())) DotColor = engine::Color(1, 0.92f, 0.016f, 1);  // yellow
}

void drawTrail::DropMissing() {
    std::erase_if(drawnTrails, [](const engine::Ref<engine::Entity>& t) { return !t; });
}

// The first sweep makes back() the newest trail that still exists, even after a delete-all in an
// earlier frame. The click plays even when there is nothing to undo.
void drawTrail::UndoTrail() {
    DropMissing();
    if (!drawnTrails.empty()) engine::Destroy(drawnTrails.back().get());
    DropMissing();
    PlayClick();
}

// Leaves the list itself untouched, so use LiveTrails rather than drawnTrails.size() to count what
// is left.
void drawTrail::DeleteAllDrawing() {
    for (const engine::Ref<engine::Entity>& t : drawnTrails)
        if (t) engine::Destroy(t.get());
}

// The pending check matters within the frame of a destroy, when the reference still holds: of
// three trails, one just undone, this gives 2 at once.
int drawTrail::LiveTrails() const {
    return int(std::count_if(drawnTrails.begin(), drawnTrails.end(),
                             [](const engine::Ref<engine::Entity>& t) { return t && !t->IsDestroyPending(); }));
}

void drawTrail::ScrollControl(float force) {
    PlayClick();
    if (scrollRectColor) scrollRectColor->SetVelocity({0, force});
}

void drawTrail::ScrollControlSticker(float force) {
    PlayClick();
    if (scrollRectSticker) scrollRectSticker->SetVelocity({0, force});
}

// The entity is activated before the routine that runs on it is started.
void drawTrail::AfterComplete() {
    entity()->SetActive(true);
    StartRoutine(On_Game_Complete());
}

// Interpolates from the view captured at the start towards a target read anew each frame. With a
// start size of 5 and a target of 3.2, a quarter of a second gives k = 0.5 and size 4.1.
engine::Routine drawTrail::On_Game_Complete() {
    engine::Ref<engine::Camera> cam = MainCamera;
    if (!cam) co_return;
    const float startSize = cam->orthographicSize;
    const engine::Vector3 startPos = cam->transform()->position();
    // Asked again each frame: a window resized during the glide still gets the whole picture.
    auto end = [] {
        if (!GameSceneController::Instance) return CameraView{{EndPosition.x, EndPosition.y}, EndSize};
        return GameSceneController::Instance->CompletionView();
    };
    auto at = [](const CameraView& v) { return engine::Vector3(v.position.x, v.position.y, EndPosition.z); };
    float t = 0;
    for (;;) {
        // The camera can be destroyed while the routine waits between frames; the glide then
        // stops, but the finishing sounds are still played.
        if (!cam) break;
        const CameraView to = end();
        // Exact comparison works because at k = 1 the target values are written unblended. If the
        // target changes after that, the next pass jumps straight to it.
        if (cam->transform()->position() == at(to) && cam->orthographicSize == to.orthographicSize) break;
        t += GlideSpeed * engine::Time::deltaTime;
        const float k = std::clamp(t, 0.0f, 1.0f);
        cam->transform()->SetPosition(k < 1 ? engine::Vector3::Lerp(startPos, at(to), k) : at(to));
        cam->orthographicSize = k < 1 ? startSize + (to.orthographicSize - startSize) * k : to.orthographicSize;
        co_await engine::NextFrame();
    }
    co_await engine::EndOfFrame();
    Invoke([this] { GoBack(); }, GoBackDelaySeconds);
    PlayClick();
}

void drawTrail::GoBack() { PlayClick(); }

void drawTrail::OnBackPressed() {
    if (MainCamera) engine::Tweens::OrthoSize(MainCamera.get(), BackShrinkSize, BackShrinkSeconds);
    DeleteAllDrawing();
}

}  // namespace ColoringGames
