/*
 * Lays the children out in a row once, then each frame turns a press and the pointer's travel into
 * a shift of the whole content. Each shift is followed by a limit check that moves children from
 * one end of the row to the other. Sibling order has to match left-to-right order, because both
 * ends are found by sibling index.
 */
#include "coloring/palettes/CustomScroll.h"
#include <cmath>
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace ColoringGames {
namespace {
// Distance from the press to speed: d * SpeedPerPixel * dragSpeed units a second.
constexpr float SpeedPerPixel = 0.02f;

float WidthOf(engine::Transform* t) {
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    return rt ? rt->rect().width : 0.0f;
}
}  // namespace

// Half of each scaled width plus the spacing: two children 100 wide at scale 0.01 with spacing 10
// lie 10 + 0.5 + 0.5 = 11 apart.
float CustomScroll::Gap(engine::Transform* a, engine::Transform* b) const {
    return childSpacing + WidthOf(b) * ScaleFactor * 0.5f + WidthOf(a) * ScaleFactor * 0.5f;
}

void CustomScroll::OnFirstFrame() {
    if (!contentTransform) return;
    engine::Transform* content = contentTransform.get();
    // Each child is placed from the one before it, so the first stays put and anchors the row.
    // With no child or one child the loop does nothing.
    for (int i = 0; i + 1 < content->childCount(); ++i) {
        engine::Transform* prev = content->GetChild(i);
        engine::Transform* next = content->GetChild(i + 1);
        engine::Vector3 p = prev->localPosition();
        next->SetLocalPosition({p.x + Gap(prev, next), p.y, p.z});
    }
}

bool CustomScroll::InsideViewport(engine::Vector2 screenPoint) const {
    if (!viewPortRect) return false;
    // Moves the origin from the screen's corner to its middle, so on a 1920 x 1080 screen the
    // point (960, 540) becomes (0, 0) before the test against the rect.
    const engine::Vector2 centred{screenPoint.x - static_cast<float>(engine::Screen::width / 2),
                                  screenPoint.y - static_cast<float>(engine::Screen::height / 2)};
    return viewPortRect->rect().Contains(centred);
}

void CustomScroll::OnFrame() {
    using engine::Input;
    const engine::Vector3 mouse = Input::mousePosition();
    bool pressed = false;
    if (Input::GetMouseButtonDown(0)) {
        tempTouchPos = tempStartPos = mouse;
        pressed = true;
    }
    // The first touch, when there is one; a device without touch tests the pointer instead.
    const bool touching = Input::touchCount() > 0;
    const engine::Touch first = touching ? Input::GetTouch(0) : engine::Touch{};
    if (touching && first.phase == engine::TouchPhase::Began) {
        tempTouchPos = tempStartPos = {first.position.x, first.position.y, 0};
        pressed = true;
    }
    if (pressed) isValidTap = InsideViewport(touching ? first.position : engine::Vector2{mouse.x, mouse.y});

    if (isValidTap && std::abs(tempTouchPos.x - mouse.x) > dragSenstivity && contentTransform) {
        // Measured from the press to the last applied position, before that advances. The first
        // crossing after a press therefore has d = 0 and shifts nothing; with d = 300 and
        // dragSpeed 2 the speed is 300 * 0.02 * 2 = 12 units a second.
        const float d = engine::Vector3::Distance(tempStartPos, tempTouchPos);
        const float s = tempTouchPos.x - mouse.x < 0 ? 1.0f : -1.0f;
        tempTouchPos = mouse;
        contentTransform->Translate({d * SpeedPerPixel * s * dragSpeed * engine::Time::deltaTime, 0, 0},
                                    engine::Space::World);
        CheckLimits();
    }
    if (isValidTap && Input::GetMouseButtonUp(0)) isValidTap = false;
}

// Limits are compared in world positions, while a moved child is placed in local ones, one Gap
// beyond the child at the far end. Re-linking only reorders siblings, so the count taken up front
// stays valid.
void CustomScroll::CheckLimits() {
    if (!minLimit || !maxLimit || !contentTransform) return;
    engine::Transform* content = contentTransform.get();
    const int count = content->childCount();
    for (int i = 0; i < count; ++i) {
        engine::Transform* child = content->GetChild(i);
        if (child->position().x < minLimit->position().x) {
            engine::Transform* last = content->GetChild(content->childCount() - 1);
            engine::Vector3 p = last->localPosition();
            child->SetLocalPosition({p.x + Gap(last, child), p.y, p.z});
            child->SetAsLastSibling();
        }
        if (child->position().x > maxLimit->position().x) {
            engine::Transform* firstChild = content->GetChild(0);
            engine::Vector3 p = firstChild->localPosition();
            child->SetLocalPosition({p.x - Gap(firstChild, child), p.y, p.z});
            child->SetAsFirstSibling();
        }
    }
}

}  // namespace ColoringGames
