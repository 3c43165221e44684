// Settings shared by a whole UI subtree.
//
// - alpha multiplies the colour alpha of every graphic below, and groups multiply down the tree.
// - interactable false makes every Selectable below non-interactable.
// - blocksRaycasts false takes every graphic below out of raycasts (events go through to what
//   lies beneath).
// - ignoreParentGroups stops the walk up at this group.
// Only enabled groups on active entities count.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The product of the alphas of the groups on t and above.
    static float AlphaAt(const Transform* t);
    static bool InteractableAt(const Transform* t);
    static bool BlocksRaycastsAt(const Transform* t);
};

}  // namespace engine
