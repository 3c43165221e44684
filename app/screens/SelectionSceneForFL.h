// app/screens/SelectionSceneForFL.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace AppShell {

/// Picks the hub's branded layout and offers the lab-games button only when the remote
/// configuration lists lab games. Decides when created, so the builder sets the fields first.
class SelectionSceneForFL : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::Entity> withFL;
    engine::Ref<engine::Entity> withoutFL;
    engine::Ref<engine::Entity> zorbelLabButton;

    SelectionSceneForFL() = default;

protected:
    void OnCreated() override;
};

}  // namespace AppShell
