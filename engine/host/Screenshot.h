// Saving what the window shows as a PNG: the headless --screenshot, scripts and tests.
#pragma once
#include <string>
#include <vector>
#include "engine/core/Color.h"

namespace engine {

class RenderTexture;

class Screenshot {
public:
    /// The frame buffer's pixels as 8-bit RGBA, rows bottom-up; float buffers are clamped and
    /// rounded. False for a missing or never-created buffer.
    static bool ReadPixels(const RenderTexture& frame, std::vector<Color32>& out);
    /// Writes the frame as an RGB PNG (the window has no alpha to show).
    static bool Save(const RenderTexture& frame, const std::string& path, std::string& error);
    /// Saves the window target (Graphics::windowTarget); logs and returns false without one.
    static bool SaveWindow(const std::string& path);
};

}  // namespace engine
