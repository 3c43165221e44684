// toolkit/inputs/MobileInputs.h
// Base of every component that listens to the scene's MobileInputManager.
//
// On its first frame it finds the first active manager in the loaded scenes and binds its seven
// handlers to the manager's seven events; with no manager it logs an error and stays unbound for
// its lifetime. The handlers are taken off the manager when the listener is disabled or destroyed,
// so none is called once the listener is gone, and put back (once) when it is enabled again.
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "toolkit/inputs/MobileInputManager.h"

namespace Tervane::Inputs::Mobile {

class MobileInputs : public engine::Behaviour {
public:
    virtual void OnTapped(TouchData touch) = 0;
    virtual void OnTapMove(TouchData touch) = 0;
    virtual void OnTapStay(TouchData touch) = 0;
    virtual void OnTapEnd(TouchData touch) = 0;
    virtual void OnPinchBegin(PinchData pinch) = 0;
    virtual void OnPinchMove(PinchData pinch) = 0;
    virtual void OnPinchEnd(PinchData pinch) = 0;

    /// The manager found on the first frame; empty before it, or when there was none.
    MobileInputManager* manager() const { return _manager.get(); }

protected:
    MobileInputs& operator=(const MobileInputs&) = default;

    /// The first-frame binding step; a subclass that extends it calls this first.
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Bind();
    void Unbind();

    engine::Ref<MobileInputManager> _manager;
    engine::Fresh<bool> _looked{false};
    engine::Fresh<std::vector<engine::Subscription>> _bindings;
};

}  // namespace Tervane::Inputs::Mobile
