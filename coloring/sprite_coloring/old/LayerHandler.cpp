/*
 * Sets world z on press and release to a fixed value, not an offset, so repeated presses cannot
 * push a part further and further forward.
 */
#include "coloring/sprite_coloring/old/LayerHandler.h"

#include "engine/core/Transform.h"

namespace Old::SpriteColoring {

void LayerHandler::OnPointerDown(engine::PointerEventData&) { ChangeZPosition(SelectedPosition); }
void LayerHandler::OnPointerUp(engine::PointerEventData&) { ChangeZPosition(NormalPosition); }

void LayerHandler::ChangeZPosition(float value) {
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({p.x, p.y, value});
}

}  // namespace Old::SpriteColoring
