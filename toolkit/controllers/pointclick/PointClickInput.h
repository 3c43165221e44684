// toolkit/controllers/pointclick/PointClickInput.h
// Hands the point that a tap hits in the 3D world (a ray from the main camera, default layers) to
// the scene's PointClickManager.
#pragma once
#include "engine/core/Ref.h"
#include "toolkit/controllers/pointclick/PointClickManager.h"
#include "toolkit/inputs/MobileInputs.h"

namespace Tervane::Controllers::PointClick {

class PointClickInput : public Inputs::Mobile::MobileInputs {
public:
    engine::Ref<PointClickManager> pointClickManager;

    void OnTapped(Inputs::Mobile::TouchData touch) override;
    void OnTapMove(Inputs::Mobile::TouchData) override {}
    void OnTapStay(Inputs::Mobile::TouchData) override {}
    void OnTapEnd(Inputs::Mobile::TouchData) override {}
    void OnPinchBegin(Inputs::Mobile::PinchData) override {}
    void OnPinchMove(Inputs::Mobile::PinchData pinch) override;
    void OnPinchEnd(Inputs::Mobile::PinchData) override {}

protected:
    void OnFirstFrame() override;
};

}  // namespace Tervane::Controllers::PointClick
