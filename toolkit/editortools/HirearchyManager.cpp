/*
 * Rewrites child positions in two independent passes over ObjectsToActOn, skipping entries whose
 * object is gone. The spacing pass computes one coordinate per child from its index in the child
 * list and keeps the other two; the reset pass overwrites all three local ones. Neither stores the
 * earlier positions, so nothing here can bring them back.
 */
#include "toolkit/editortools/HirearchyManager.h"

#include "engine/core/Transform.h"

namespace Tervane::EditorTools {

using engine::Vector3;

namespace {
// Returns a reference into the vector, so the caller replaces one component in place. A value
// outside the enum is treated as X.
float& Axis(Vector3& v, SortingAxis axis) {
    switch (axis) {
        case SortingAxis::Y: return v.y;
        case SortingAxis::Z: return v.z;
        default: return v.x;
    }
}
}  // namespace

void HirearchyManager::SortChildrenSpacing() {
    for (const engine::Ref<engine::Entity>& holder : ObjectsToActOn) {
        if (!holder) continue;
        engine::Transform* parent = holder->transform();
        float start = ChildstartingPos;
        if (AutoAlignInCenter) {
            ArrangeChildInLocalSpace = true;
            UseNegetiveAxis = true;
            // Half the line's length above the centre, less half a gap. Four children 2 apart
            // around 0 start at 0 + 4 - 1 = 3 and land on 3, 1, -1, -3; a single child lands on
            // the centre itself.
            start = CenterPosRef + ChildSpacing * float(parent->childCount()) / 2 - ChildSpacing / 2;
        }
        // A copy: moving a child may not reorder them, but the loop should not care.
        const std::vector<engine::Transform*> children = parent->children();
        for (size_t k = 0; k < children.size(); ++k) {
            engine::Transform* child = children[k];
            Vector3 p = ArrangeChildInLocalSpace ? child->localPosition() : child->position();
            Axis(p, ChildSortAxis) = UseNegetiveAxis ? start - ChildSpacing * float(k) : start + ChildSpacing * float(k);
            ArrangeChildInLocalSpace ? child->SetLocalPosition(p) : child->SetPosition(p);
        }
    }
}

void HirearchyManager::ResetChildPos() {
    for (const engine::Ref<engine::Entity>& holder : ObjectsToActOn) {
        if (!holder) continue;
        for (engine::Transform* child : holder->transform()->children()) child->SetLocalPosition({});
    }
}

}  // namespace Tervane::EditorTools
