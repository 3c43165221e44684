/*
 * Plays a list of transform steps one after another. StartNext takes the next step from the queue
 * and waits out its delay, then the step is handed to the scene's ObjectController. The
 * controller's three end events come back through Reached, and once movement, rotation and scale
 * are all done StepCheck raises OnSequenceEnd and calls StartNext again. Initialise has to find
 * the controller and fill the queue before any of this can run.
 */
#include "toolkit/animations/TransformSequencer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tervane::Animations {

using Controllers::ObjectManager::ObjectController;
using engine::Entity;

void TransformSequencer::OnFirstFrame() { Initialise(true); }

void TransformSequencer::OnEnabled() {
    // Back from a disable in the middle of a step: listen again, and catch up on a step that
    // finished while nobody listened (its request is gone from the controller).
    if (!isActive || !tempTargetSequence || !objCont) return;
    if (posReached && rotReached && scaleReached) return;
    Bind();
    // _queued tells a step already handed over from one still in its delay. The latter has no
    // request either and would otherwise be taken for finished.
    if (_queued && !objCont->HasRequestFor(tempTargetSequence->TargetObject.get())) {
        posReached = rotReached = scaleReached = true;
        StepCheck();
    }
}

void TransformSequencer::OnDisabled() { Unbind(); }

// Returns true only when it has started the first step itself. A missing controller, an inactive
// sequencer and playOnAwake being off all give false.
bool TransformSequencer::Initialise(bool firstFrame) {
    if (firstFrame) isActive = playOnAwake;
    if (!objCont) objCont = engine::FindFirst<ObjectController>();
    if (!objCont) {
        engine::Log::Warning(NoControllerWarning);
        isActive = false;
        return false;
    }
    if (!isActive) return false;
    // StartNext empties this queue, so it works on a copy and SequenceInArray stays whole.
    CurrentSequences.assign(SequenceInArray.begin(), SequenceInArray.end());
    if (!CurrentSequences.empty()) Bind();
    if (!playOnAwake) return false;
    StartNext();
    return true;
}

void TransformSequencer::Play() {
    isActive = true;
    const bool started = Initialise(false);
    // Starting again after Initialise has done so would drop the first step from the queue
    // unplayed.
    if (!objCont || started) return;
    StartNext();
}

void TransformSequencer::PauseSequence() { isPaused = true; }

void TransformSequencer::ResumeSequecnce() {
    isPaused = false;
    // Ends that arrive during a pause still set their flags, so a step completed meanwhile is
    // ended here.
    StepCheck();
}

void TransformSequencer::StartNext() {
    // Stops a delay still running, so an abandoned wait cannot hand over a step later.
    if (_pending.IsRunning()) StopRoutine(_pending);
    _pending = engine::RoutineHandle{};
    _queued = false;
    if (!CurrentSequences.empty()) {
        tempTargetSequence = CurrentSequences.front();
        CurrentSequences.pop_front();
        posReached = rotReached = scaleReached = false;
        _pending = StartRoutine(QueueAfterDelay(tempTargetSequence->SequenceStartDelay));
        return;
    }
    Unbind();
    // No step is current any more: a resume now has nothing to end.
    tempTargetSequence.reset();
    if (loopSequence) {
        if (!SequenceInArray.empty()) Initialise(false);
        return;
    }
    isActive = false;
    OnSequenceListEnd.Raise();
}

engine::Routine TransformSequencer::QueueAfterDelay(float seconds) {
    co_await engine::Wait(seconds);
    // The step as it is now: a restart may have changed it while the wait ran.
    if (!tempTargetSequence || !objCont) co_return;
    const SequenceDataHolder& s = *tempTargetSequence;
    objCont->AddEvent(s.TargetObject.get(), s.TargetPos, engine::Quaternion::Euler(s.TargetRot), s.TargetScale,
                      s.TrackSpeed, s.MoveOnLocalAxis);
    _queued = true;
}

void TransformSequencer::Bind() {
    if (!objCont) return;
    // The check on each handle makes repeated calls harmless: a live listener is not added twice.
    if (!_onPos.active())
        _onPos = objCont->OnMovementEnd.Add([this](Entity* e) { Reached(e, &TransformSequencer::posReached); });
    if (!_onRot.active())
        _onRot = objCont->OnRotationEnd.Add([this](Entity* e) { Reached(e, &TransformSequencer::rotReached); });
    if (!_onScale.active())
        _onScale = objCont->OnScaleEnd.Add([this](Entity* e) { Reached(e, &TransformSequencer::scaleReached); });
}

void TransformSequencer::Unbind() {
    _onPos.Remove();
    _onRot.Remove();
    _onScale.Remove();
}

// The controller reports other objects as well, so those are filtered out. The member pointer lets
// one handler serve all three flags.
void TransformSequencer::Reached(Entity* obj, bool TransformSequencer::*flag) {
    if (!tempTargetSequence || tempTargetSequence->TargetObject.get() != obj) return;
    this->*flag = true;
    StepCheck();
}

void TransformSequencer::StepCheck() {
    if (isPaused || !posReached || !rotReached || !scaleReached || !tempTargetSequence) return;
    // Raised before StartNext, which replaces the current step and with it the ID.
    OnSequenceEnd.Raise(tempTargetSequence->SequenceID);
    StartNext();
}

}  // namespace Tervane::Animations
