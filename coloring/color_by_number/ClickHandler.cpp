/*
 * Latches a press in OnPointerDown and lets the next OnFrame turn it into a single OnClick raise,
 * while a release in between cancels it.
 */
#include "coloring/color_by_number/ClickHandler.h"

#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"

namespace CopyandColor::Scripts {

void ClickHandler::OnPointerDown(engine::PointerEventData&) {
    _objTouched = true;
    _check = true;
    _originalPos = transform()->localPosition();
}

void ClickHandler::OnPointerUp(engine::PointerEventData&) {
    _objTouched = false;
    _check = false;
}

void ClickHandler::OnFrame() {
    if (_check) {
        // Cleared before the raise, so a later frame does not repeat it.
        _check = false;
        OnClick.Raise(entity());
    }
    if (engine::Camera* cam = engine::Camera::main()) screenPoint = cam->WorldToScreenPoint(transform()->position());
}

}  // namespace CopyandColor::Scripts
