// app/framework/PlatformSpecificObject.h
#pragma once
#include "engine/core/Behaviour.h"

namespace VazeDuzOzadiv {

/// Keeps its entity only on the platforms it is meant for. The desktop counts as Android, the
/// platform the content was made for.
class PlatformSpecificObject : public engine::Behaviour {
public:
    // from the scene content
    bool showOnAndroid = false;
    bool showOnIOS = false;
    bool showOnAmazon = false;

    void UpdateState();

protected:
    // Run at creation so the entity is hidden before it is ever drawn.
    void OnCreated() override;
};

}  // namespace VazeDuzOzadiv
