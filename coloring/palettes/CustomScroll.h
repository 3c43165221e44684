// An endless horizontal carousel of its content's children: it moves the content itself from
// drags and re-links a child that passes a limit marker at the other end.
//
// - First frame: the children are laid side by side, childSpacing apart, widths scaled by
//   ScaleFactor.
// - A press inside viewPortRect starts a drag; the content moves only in a frame where the
//   pointer has travelled more than dragSenstivity pixels since the last applied move, and the
//   farther the pointer is from the press, the faster it moves.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

namespace ColoringGames {

class CustomScroll : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::RectTransform> minLimit;
    engine::Ref<engine::RectTransform> maxLimit;
    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<engine::RectTransform> viewPortRect;
    float childSpacing = 10;
    float dragSenstivity = 10;
    float dragSpeed = 2;
    float ScaleFactor = 0.01f;

    bool isValidTap = false;
    engine::Vector3 tempTouchPos;
    engine::Vector3 tempStartPos;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CheckLimits();
    bool InsideViewport(engine::Vector2 screenPoint) const;
    /// Centre-to-centre distance of two neighbours in local units.
    float Gap(engine::Transform* a, engine::Transform* b) const;
};

}  // namespace ColoringGames
