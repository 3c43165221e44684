/*
 * Counts the non-pencil ColorTap parts beneath its entity on creation, giving the total that
 * CopyandColorActivity compares with its own count of colored parts.
 */
#include "coloring/color_by_number/CopyColorGame.h"

#include "coloring/color_by_number/ColorTap.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace CopyandColor::Scripts {

void CopyColorGame::OnCreated() {
    counter = 0;
    for (auto* tap : GetComponentsInChildren<_Wombrel::ColorByNumber::Scripts::ColorTap>(false))
        if (!tap->isPensil) ++counter;
}

void CopyColorGame::OnFirstFrame() { engine::Log::Info(engine::Str("total character objects : ", counter)); }

}  // namespace CopyandColor::Scripts
