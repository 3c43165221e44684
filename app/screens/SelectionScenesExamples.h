// app/screens/SelectionScenesExamples.h
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace AppShell {

/// Shows one panel out of a list.
class SelectionScenesExamples : public engine::Behaviour {
public:
    // from the scene content
    std::vector<engine::Ref<engine::Entity>> panels;

    SelectionScenesExamples() = default;

    /// Hides every panel and shows panel i; an i outside the list leaves all hidden and logs an
    /// out-of-range error.
    void SwitchPanel(int i);

protected:
    void OnFirstFrame() override;
};

}  // namespace AppShell
