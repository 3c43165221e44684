/*
 * Caches the copy-and-color activity found among the parents and turns the entity's box collider,
 * when it has one, into a trigger.
 */
#include "coloring/color_by_number/ColorStopper.h"

#include "coloring/color_by_number/CopyandColorActivity.h"
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider2D.h"

namespace CopyandColor::Scripts {

void ColorStopper::OnFirstFrame() {
    _colorByNumberActivity = GetComponentInParent<_Wombrel::ColorByNumber::Scripts::CopyandColorActivity>();
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetTrigger(true);
}

}  // namespace CopyandColor::Scripts
