// Tints the trail's two emitters with the brush colour; while enabled it follows the tool
// particle controller's colour changes.
#pragma once
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/gfx/scene/ParticleSystem.h"

namespace ColoringGames {

class CustomColorHandler : public engine::Behaviour {
public:
    // from the scene content: at least the trail's two emitters
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    /// The start colour of emitters 0 and 1 becomes the colour.
    void SetColor(engine::Color color);
    /// Six hex digits without "#"; a code that does not read as a colour changes nothing.
    void SetColor(const std::string& code);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Fresh<engine::Subscription> _changeColor;
};

}  // namespace ColoringGames
