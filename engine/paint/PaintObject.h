// The paint object of a paint manager: pointer strokes and single points.
//
// A press stamps one dab; each hold stamps dabs every `spacing` radii along the segment from the
// last dab; a release ends the stroke and commits it (UndoStates). Stamps are written at once.
// Pressure is taken and does not change a dab; one finger strokes at a time.
#pragma once
#include "engine/core/Reset.h"
#include "engine/core/Vector.h"

namespace engine {

class PaintManager;

class PaintObject {
public:
    explicit PaintObject(PaintManager& owner) : _owner(&owner) {}

    /// Whether the engine's pointer input (PaintInput) paints this object.
    bool processInput = true;
    /// Distance between dabs along a stroke, in brush radii.
    float spacing = 0.25f;

    void Press(Vector2 screen, int finger = 0, float pressure = 1);
    void Hold(Vector2 screen, int finger = 0, float pressure = 1);
    /// Ends the stroke and commits it. A stroke the pointer feed drew first paints to where its
    /// finger is now: a finger may move and lift within a frame whose handlers end the stroke
    /// before the feed has seen the movement.
    void Release(int finger = 0);
    /// Stamps are written as they come; kept for callers that render between hold and release.
    void Render() {}
    /// Ends the open stroke, if any, which commits it (one undo state when recording); with no
    /// stroke open it does nothing.
    void FinishPainting();

    /// Press, render, release at a screen position.
    void DrawPoint(Vector2 screen, float pressure = 1, int finger = 0);
    /// The same at a position in the object's texture (texels).
    void DrawPointTexel(Vector2 texel, float pressure = 1);

    bool painting() const { return _down; }

private:
    friend class PaintInput;
    void Dab(Vector2 texel);
    void StrokeTo(Vector2 texel);

    PaintManager* _owner;
    bool _down = false;
    int _finger = 0;
    bool _fed = false;  // the stroke is the pointer feed's
    Vector2 _last;
    float _carry = 0;  // distance along the stroke since the last dab
};

/// The engine's pointer feed: while enabled, each frame (after the UI events and the frame's
/// routines, before the cameras draw) finger 0 / the mouse presses, drags and releases every
/// initialized paint manager whose paint object processes input. Coloring switches it off in
/// bucket mode, where only its own code paints.
class PaintInput {
public:
    static inline bool enabled = true;
    /// Adds the feed to the frame loop, once.
    static void Install();
    /// One frame's feed (Install runs it each frame).
    static void Feed();

private:
    static inline ResetEntry _reset{"paint.input", ResetPhase::Services, [] { enabled = true; }};
};

}  // namespace engine
