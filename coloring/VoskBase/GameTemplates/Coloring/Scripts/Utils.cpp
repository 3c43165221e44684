/*
 * Packs the low and high corners of a sprite's bounds into one vector, leaving out their z.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/Utils.h"

namespace VoskBase::Core::GameTemplates::Coloring {

engine::Vector4 Utils::GetSpriteBounds(const engine::SpritePtr& sprite) {
    if (!sprite) return {};
    const engine::Vector3 lo = sprite->bounds().min(), hi = sprite->bounds().max();
    return {lo.x, lo.y, hi.x, hi.y};
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
