// toolkit/editortools/HirearchyManager.h
// Lines up the children of chosen objects along one axis, ChildSpacing apart, or puts them back
// at their parent's origin. AutoAlignInCenter centres each line on CenterPosRef, running down the
// axis in local space (it sets ArrangeChildInLocalSpace and UseNegetiveAxis, and they stay set).
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace Tervane::EditorTools {

enum class AvailableActions { SortChildrenSpacing = 0 };
enum class SortingAxis { X = 0, Y = 1, Z = 2 };

class HirearchyManager : public engine::Behaviour {
public:
    // from the scene content
    AvailableActions CurtAction = AvailableActions::SortChildrenSpacing;
    float ChildSpacing = 2;
    float ChildstartingPos = 0;
    float CenterPosRef = 0;
    SortingAxis ChildSortAxis = SortingAxis::X;
    bool ArrangeChildInLocalSpace = false;
    bool UseNegetiveAxis = false;
    bool AutoAlignInCenter = false;
    std::vector<engine::Ref<engine::Entity>> ObjectsToActOn;

    void SortChildrenSpacing();
    void ResetChildPos();
};

}  // namespace Tervane::EditorTools
