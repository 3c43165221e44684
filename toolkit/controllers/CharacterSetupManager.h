// toolkit/controllers/CharacterSetupManager.h
// Adds a PointClickManager and a PointClickInput to one object in one call.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace Tervane::Controllers {

enum class AvailableControllers { PointClick = 0 };

class CharacterSetupManager : public engine::Behaviour {
public:
    // from the scene content
    bool GenerateOverSelectedObject = false;
    engine::Ref<engine::Entity> CharacterParent;
    AvailableControllers controllerToGenerate = AvailableControllers::PointClick;

    /// On CharacterParent when GenerateOverSelectedObject, else on a new "Point Click Controller";
    /// a part the host already has is kept, with a warning.
    void GenerateController();
};

}  // namespace Tervane::Controllers
