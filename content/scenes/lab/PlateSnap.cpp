#include "content/scenes/lab/PlateSnap.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Time.h"

namespace content::lab {
namespace {
// Below this speed (canvas units a second) the strip is let settle.
constexpr float SettleSpeed = 60;
// How quickly it glides the rest of the way: the gap shrinks by this rate a second.
constexpr float GlideRate = 12;
}  // namespace

void PlateSnap::OnLateFrame() {
    if (!scroll || !scroll->content || count <= 0 || pitch <= 0) return;
    if (scroll->isDragging() || std::fabs(scroll->velocity().y) > SettleSpeed) return;
    engine::RectTransform* content = scroll->content.get();
    engine::Vector2 p = content->anchoredPosition();
    const float target = std::clamp(std::round(p.y / pitch), 0.0f, static_cast<float>(count - 1)) * pitch;
    if (std::fabs(target - p.y) < 0.5f) {
        if (p.y != target) content->SetAnchoredPosition({p.x, target});
        return;
    }
    scroll->StopMovement();
    p.y += (target - p.y) * std::min(1.0f, engine::Time::deltaTime * GlideRate);
    content->SetAnchoredPosition(p);
}

}  // namespace content::lab
