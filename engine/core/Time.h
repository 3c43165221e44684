// Frame time, updated by the frame loop at the start of every frame.
#pragma once
#include <cstdint>

namespace engine {

struct Time {
    /// Scaled seconds the last frame took (0 while timeScale is 0).
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    /// Scaled seconds since start (as of this frame's start).
    static inline float time = 0;
    static inline float unscaledTime = 0;
    static inline float realtimeSinceStartup = 0;
    static inline float timeScale = 1;
    /// Frames begun since start; the first frame is 1.
    static inline int64_t frameCount = 0;
    /// Frame rate the windowed host aims for; -1 = the display's rate.
    static inline int targetFrameRate = -1;
    static inline float fixedDeltaTime = 0.02f;
    /// Scaled time since the active scene finished loading.
    static inline float timeSinceLevelLoad = 0;
    /// Inside OnPhysicsStep: the fixed step; otherwise deltaTime.
    static inline bool inFixedStep = false;
    /// Frames step simulated time, not the wall clock (the headless host): work on other threads
    /// that a frame shows (video decoding) is waited for, so a run plays the same on any machine.
    static inline bool simulatedClock = false;

    // Precise accumulators behind the float views.
    static inline double timeD = 0, unscaledTimeD = 0, levelLoadD = 0;
};

}  // namespace engine
