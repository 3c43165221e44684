// toolkit/animations/EffectsManger2D.h
// Settings for a page-flip effect, kept for the scene; nothing plays them.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Tervane::Animations {

enum class AvailableEffects { FlipPage = 0 };
enum class FlipObjectTypes { UI = 0, Sprite = 1 };

class EffectsManger2D : public engine::Behaviour {
public:
    // from the scene content
    AvailableEffects CurrentEffect = AvailableEffects::FlipPage;
    FlipObjectTypes FlipObject = FlipObjectTypes::UI;
    float FlipSpeed = 4;
    engine::Ref<engine::Entity> RightFlipTrigger;
    engine::Ref<engine::Entity> LeftFlipTrigger;
    engine::Ref<engine::Entity> BookCover;
    engine::Ref<engine::Entity> BookPagePref;
    engine::Vector3 BookCenter;
};

}  // namespace Tervane::Animations
