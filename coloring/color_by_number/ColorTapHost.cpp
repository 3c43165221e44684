/*
 * Searches the parents on each call and caches nothing, so the result follows the current
 * hierarchy.
 */
#include "coloring/color_by_number/ColorTapHost.h"

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace _Wombrel::ColorByNumber::Scripts {

ColorTapHost* ColorTapHost::Find(const engine::Component& c) { return c.GetComponentInParent<ColorTapHost>(true); }

}  // namespace _Wombrel::ColorByNumber::Scripts
