/*
 * Gives a group a sort value packed like a renderer's, and finds a renderer's group by walking up
 * from its transform.
 */
#include "engine/gfx/scene/SortingGroup.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Renderer.h"
#include "engine/gfx/scene/SortingLayer.h"

namespace engine {

void SortingGroup::SetSortingLayerName(const std::string& name) {
    _sortingLayerID = SortingLayer::NameToIDOrDefault(name, "SortingGroup");
}

int64_t SortingGroup::SortValue() const { return Renderer::SortValueOf(_sortingLayerID, sortingOrder); }

const SortingGroup* SortingGroup::Of(const Renderer& renderer) {
    // The count covers created groups, enabled or not; at zero the walk over ancestors is skipped.
    if (_count <= 0) return nullptr;
    for (const Transform* t = renderer.transform(); t; t = t->parent())
        for (SortingGroup* g : t->entity()->GetComponents<SortingGroup>())
            if (g->enabled()) return g;
    return nullptr;
}

}  // namespace engine
