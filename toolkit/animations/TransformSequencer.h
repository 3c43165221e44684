// toolkit/animations/TransformSequencer.h
// Plays a list of steps one after another: each moves, turns and scales one object to a target
// after a start delay. The motion is the scene's ObjectController's: each step is one request
// with all three targets, advanced in the physics step, and the step ends when the controller
// has reported all three channels for that object. At the end of the list it reports the end,
// or starts over when looping.
//
// Rules:
// - The three end handlers are bound to the controller at most once, while there is a list to
//   play; they are unbound when the list runs out and when the component is disabled, and bound
//   again when it is enabled in the middle of a list, so the list picks up where it was.
// - A step's request is queued by a timed wait (at least one frame), never inside the
//   controller's pass that ended the step before it. Starting a step cancels a wait still
//   pending for an earlier one, so a Play during a start delay queues nothing twice.
// - Once the list has run out no step is current, so a resume then ends nothing.
// - An empty list never starts over: a looping one stays idle and reports nothing, as a looping
//   list never reports its end; one that does not loop reports its end once.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "toolkit/controllers/objectmanager/ObjectController.h"

namespace Tervane::Animations {

struct SequenceDataHolder {
    engine::Ref<engine::Entity> TargetObject;
    engine::Vector3 TargetPos;
    /// Euler angles in degrees.
    engine::Vector3 TargetRot;
    engine::Vector3 TargetScale = engine::Vector3::one();
    int SequenceID = 0;
    float SequenceStartDelay = 0;
    float TrackSpeed = 3;
    bool MoveOnLocalAxis = false;
};

using SequenceFinished = std::function<void(int)>;
using SequenceListFinished = std::function<void()>;

class TransformSequencer : public engine::Behaviour {
public:
    static constexpr const char* NoControllerWarning =
        "Can not find object controller, transform sequencer will not work!";

    engine::Event<int> OnSequenceEnd;   // carries the step's SequenceID
    engine::Event<> OnSequenceListEnd;  // the list ended without looping

    // from the scene content
    std::vector<SequenceDataHolder> SequenceInArray;
    bool playOnAwake = true;
    bool loopSequence = false;

    std::optional<SequenceDataHolder> tempTargetSequence;
    std::deque<SequenceDataHolder> CurrentSequences;
    engine::Ref<Controllers::ObjectManager::ObjectController> objCont;
    bool isActive = true;
    bool posReached = false, rotReached = false, scaleReached = false;
    bool isPaused = false;

    /// Starts the list from its first step.
    void Play();
    /// Holds the advance to the next step; the current step's motion goes on.
    void PauseSequence();
    /// Lets the list advance again, at once if the current step ended during the pause.
    void ResumeSequecnce();

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Finds the controller, refills the queue and binds; true when it started the first step.
    bool Initialise(bool firstFrame);
    void StartNext();
    engine::Routine QueueAfterDelay(float seconds);
    void Bind();
    void Unbind();
    void Reached(engine::Entity* obj, bool TransformSequencer::*flag);
    void StepCheck();

    engine::Fresh<engine::Subscription> _onPos, _onRot, _onScale;
    engine::Fresh<engine::RoutineHandle> _pending;
    /// The current step's request went to the controller (its delay is over).
    engine::Fresh<bool> _queued{false};
};

}  // namespace Tervane::Animations
