// Scene-wide lighting settings read by the lit shaders.
#pragma once
#include "engine/core/Color.h"

namespace engine {

struct RenderSettings {
    /// Light every lit surface gets whatever it faces.
    static constexpr Color StartAmbientLight{0.2f, 0.2f, 0.2f, 1.0f};
    static inline Color ambientLight = StartAmbientLight;
};

}  // namespace engine
