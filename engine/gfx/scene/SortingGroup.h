// Draws the renderers below an entity as one unit among the others.
//
// Rules:
// - A renderer belongs to the nearest enabled group on its own entity or an ancestor.
// - Against everything outside it, a group sorts by its own sorting layer and order (then by its
//   entity's distance from the camera, as a renderer would); inside it, its renderers keep their
//   own sorting. So a whole character drawn over another stays over it part for part.
// - With no group in the scene the draw order is what it was without this component.
#pragma once
#include <string>
#include "engine/core/Behaviour.h"

namespace engine {

class Renderer;

class SortingGroup : public Behaviour {
public:
    int sortingOrder = 0;
    int sortingLayerID() const { return _sortingLayerID; }
    /// An unknown name is logged and Default is used.
    void SetSortingLayerName(const std::string& name);

    /// Layer rank and order packed as Renderer::SortValue packs them.
    int64_t SortValue() const;

    /// The group a renderer draws in; null when none (cheap while no group exists at all).
    static const SortingGroup* Of(const Renderer& renderer);

protected:
    void OnCreated() override { ++_count; }
    void OnDestroyed() override { --_count; }

private:
    int _sortingLayerID = 0;
    static inline int _count = 0;
};

}  // namespace engine
