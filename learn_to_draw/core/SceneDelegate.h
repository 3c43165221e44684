// learn_to_draw/core/SceneDelegate.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "learn_to_draw/core/SceneNode.h"

namespace DrawingLessons {

/// The one controller a learn-to-draw scene carries on a root entity. The module's loaders find
/// it in a freshly loaded scene and notify it; the app shell's facade keeps the current one and
/// starts its back-wait routine when back is pressed on the coloring scene.
///
/// Header only on purpose: the facade in the app library holds and calls delegates without
/// linking this module.
class SceneDelegate : public engine::Behaviour {
public:
    /// Run once after the delegate's scene has loaded, with the node it was loaded under; the
    /// loaders that run it wait for it to end.
    virtual engine::Routine OnSceneLoaded(SceneNode node) = 0;
    /// Called just before the navigator pops its stack; it cannot stop the pop.
    virtual void OnBack() {}
    /// Started beside the shell's own back routine, which waits for it (at most
    /// SceneHandler::DelegateWaitSeconds, then stops it) before it switches scene, so a drawing can
    /// finish saving first. It runs on the facade's persistent entity, so its body must reach the
    /// delegate through a Ref and stop once that reads empty.
    virtual engine::Routine OnBackWait() = 0;

protected:
    SceneDelegate() = default;
};

}  // namespace DrawingLessons
