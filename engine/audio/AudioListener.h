// The ears of the scene: carries the app-wide volume and pause.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

/// Usually on the main camera. The statics apply to every sound whether or not a listener
/// exists; the frame loop hands them to the mixer before each frame's sound is produced.
class AudioListener : public Behaviour {
public:
    AudioListener() = default;

    /// Master volume, 0..1.
    static inline float volume = 1;
    /// Holds every sound where it is and silences the output.
    static inline bool pause = false;
};

}  // namespace engine
